/*
 * Checks how the main window's three market tabs (index 0 stocks, 1 futures, 2 Forex) lay out
 * their controls, captions, results and maximum lot, both at start-up from the code in type.txt
 * and after a tab switch. The helpers visibility and texts read the controls named in
 * kModeControls and kModeTexts, in table order, and give back something shaped like the expected
 * value, so one EXPECT_EQ shows every mismatch at once. Each test writes type.txt or capital.txt
 * into the program folder before calling start(), so that start sees that case's settings. Errors
 * reach the test only as strings recorded in dialogs.boxes.
 */
#include "ui/main_window_fixture.h"

#include "storage/reference_database.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace pelorix::testing {
namespace {

using MarketModes = MainWindowFixture;

// The controls a mode shows or hides, in this order, as S (shown) or H (hidden); ? is not
// looked at (the Forex quote lookup decides it).
const char* const kModeControls[] = {"ComboBox3", "ComboBox2", "Label37", "Label38", "Label11",
                                     "Edit9",     "Label27",   "Edit11",  "Edit15",  "Label25",
                                     "Edit10",    "Edit14",    "Label35", "Label36", "Label41"};
// The captions and units a mode writes, in this order.
const char* const kModeTexts[] = {"Label16", "Label19", "Label30", "Label25",
                                  "Label27", "Label35", "Label36", "Label41"};

// Gives one character per entry of kModeControls: S or H from visible(), or ? wherever the
// expected string has ? at that place. The expected string must be at least 15 characters long,
// and every table name must exist on the form.
std::string visibility(const TForm1& f, const std::string& expected) {
    std::string seen;
    for (std::size_t i = 0; i < std::size(kModeControls); ++i)
        seen += expected[i] == '?' ? '?' : (f.find(kModeControls[i])->visible() ? 'S' : 'H');
    return seen;
}

// Works like visibility but reads text, casting each found control to TextControl. The expected
// list needs eight entries, in the order Label16, Label19, Label30, Label25, Label27, Label35,
// Label36, Label41.
std::vector<std::string> texts(const TForm1& f, const std::vector<std::string>& expected) {
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < std::size(kModeTexts); ++i)
        seen.push_back(expected[i] == "?"
                           ? "?"
                           : static_cast<const TextControl*>(f.find(kModeTexts[i]))->text());
    return seen;
}

