#include "app/skin.h"
#include "gui_fixture.h"
#include "presets/ticket_preset.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

// The real windows over a started program folder: each secondary window is opened from the
// menu and takes one edit of the user's.
class SecondaryWindows : public ::testing::Test {
protected:
    SecondaryWindows() {
        p.folder.writeBytes("capital.txt", "100000");
        for (const char* file : {"risk.txt", "go.txt", "kolvo.txt", "coefficient.txt"})
            p.folder.writeBytes(file, "1");
        p.folder.writeBytes("type.txt", "1");
        p.folder.writeBytes("currency.txt", "USD");
        p.folder.createDatabase();
        p.program.create();
        p.dialogs.boxes.clear();
    }

    QWidget& open(MenuItem& item, Form& form) {
        auto* action = qobject_cast<QAction*>(skin.binder(p.program.Form1).objectOf(item));
        if (!action) throw std::logic_error("no action for " + item.name());
        action->trigger();
        QWidget& window = skin.window(form);
        EXPECT_TRUE(window.isVisible()) << form.name();
        return window;
    }
    template <class W> W& widget(const Form& form, const Control& control) {
        auto* w = qobject_cast<W*>(skin.binder(form).objectOf(control));
        if (!w) throw std::logic_error("no widget of that class for " + control.name());
        return *w;
    }

    GuiPrograms p;
    Skin skin{p.program};
};

TEST_F(SecondaryWindows, GeneralSettingsSaveTheTypedCommission) {
    auto& f = p.program.Form4;
    QWidget& window = open(p.program.Form1.Forex1, f);
    for (Edit* field : {&f.DBEdit1, &f.DBEdit2, &f.DBEdit3, &f.DBEdit4}) {
        auto& edit = widget<QLineEdit>(f, *field);
        edit.selectAll();
        QTest::keyClicks(&edit, "0.5x");
    }
    EXPECT_EQ(f.DBEdit1.text(), "0,5");
    widget<QAbstractButton>(f, f.Button1).click();
    EXPECT_EQ(p.dialogs.boxes, std::vector<std::string>{});
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(p.folder.query("SELECT combrspot, comstockfut FROM commis"), "0.5|0.5");
}

TEST_F(SecondaryWindows, TheReferenceEditorTakesAStepAndChoosesTheTypeFromItsList) {
    auto& f = p.program.Form3;
    open(p.program.Form1.Forex2, f);
    auto& step = widget<QLineEdit>(f, f.DBEdit1);
    step.selectAll(); // as Ctrl+A or a click into the field from another one leaves it
    QTest::keyClicks(&step, "0.001");
    EXPECT_EQ(f.DBEdit1.text(), "0,001");
    auto& type = widget<QComboBox>(f, f.DBComboBox1);
    const QString before = type.currentText();
    QTest::keyClicks(type.lineEdit(), "abc");
    EXPECT_EQ(type.currentText(), before) << "the type is not typed";
    type.setCurrentIndex(1);
    emit type.activated(1);
    EXPECT_EQ(f.DBComboBox1.text(), "обратная");
}

TEST_F(SecondaryWindows, TheCurrencyListInsertsARow) {
    auto& f = p.program.Form5;
    open(p.program.Form1.N4, f);
    auto& grid = widget<QTableView>(f, f.DBGrid1);
    const int rows = grid.model()->rowCount();
    QTest::keyClick(&grid, Qt::Key_Insert);
    EXPECT_EQ(grid.model()->rowCount(), rows + 1);
    EXPECT_EQ(f.ADOTable1.state(), TableHandle::State::Inserting);
}

TEST_F(SecondaryWindows, TheAboutWindowClosesWithItsButtonAndOpensAgain) {
    auto& f = p.program.Form2;
    QWidget& window = open(p.program.Form1.N2, f);
    widget<QAbstractButton>(f, f.Button1).click();
    EXPECT_FALSE(window.isVisible());
    open(p.program.Form1.N2, f);
}

// The About window shows the logo (an 88 × 31 picture) and the editor's save button its
// picture; both are drawn into the windows, not files beside the program.
TEST_F(SecondaryWindows, TheLogoAndTheSaveButtonShowTheirPictures) {
    auto& about = p.program.Form2;
    open(p.program.Form1.N2, about);
    EXPECT_EQ(widget<QLabel>(about, about.Image1).pixmap().size(), QSize(88, 31));

    auto& editor = p.program.Form3;
    open(p.program.Form1.Forex2, editor);
    EXPECT_FALSE(widget<QAbstractButton>(editor, editor.BitBtn1).icon().isNull());
}

// Escape puts a window other than the main one away as its close button does; in a grid it
// first takes back a row being typed, and Tab leaves the grid for the next control.
TEST_F(SecondaryWindows, EscapeClosesAWindowAndTabLeavesItsGrid) {
    QWidget& editor = open(p.program.Form1.Forex2, p.program.Form3);
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    auto& grid = widget<QTableView>(p.program.Form3, p.program.Form3.DBGrid1);
    grid.setFocus(Qt::OtherFocusReason);
    const int rows = grid.model()->rowCount();
    QTest::keyClick(&grid, Qt::Key_Insert);
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(grid.model()->rowCount(), rows);
    QTest::qWait(50);
    EXPECT_TRUE(editor.isVisible()) << "the first Escape only took the new row back";
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.isVisible(); }));
    EXPECT_FALSE(p.program.Form3.visible());
}

// A preset is taken from its list as any line is chosen: a double click or Enter loads it into
// the main window.
TEST_F(SecondaryWindows, APresetLoadsByADoubleClickAndByEnter) {
    TicketPreset preset{"Сбер", {}};
    preset.ticket.riskPercent = "1,5";
    p.program.presetBook.keep(preset);
    auto& f = p.program.Presets;
    open(p.program.Form1.presetMenu.presetsWindowMenu, f);
    auto& grid = widget<QTableView>(f, f.presetsGrid);
    const QPoint line = grid.visualRect(grid.model()->index(0, 1)).center();
    // As a mouse does it: a click, then the second click of the pair.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(p.program.Form1.Edit2.text(), "1") << "a click only chooses the line";
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(p.program.Form1.Edit2.text(), "1,5");
    EXPECT_EQ(f.statusLine.text(), "Шаблон «Сбер» загружен: введите цены сделки.");

    p.program.dispatch([&] { p.program.Form1.Edit2.setText("3"); });
    grid.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(p.program.Form1.Edit2.text(), "1,5");
}

// The help is the program's own document: F1 (the item's key) opens it in a window of the
// program, and it covers what the trader needs, each part under its own heading.
TEST_F(SecondaryWindows, TheHelpOpensByF1AndCoversEachPart) {
    auto* read =
        qobject_cast<QAction*>(skin.binder(p.program.Form1).objectOf(p.program.Form1.online1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->shortcut(), QKeySequence(Qt::Key_F1));
    QWidget& window = open(p.program.Form1.online1, p.program.Help);
    auto* browser = window.findChild<QTextBrowser*>("skin_text");
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    for (const char* heading : {"Расчёт сделки", "Анализ сделки (F9)", "Журнал сделок (Ctrl+J)",
                                "CSV: выгрузка и загрузка", "Клавиши", "Где хранятся данные"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    for (const char* fact : {"оптимальн", "вывод", "Ctrl+S", "~/.local/share/pelorix", "F1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fact))) << fact;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    browser->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_FALSE(p.program.Help.visible());
}

} // namespace
} // namespace pelorix::testing
