/*
 * Tests the general settings window (Form4) of a started program. Its radio buttons set the
 * default tab, ComboBox1 the currency, and four boxes the commission rates bound to the commis
 * table. Button1Click switches the main window's layout, writes type.txt and currency.txt, and
 * then checks and stores the rates. The tests show the order of these steps by what has already
 * changed when a later step fails. Dialog boxes are recorded, and user() reports false where the
 * action ended in an error box.
 */
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace pelorix {
namespace {

using testing::Boxes;

// The general settings window of a started program; the user has opened it and typed the four
// commission rates.
class GeneralSettings : public testing::ProgramTest {
protected:
    // All four rates are typed as "0,5", so Save's empty-rate check passes unless a test empties a
    // box.
    GeneralSettings() {
        start();
        program->Form4.show();
        for (Edit* field : commissions())
            field->setText("0,5");
    }

    std::vector<Edit*> commissions() const {
        auto& f = program->Form4;
        return {&f.DBEdit1, &f.DBEdit2, &f.DBEdit3, &f.DBEdit4};
    }
    // The option's click handler runs as well, as it would on a real click, and it must not end in
    // an error.
    void choose(RadioButton& option) {
        option.setChecked(true);
        ASSERT_TRUE(user(option.onClick));
    }
    bool save() {
        return user([this] { program->Form4.Button1Click(); });
    }
    // The four rates joined by '|', e.g. "0.0|0.0|0.0|0.0" for the fresh database.
    std::string storedRates() const {
        return folder.query("SELECT combrspot, combrfut, comstockspot, comstockfut FROM commis");
    }

    TForm1& main() const { return program->Form1; }
    TForm4& settings() const { return program->Form4; }
};

TEST_F(GeneralSettings, TheDefaultTabOptionFollowsOnlyAnExactCode) {
    // Only "1", "2" or "3" with nothing after them pick RB1 to RB3; "2\r\n" and "x" both fall back
    // to RB1. start() restarts the program each time, so the file is read again.
    for (const auto& [code, rb1, rb2, rb3] :
         std::vector<std::tuple<std::string, bool, bool, bool>>{{"1", true, false, false},
                                                                {"2", false, true, false},
                                                                {"3", false, false, true},
                                                                {"2\r\n", true, false, false},
                                                                {"x", true, false, false}}) {
        folder.writeBytes("type.txt", code);
        auto& f = start().Form4;
        EXPECT_EQ(std::tuple(f.RB1.checked(), f.RB2.checked(), f.RB3.checked()),
                  std::tuple(rb1, rb2, rb3))
            << code;
    }
}

TEST_F(GeneralSettings, EveryActivationListsEachCurrencyOnce) {
    // Three activations still leave three currencies, not nine.
    for (int i = 0; i < 3; ++i)
        program->activate(settings());
    EXPECT_EQ(settings().ComboBox1.items(), (Boxes{"руб.", "USD", "EUR"}));
    EXPECT_EQ(settings().ComboBox1.text(), "руб.") << "the list does not change the text";
    EXPECT_EQ(dialogs.boxes, Boxes{});
}

// What saving each option does to the main window for a given capital and margin.
struct LayoutCase {
    int option; // 0, 1, 2 for RB1, RB2, RB3
    const char* capital;
    const char* margin;
    const char* currency;
    const char* maxContracts; // Label36
    const char* maxLot;       // Label41
    const char* capitalUnit;  // Label16
    const char* priceUnit;    // Label30
    const char* pointUnit;    // Label25
};

class GeneralSettingsLayout : public GeneralSettings,
                              public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GeneralSettingsLayout, SaveSwitchesTheRunningMainWindow) {
    const LayoutCase& c = GetParam();
    main().Edit1.setText(c.capital);
    main().Edit9.setText(c.margin);
    // Stale values are put in first so that the test sees whether Save overwrites or clears each
    // label; e.g. option 0 turns "222" into "".
    main().Label36.setText("222");
    main().Label41.setText("10000000");
    main().Label25.setText("before");
    settings().ComboBox1.setText(c.currency);
    RadioButton* options[] = {&settings().RB1, &settings().RB2, &settings().RB3};
    choose(*options[c.option]);

    ASSERT_TRUE(save());
    EXPECT_EQ(dialogs.boxes, Boxes{});
    EXPECT_FALSE(settings().visible());
    EXPECT_EQ(main().TabControl1.tabIndex(), c.option);
    EXPECT_EQ(main().Label36.text(), c.maxContracts);
    EXPECT_EQ(main().Label41.text(), c.maxLot);
    EXPECT_EQ(main().Label16.text(), c.capitalUnit);
    EXPECT_EQ(main().Label19.text(), c.capitalUnit);
    EXPECT_EQ(main().Label30.text(), c.priceUnit);
    EXPECT_EQ(main().Label32.text(), c.priceUnit);
    EXPECT_EQ(main().Label25.text(), c.pointUnit);
    EXPECT_EQ(main().Label36.visible(), c.option == 1);
    EXPECT_EQ(main().Edit9.visible(), c.option == 1);
    EXPECT_EQ(main().Edit11.visible(), c.option == 1);
    EXPECT_EQ(main().ComboBox3.visible(), c.option == 2);
    EXPECT_EQ(main().Label25.visible(), c.option != 0);
    EXPECT_EQ(main().Label41.visible(), c.option == 2);
    EXPECT_EQ(main().m7.text(), c.currency);
    EXPECT_EQ(folder.readBytes("type.txt"), std::to_string(c.option + 1));
    EXPECT_EQ(folder.readBytes("currency.txt"), c.currency);
}

// Futures with capital 100000 and margin 3000 give 33.33, shown as "33"; margin 40000 gives 2.5,
// shown as "2"; margin 0 leaves it blank. On the futures tab the earlier "10000000" in Label41
// stays, and on stocks it is cleared.
INSTANTIATE_TEST_SUITE_P(
    Options, GeneralSettingsLayout,
    ::testing::Values(
        // The maximum lot goes with the Forex tab it belongs to.
        LayoutCase{0, "100000", "3000", "USD", "", "", " USD", " USD", "before"},
        LayoutCase{1, "100000", "3000", "USD", "33", "10000000", " USD", "пункт.", "USD/Пункт"},
        // 2,5 contracts go to the even neighbour.
        LayoutCase{1, "100000", "40000", "USD", "2", "10000000", " USD", "пункт.", "USD/Пункт"},
        // No margin: no maximum, rather than a figure computed from something else.
        LayoutCase{1, "100000", "0", "USD", "", "10000000", " USD", "пункт.", "USD/Пункт"},
        LayoutCase{2, "1000", "3000", "USD", "", "100000", "usd", "пункт.", " usd/пункт"},
        LayoutCase{2, "1000000", "3000", "USD", "", "10000000", "usd", "пункт.", " usd/пункт"},
        LayoutCase{2, "-55", "3000", "USD", "", "-5000", "usd", "пункт.", " usd/пункт"}));

// "0" is marked as empty just like "", while "12" stays white.
TEST_F(GeneralSettings, SavingFuturesMarksTheEmptyFieldsOfTheMainWindow) {
    main().Edit3.setText("0");
    main().Edit4.setText("");
    main().Edit5.setText("12");
    choose(settings().RB2);
    ASSERT_TRUE(save());
    EXPECT_EQ(main().Edit3.color(), Color::menuHighlight());
    EXPECT_EQ(main().Edit4.color(), Color::menuHighlight());
    EXPECT_EQ(main().Edit5.color(), Color::white());
}

// Saving twice still lists 18 instruments with EUR/USD once, so a save does not append to the
// list.
TEST_F(GeneralSettings, SavingForexListsEachInstrumentOnce) {
    choose(settings().RB3);
    ASSERT_TRUE(save());
    ASSERT_TRUE(user([this] { settings().Button1Click(); }));
    const auto& items = main().ComboBox3.items();
    EXPECT_EQ(items.size(), 18u);
    EXPECT_EQ(std::count(items.begin(), items.end(), "EUR/USD"), 1);
    EXPECT_EQ(items.back(), "AUD/NZD");
}

// After a restart the boxes show the stored row: 0.25 as "0,25", the fresh 0.0 as "0" and NULL as
// empty.
TEST_F(GeneralSettings, TheCommissionBoxesShowTheOpenRow) {
    folder.query("UPDATE commis SET combrspot = 0.25, comstockfut = NULL");
    auto& f = start().Form4;
    EXPECT_EQ(f.DBEdit1.text(), "0,25");
    EXPECT_EQ(f.DBEdit2.text(), "0");
    EXPECT_EQ(f.DBEdit4.text(), "") << "a missing rate shows empty, and Save refuses it";
}

TEST_F(GeneralSettings, SaveStoresTheCommissionRowThatTheNextCalculationReads) {
    const char* typed[] = {"0,1", "2", "0,03", "4"};
    for (int i = 0; i < 4; ++i)
        commissions()[i]->setText(typed[i]);
    ASSERT_TRUE(save());
    // "0,1" is stored as 0.1 and "2" as 2.0; the row is posted, so the table is back in Browsing
    // and fieldText shows "2".
    EXPECT_EQ(storedRates(), "0.1|2.0|0.03|4.0");
    EXPECT_EQ(settings().ADOTable2.state(), TableHandle::State::Browsing);
    EXPECT_EQ(settings().ADOTable2.fieldText("combrfut"), "2");
}

// Each box is emptied in turn. The save ends with an info box rather than an error, and the window
// stays open. The tab, m7 and both files have already switched, yet no rate is stored.
TEST_F(GeneralSettings, AnEmptyCommissionIsRefusedAfterTheMainWindowAndFilesAreSwitched) {
    settings().ComboBox1.setText("USD");
    choose(settings().RB1);
    for (Edit* emptied : commissions()) {
        SCOPED_TRACE(emptied->name());
        for (Edit* field : commissions())
            field->setText(field == emptied ? "" : "7");
        dialogs.boxes.clear();
        ASSERT_TRUE(save());
        EXPECT_EQ(dialogs.boxes, Boxes{std::string("info: ") + TForm4::kEmptyCommission});
        EXPECT_TRUE(settings().visible());
        EXPECT_EQ(main().TabControl1.tabIndex(), 0);
        EXPECT_EQ(main().m7.text(), "USD");
        EXPECT_EQ(folder.readBytes("type.txt"), "1");
        EXPECT_EQ(folder.readBytes("currency.txt"), "USD");
        EXPECT_EQ(storedRates(), "0.0|0.0|0.0|0.0");
    }
}

TEST_F(GeneralSettings, ForexWithACapitalThatIsNoWholeNumberStopsBeforeAnythingIsWritten) {
    // "3000000000" is larger than 2147483647, the largest 32-bit int, so it fails like a fraction
    // or an empty box.
    for (const char* capital : {"1000,5", "", "3000000000"}) {
        SCOPED_TRACE(capital);
        main().Edit1.setText(capital);
        settings().ComboBox1.setText("USD");
        choose(settings().RB3);
        dialogs.boxes.clear();
        EXPECT_FALSE(save());
        EXPECT_EQ(dialogs.boxes, Boxes{std::string("error: ''") + capital +
                                       "'' is not a valid integer value. [Pelorix]"});
        // The tab and Label16 have already changed, but neither file has been written and m7 has
        // not moved, so the failure comes between the layout and the files.
        EXPECT_EQ(main().TabControl1.tabIndex(), 2) << "changes before the failure stay";
        EXPECT_EQ(main().Label16.text(), "usd");
        EXPECT_EQ(folder.readBytes("type.txt"), "2");
        EXPECT_EQ(folder.readBytes("currency.txt"), "\xF0\xF3\xE1.");
        EXPECT_EQ(main().m7.text(), "руб.");
        EXPECT_TRUE(settings().visible());
    }
}

// A rate reaches the row when its box is left (or at Save), not at every keystroke.
TEST_F(GeneralSettings, ACommissionTheRowCannotTakeStopsTheSaveWithTheRowInEditing) {
    // setText puts "1e" past the box's filter. Leaving the box tries to convert it and fails, and
    // Save tries again, so the same error is shown twice while the row stays in Editing.
    const std::string refused = "error: '1e' is not a valid floating point value. [Pelorix]";
    EXPECT_TRUE(user([this] { settings().DBEdit3.setText("1e"); })); // written past the filter
    EXPECT_EQ(dialogs.boxes, Boxes{});
    EXPECT_FALSE(user([this] { settings().DBEdit3.onExit(); }));
    EXPECT_EQ(dialogs.boxes, Boxes{refused});
    EXPECT_FALSE(save());
    EXPECT_EQ(dialogs.boxes, (Boxes{refused, refused}));
    EXPECT_TRUE(settings().visible());
    EXPECT_EQ(storedRates(), "0.0|0.0|0.0|0.0");
    EXPECT_EQ(settings().ADOTable2.state(), TableHandle::State::Editing);
}

TEST_F(GeneralSettings, ASettingsFileThatCannotBeWrittenStopsTheSave) {
    // A directory in currency.txt's place makes that write fail; m7 and the rates stay as they
    // were, so they come after the file in Save.
    std::filesystem::remove(folder.file("currency.txt"));
    std::filesystem::create_directory(folder.file("currency.txt"));
    settings().ComboBox1.setText("USD");
    EXPECT_FALSE(save());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].rfind("error: Cannot create file", 0), 0u) << dialogs.boxes[0];
    EXPECT_EQ(main().m7.text(), "руб.");
    EXPECT_EQ(storedRates(), "0.0|0.0|0.0|0.0");
    EXPECT_TRUE(settings().visible());
}