TEST_F(MarketModes, EachModeShowsItsControlsAndCaptionsAfterStartUpAndAfterASwitch) {
    struct Case {
        const char* title;
        const char* typeFile;
        std::vector<int> tabsChosen;
        std::string shown;
        std::vector<std::string> captions;
    };
    // The leading space is part of the caption the program writes.
    const std::string rub = " руб.";
    // Start-up and a switch differ in small ways. Label35 reads "Макс. кол-во контр:" at start but
    // "Макс. кол-во контр." after a switch to futures. A switch to stocks empties Label36 and
    // Label41 and keeps the Label25 unit of the tab it left (" руб./пункт" or " usd/пункт" instead
    // of "Руб/Пункт"). Going from futures to stocks and back therefore shows "33" again, but
    // Label41 stays empty.
    const Case cases[] = {
        {"start on stocks",
         "1",
         {},
         "HHHHHHHHHHHHHHH",
         {rub, rub, rub, "Руб/Пункт", "Кол-во контрактов", "Макс. кол-во контр:", "", "10000000"}},
        {"start on futures",
         "2",
         {},
         "HHHHSSSSHSSHSSH",
         {rub, rub, "пункт.", " руб./пункт", "Кол-во контрактов", "Макс. кол-во контр:", "33",
          "10000000"}},
        {"start on Forex",
         "3",
         {},
         "SSSSHHHHHSHSSHS",
         {"usd", "usd", "пункт.", " usd/пункт", "Кол-во контрактов", "Макс. лот", "", "10000000"}},
        {"any other code starts on stocks",
         "0",
         {},
         "HHHHHHHHHHHHHHH",
         {rub, rub, rub, "Руб/Пункт", "Кол-во контрактов", "Макс. кол-во контр:", "", "10000000"}},
        {"futures to stocks",
         "2",
         {0},
         "HHHHHHHHHHHHHHH",
         {rub, rub, rub, " руб./пункт", "Кол-во контрактов", "Макс. кол-во контр:", "", ""}},
        {"Forex to stocks hides the maximum lot",
         "3",
         {0},
         "HHHHHHHHHHHHHHH",
         {rub, rub, rub, " usd/пункт", "Кол-во контрактов", "Макс. лот", "", ""}},
        {"stocks to futures",
         "1",
         {1},
         "HHHHSSSSHSSHSSH",
         {rub, rub, "пункт.", " руб./пункт", "Кол-во контрактов", "Макс. кол-во контр.", "33",
          "10000000"}},
        {"futures to stocks and back",
         "2",
         {0, 1},
         "HHHHSSSSHSSHSSH",
         {rub, rub, "пункт.", " руб./пункт", "Кол-во контрактов", "Макс. кол-во контр.", "33", ""}},
        {"stocks to Forex: the lookup of a direct pair hides the rate's caption",
         "1",
         {2},
         "SSSSHHHHHSHSSHS",
         {"usd", "usd", "пункт.", " usd/пункт", "Кол-во контрактов", "Макс. лот", "", "10000000"}},
        {"Forex to futures",
         "3",
         {1},
         "HHHHSSSSHSSHSSH",
         {rub, rub, "пункт.", " руб./пункт", "Кол-во контрактов", "Макс. кол-во контр.", "33",
          "10000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The fixture's constructor wrote "1", so each case overwrites type.txt before its own
        // start.
        folder.writeBytes("type.txt", c.typeFile);
        auto& f = start();
        for (int tab : c.tabsChosen)
            chooseTab(tab);
        EXPECT_EQ(visibility(f, c.shown), c.shown);
        EXPECT_EQ(texts(f, c.captions), c.captions);
        EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
    }
}

// For the cross pair EUR/GBP the rate caption asks for EUR/USD. The boxes are cleared after each
// paste, so only the boxes raised by the switch itself are compared.
TEST_F(MarketModes, ASwitchToForexAsksForTheRateOfACrossPairAndGoesOnPastAnUnknownName) {
    auto& f = start();
    paste(f.ComboBox3, "EUR/GBP");
    dialogs.boxes.clear();
    chooseTab(2);
    EXPECT_TRUE(f.Edit15.visible());
    EXPECT_TRUE(f.Label27.visible());
    EXPECT_EQ(f.Label27.text(), "Курс EUR/USD: ");
    EXPECT_EQ(f.Edit14.text(), "") << "no point value without an entry price and a rate";

    chooseTab(0);
    paste(f.ComboBox3, "XXX/YYY");
    dialogs.boxes.clear();
    // An unknown name raises one plain box, yet the switch still finishes, as the "usd" caption on
    // Label16 shows.
    chooseTab(2);
    EXPECT_EQ(dialogs.boxes,
              std::vector<std::string>{
                  "plain: Либо запись не найдена, либо не выбран вид валютной пары!"});
    EXPECT_EQ(f.Label16.text(), "usd") << "the switch went on";
}

// Every switch empties the nine result fields. Label17 and Label42 survive only when the switch
// goes to Forex. The order 2, 0, 1 reaches each tab from a different one, and fillResults refills
// everything before each switch.
TEST_F(MarketModes, ASwitchEmptiesTheResultsAndForexKeepsTheComment) {
    const char* const results[] = {"Edit7",   "Edit8",   "Edit12",  "Edit13", "Label20",
                                   "Label23", "Label24", "Label39", "Label40"};
    auto& f = start();
    const auto fillResults = [&] {
        for (const char* name : results)
            static_cast<TextControl*>(f.find(name))->setText("9");
        f.Label17.setText("comment");
        f.Label42.setText("lots");
    };
    for (int tab : {2, 0, 1}) {
        fillResults();
        chooseTab(tab);
        for (const char* name : results)
            EXPECT_EQ(static_cast<TextControl*>(f.find(name))->text(), "") << name << " on " << tab;
        const bool forex = tab == 2;
        EXPECT_EQ(f.Label17.text(), forex ? "comment" : "") << tab;
        EXPECT_EQ(f.Label42.text(), forex ? "lots" : "") << tab;
    }
}

// The expected figures drop the capital's last digit (toward zero), multiply by 1000 and cap the
// result at 10000000. So 12345 gives 1234 × 1000 = 1234000, 100000 gives 10000000, -55 gives -5000
// and 9 gives 0. Each capital is checked twice, once after a switch to Forex and once on a start
// on Forex. type.txt is then set back to "1" so the next case starts on stocks.
TEST_F(MarketModes, TheMaximumLotIsAThousandthOfTheCapitalsWholeTensUpToTenMillion) {
    struct Case {
        const char* capital;
        const char* maximum;
    };
    for (const Case& c :
         {Case{"12345", "1234000"}, Case{"99999", "9999000"}, Case{"100000", "10000000"},
          Case{"150000000", "10000000"}, Case{"-55", "-5000"}, Case{"9", "0"}}) {
        folder.writeBytes("capital.txt", c.capital);
        auto& f = start();
        chooseTab(2);
        EXPECT_EQ(f.Label41.text(), c.maximum) << c.capital;
        folder.writeBytes("type.txt", "3");
        EXPECT_EQ(start().Label41.text(), c.maximum) << "start on Forex with " << c.capital;
        folder.writeBytes("type.txt", "1");
    }
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
}

// The tab is laid out and its point value looked up first; the maximum lot comes last and stays
// empty rather than showing a figure of another capital.
TEST_F(MarketModes, ACapitalThatIsNoWholeNumberStopsTheSwitchToForexAtTheMaximumLot) {
    // The capital is pasted into Edit1 rather than read from capital.txt. The empty text and
    // 3000000000, which is above the range of a 32-bit signed integer, fail the same way as the
    // fraction. The box quotes the text in doubled single quotes. After that box, Label41 loses
    // "old", the results are emptied and Edit14 has its point value.
    for (const std::string capital : {"12,5", "", "3000000000"}) {
        dialogs.boxes.clear();
        auto& f = start();
        f.Label41.setText("old");
        f.Edit7.setText("9");
        paste(f.Edit1, capital);
        chooseTab(2);
        EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"error: ''" + capital +
                                                          "'' is not a valid integer value. "
                                                          "[Pelorix]"});
        EXPECT_EQ(f.Label41.text(), "");
        EXPECT_TRUE(f.ComboBox3.visible()) << "laid out before the maximum";
        EXPECT_EQ(f.Label16.text(), "usd");
        EXPECT_EQ(f.Edit7.text(), "");
        EXPECT_EQ(f.Edit14.text(), "1");
    }
}

