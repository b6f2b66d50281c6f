#include "ui/main_window_fixture.h"
#include "volatility/atr_settings.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// The ATR's settings window within the program: opened from the main menu, typed over as the
// trader types, saved to atr.txt and taken by the account's levels at once.
class AtrSettingsWindowTest : public testing::MainWindowFixture {
protected:
    AtrSettingsWindow& openSettings() {
        user().click(form(), form().atrSettingsMenu);
        return program->AtrSettingsView;
    }
    // Selects the field's text and types over it, as a person replaces a figure.
    void typeOver(Edit& field, const std::string& text) {
        AtrSettingsWindow& w = program->AtrSettingsView;
        user().selectText(w, field, 0, std::string::npos);
        user().type(w, field, text.empty() ? std::string(1, char(kBackspace)) : text);
    }
    std::vector<std::string> shown() {
        const AtrSettingsWindow& w = program->AtrSettingsView;
        return {w.periodEdit.text(),         w.methodBox.text(),
                w.kSharesEdit.text(),        w.kFuturesEdit.text(),
                w.chandelierDaysEdit.text(), w.chandelierMultipleEdit.text()};
    }
};

using Shown = std::vector<std::string>;

TEST_F(AtrSettingsWindowTest, TypedOverTheOldFiguresTheyAreSavedAndTakenAtOnce) {
    folder.writeBytes(kAtrSettingsFile, "# мои\nperiod=20\n");
    start();
    AtrSettingsWindow& w = openSettings();
    ASSERT_TRUE(w.visible());
    EXPECT_EQ(shown(), (Shown{"20", "Уайлдер", "2", "1,5", "22", "3"}));

    typeOver(w.periodEdit, "10");
    user().select(w, w.methodBox, "простое среднее");
    typeOver(w.kFuturesEdit, "1.25"); // the point is typed as the locale's comma
    typeOver(w.chandelierDaysEdit, "30");
    typeOver(w.chandelierMultipleEdit, "2,5");
    EXPECT_EQ(shown(), (Shown{"10", "простое среднее", "2", "1,25", "30", "2,5"}));
    user().click(w, w.saveButton);
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});
    EXPECT_EQ(w.statusLine.text(), "Настройки ATR сохранены.");
    EXPECT_EQ(folder.readBytes(kAtrSettingsFile),
              "# мои\nperiod=10\nmethod=simple\nk_shares=2\nk_futures=1.25\nchandelier_days=30\n"
              "chandelier_multiple=2.5\n");
    // The account's levels trail by the new figures without a new start.
    EXPECT_EQ(program->AccountRiskView.chandelierDaysEdit.text(), "30");
    EXPECT_EQ(program->AccountRiskView.chandelierMultipleEdit.text(), "2,5");

    // Chosen again while open, it keeps what the trader is typing; opened again after it was put
    // away, it shows what the file holds.
    typeOver(w.periodEdit, "12");
    openSettings();
    EXPECT_EQ(w.periodEdit.text(), "12");
    w.hide();
    folder.writeBytes(kAtrSettingsFile, "period=7\nmethod=wilder\nk_shares=oops\n");
    openSettings();
    EXPECT_EQ(shown(), (Shown{"7", "Уайлдер", "2", "1,5", "22", "3"}));
    EXPECT_EQ(w.statusLine.text(),
              "В настройках ATR (atr.txt) не принято: «k_shares=oops»; для них взяты обычные.");
}

TEST_F(AtrSettingsWindowTest, AFigureOutOfItsRangeIsRefusedByNameAndNothingIsSaved) {
    start();
    AtrSettingsWindow& w = openSettings();
    const char* const kDays = "целое число от 1 до 250";
    const char* const kMultiple = "число больше 0 и не больше 100";
    const struct {
        Edit AtrSettingsWindow::*field;
        const char* typed;
        const char* name;
        const char* range;
    } cases[] = {
        {&AtrSettingsWindow::periodEdit, "0", "Период ATR", kDays},
        {&AtrSettingsWindow::periodEdit, "251", "Период ATR", kDays},
        {&AtrSettingsWindow::periodEdit, "14,5", "Период ATR", kDays},
        {&AtrSettingsWindow::periodEdit, "", "Период ATR", kDays},
        {&AtrSettingsWindow::kSharesEdit, "0", "Множитель ATR для акций", kMultiple},
        {&AtrSettingsWindow::kFuturesEdit, "100,5", "Множитель ATR для фьючерсов", kMultiple},
        {&AtrSettingsWindow::chandelierDaysEdit, "251", "Дней «люстры»", kDays},
        {&AtrSettingsWindow::chandelierMultipleEdit, ",", "Множитель ATR «люстры»", kMultiple},
    };
    for (const auto& c : cases) {
        Edit& field = w.*c.field;
        const std::string before = field.text();
        typeOver(field, c.typed);
        dialogs.boxes.clear();
        user().click(w, w.saveButton);
        const std::string said =
            *c.typed ? std::string("«") + c.typed + "» не подходит" : std::string("поле пусто");
        EXPECT_EQ(dialogs.boxes,
                  testing::Boxes{std::string("info: ") + c.name + ": " + said + ", нужно " +
                                 c.range + ". Настройки ATR не сохранены."});
        EXPECT_FALSE(std::filesystem::exists(folder.file(kAtrSettingsFile))) << c.typed;
        // What the trader typed stays for him to correct.
        EXPECT_EQ(field.text(), c.typed);
        typeOver(field, before);
    }
    EXPECT_EQ(program->AccountRiskView.chandelierDaysEdit.text(), "22");
}

} // namespace
} // namespace pelorix
