#include "app/skin.h"
#include "base/say.h"
#include "gui_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace pelorix::testing {
namespace {

// An English catalogue of the sides, installed before the windows are made.
struct EnglishSides {
    EnglishSides() {
        useCatalogue([](const char* context, const char* russian) -> std::string {
            if (std::string(context) != "MainWindow") return russian;
            if (std::string(russian) == "Лонг") return "Long";
            if (std::string(russian) == "Шорт") return "Short";
            return russian;
        });
    }
    ~EnglishSides() { useCatalogue({}); }
};

// The position's side in the trader's language on screen, in the words the calculation, the
// journal and the settings read in the model: chosen from the list and typed over the old word.
TEST(SideBox, ShowsTheTradersWordsAndKeepsTheProgramsOwn) {
    EnglishSides english;
    GuiPrograms p;
    // The side's picture beside the box follows the side.
    for (const char* picture : {"StockIndexUp.png", "StockIndexDown.png"})
        std::filesystem::copy_file(std::filesystem::path(PELORIX_PROGRAM_DIR) / picture,
                                   p.folder.file(picture));
    Skin skin{p.program};
    ComboBox& side = p.program.Form1.ComboBox1;
    auto* box = qobject_cast<QComboBox*>(skin.binder(p.program.Form1).objectOf(side));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "Long");
    EXPECT_EQ(box->itemText(1), "Short");
    EXPECT_EQ(box->currentText(), "Long");
    EXPECT_EQ(side.text(), "Лонг");

    box->setCurrentIndex(1);
    emit box->activated(1);
    EXPECT_EQ(side.text(), "Шорт");
    EXPECT_EQ(box->currentText(), "Short");

    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "Long");
    EXPECT_EQ(side.text(), "Лонг");
    EXPECT_EQ(box->currentText(), "Long");

    side.setText("Шорт"); // as a preset or a restored session sets it
    QCoreApplication::processEvents();
    EXPECT_EQ(box->currentText(), "Short");
}

} // namespace
} // namespace pelorix::testing
