/*
 * Loads Qt's Russian translations into the running application, then checks the captions of a line
 * edit's standard context menu and of a message box's Cancel button.
 */
#include "app/qt_texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace pelorix::testing {
namespace {

// The edit fields' context menu and the standard buttons of the boxes speak Russian.
TEST(QtTexts, TheContextMenuAndStandardButtonsAreRussian) {
    // ASSERT stops the test on a failed load, so the caption checks below never run against
    // untranslated text.
    ASSERT_TRUE(loadQtTextsInRussian(*QCoreApplication::instance()))
        << "Qt's Russian translations are missing: apt-get install qt6-translations-l10n";

    QLineEdit field;
    // The caller owns the menu from createStandardContextMenu, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QString captions;
    // Mnemonic ampersands are removed so marked captions match the plain words, and each caption
    // gets its own line so a failure prints a readable list.
    for (const QAction* action : menu->actions())
        captions += action->text().remove(QLatin1Char('&')) + QLatin1Char('\n');
    for (const char* russian :
         {"Отменить действие", "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(russian))) << russian << " is not among\n"
                                                                   << captions.toStdString();

    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
}

} // namespace
} // namespace pelorix::testing