TEST_F(GeneralSettings, CancelOnlyHidesAndTheTypedRatesWaitForTheNextSave) {
    settings().DBEdit1.setText("9");
    // Button2 only hides the window: "9" stays in the box but not in the table until the save
    // below stores it with the other three "0,5" rates.
    ASSERT_TRUE(user(settings().Button2.onClick));
    EXPECT_FALSE(settings().visible());
    EXPECT_EQ(storedRates(), "0.0|0.0|0.0|0.0");
    EXPECT_EQ(settings().DBEdit1.text(), "9");
    program->Form1.Forex1.onClick();
    ASSERT_TRUE(save());
    EXPECT_EQ(storedRates(), "9.0|0.5|0.5|0.5");
}

TEST_F(GeneralSettings, SavedSettingsAreThoseOfTheNextStart) {
    settings().ComboBox1.setText("USD");
    choose(settings().RB1);
    ASSERT_TRUE(save());
    // A restart reads both files again, so the saved option, currency and unit label come back.
    auto& restarted = start();
    EXPECT_TRUE(restarted.Form4.RB1.checked());
    EXPECT_EQ(restarted.Form4.ComboBox1.text(), "USD");
    EXPECT_EQ(restarted.Form1.Label16.text(), " USD");
    EXPECT_EQ(restarted.Form1.TabControl1.tabIndex(), 0);
}

} // namespace
} // namespace pelorix