// At start-up the capital comes from capital.txt. The parse error leaves the Forex layout in
// place, with Label41 shown but empty.
TEST_F(MarketModes, AStartOnForexWithAFractionalCapitalShowsTheTabWithoutAMaximumLot) {
    folder.writeBytes("type.txt", "3");
    folder.writeBytes("capital.txt", "1000,5");
    auto& f = start();
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{
                                 "error: ''1000,5'' is not a valid integer value. [Pelorix]"});
    EXPECT_TRUE(f.Label41.visible());
    EXPECT_EQ(f.Label41.text(), "");
    EXPECT_FALSE(f.Label36.visible()) << "the futures maximum is no part of the Forex tab";
    EXPECT_FALSE(f.Edit11.visible());
    EXPECT_EQ(f.Label16.text(), "usd");
}

// With the default capital the futures maximum comes out as 33. The switch repaints Edit2 and
// Edit4 white, even though they were red and highlighted before, and marks Edit3 with the menu
// highlight.
TEST_F(MarketModes, SwitchingToFuturesComputesTheMaximumContractsAndMarksEveryField) {
    auto& f = start();
    paste(f.Edit2, "10");
    ASSERT_EQ(f.Edit2.color(), Color::red());
    paste(f.Edit4, "95");
    f.Edit4.setColor(Color::menuHighlight());
    chooseTab(1);
    EXPECT_EQ(f.Label36.text(), "33");
    EXPECT_EQ(f.Edit2.color(), Color::white()) << "no red warning here";
    EXPECT_EQ(f.Edit4.color(), Color::white());
    EXPECT_EQ(f.Edit3.color(), Color::menuHighlight());

    chooseTab(0);
    paste(f.Edit9, "0");
    chooseTab(1);
    EXPECT_EQ(f.Label36.text(), "") << "no margin, no maximum";

    // A margin that is no number stops the switch before the fields are marked.
    chooseTab(0);
    // The text is set directly inside the program's dispatch, so it does not pass through paste.
    program->dispatch([&] { f.Edit9.setText("x"); });
    dialogs.boxes.clear();
    f.Edit1.setColor(Color::red());
    chooseTab(1);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{
                                 "error: 'x' is not a valid floating point value. [Pelorix]"});
    // Edit1 keeps the red set before the switch, which shows that the failed margin parse stopped
    // the switch before any field was repainted.
    EXPECT_EQ(f.Edit1.color(), Color::red());
}

// The list is filled from the reference table Form3.ADOTable1 in row order, one entry per row.
// Repeated switches and re-activations must give back the same list and keep the chosen text.
TEST_F(MarketModes, TheInstrumentListHoldsEachNameOnceHoweverOftenItIsFilled) {
    auto& f = start();
    const auto names = f.ComboBox3.items();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), program->Form3.ADOTable1.cellText(0, "currency"));
    paste(f.ComboBox3, "GBP/USD");
    chooseTab(2);
    chooseTab(0);
    chooseTab(2);
    program->activate(f);
    EXPECT_EQ(f.ComboBox3.items(), names);
    EXPECT_EQ(f.ComboBox3.text(), "GBP/USD");
    EXPECT_EQ(names.size(), static_cast<std::size_t>(program->Form3.ADOTable1.rowCount()));

    // A name added in the reference shows up at the next fill, once.
    auto& table = program->Form3.ADOTable1;
    // The new row is left pending. The next activation fills the list by walking the table, and
    // the query then finds the row stored once in the database.
    table.insert();
    table.setFieldText("currency", "XAU/USD");
    table.setFieldText("Price_step", "0,01");
    table.setFieldText("spread", "3");
    program->activate(f);
    ASSERT_EQ(f.ComboBox3.items().size(), names.size() + 1);
    EXPECT_EQ(std::count(f.ComboBox3.items().begin(), f.ComboBox3.items().end(), "XAU/USD"), 1);
    EXPECT_EQ(folder.query("SELECT count(*) FROM \"" + std::string(kInstrumentTable) +
                           "\" WHERE currency = 'XAU/USD'"),
              "1")
        << "walking the table saved the pending row";
}

} // namespace
} // namespace pelorix::testing
