#include "app/editable_combo_box.h"
#include "app/skin.h"
#include "gui_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace pelorix::testing {
namespace {

std::unique_ptr<QComboBox> boxOfPairs(QComboBox* box) {
    box->addItems({"EUR/USD", "EUR/GBP"});
    return std::unique_ptr<QComboBox>(box);
}

// Each way a box becomes editable, against Qt's own setEditable on a box made the same way:
// the same line and list, but no completer, so a typed letter stays what was typed.
TEST(EditableComboBox, TypesLikeQtsEditableBoxButCompletesNothing) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QComboBox>()> make;
        bool listMadeFirst;
    };
    const Case cases[] = {
        {"designed", [] { return boxOfPairs(new EditableComboBox); }, false},
        {"made editable",
         [] {
             auto box = boxOfPairs(new QComboBox);
             makeEditableWithoutCompletion(*box);
             return box;
         },
         false},
        {"its list made before",
         [] {
             auto box = boxOfPairs(new QComboBox);
             box->view();
             makeEditableWithoutCompletion(*box);
             return box;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = c.make();
        const auto qts = boxOfPairs(new QComboBox);
        if (c.listMadeFirst) qts->view();
        qts->setEditable(true);

        ASSERT_TRUE(box->isEditable());
        EXPECT_EQ(box->lineEdit()->completer(), nullptr);
        EXPECT_NE(qts->lineEdit()->completer(), nullptr);
        EXPECT_EQ(box->lineEdit()->palette(), qts->lineEdit()->palette());
        EXPECT_EQ(box->view()->verticalScrollBarPolicy(), qts->view()->verticalScrollBarPolicy());

        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "EUR");
        EXPECT_EQ(box->currentText(), "EUR");
        EXPECT_EQ(box->count(), 2);
    }
}

// The main window's boxes come without Qt's completers, and their drop-down lists are made when
// first opened; the instrument box's completion of the exchange's instruments waits for the first
// letter typed into it.
TEST(EditableComboBox, TheMainWindowsBoxesAreMadeWithoutCompletersOrLists) {
    GuiPrograms p;
    Skin skin{p.program};
    const auto boxes = skin.mainWindow().findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 4);
    for (const QComboBox* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_TRUE(box->isEditable());
        EXPECT_EQ(box->lineEdit()->completer(), nullptr);
        EXPECT_EQ(box->findChild<QAbstractItemView*>(), nullptr);
    }
    EXPECT_EQ(skin.mainWindow().findChild<QCompleter*>(), nullptr);
}

} // namespace
} // namespace pelorix::testing
