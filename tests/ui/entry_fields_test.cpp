/*
 * Checks the main window's entry fields through the test fixture: the per-key filter, how entering
 * and leaving a field treats a zero, the Enter and arrow order on each market tab, and the risk,
 * money, capital, margin and maximum figures that follow one another. It also checks how the
 * position-type picture reacts to missing or damaged files. Each test drives a started program
 * through paste, type, focus, press and click, then reads field texts, colours, the Memo slots
 * that mirror settings, and the message boxes collected in dialogs.
 */
#include "ui/main_window_fixture.h"

#include <filesystem>
#include <vector>

namespace pelorix::testing {
namespace {

using EntryFields = MainWindowFixture;

// Backspace always corrects a field, a full one too.
TEST_F(EntryFields, TheKeyFilterAcceptsDigitsOneSeparatorAndBackspaceUnderTheLengthCap) {
    // One key typed into a field already holding `before` under the given decimal separator;
    // `after` is what the filter leaves.
    struct Case {
        const char* field;
        char separator;
        const char* before; // written first by the program, past the filter
        char32_t typed;
        const char* after; // equal to `before` when the key is refused
    };
    // The cap counts characters, not bytes: the Cyrillic row holds eighteen bytes yet takes a
    // tenth digit. Most fields refuse an eleventh character, while Edit2 accepts one and Edit6
    // holds eleven. Backspace is accepted even at the cap.
    const Case cases[] = {
        {"Edit3", ',', "12", U'.', "12,"},
        {"Edit3", ',', "12", U',', "12,"},
        {"Edit3", ',', "12,5", U',', "12,5"},
        {"Edit3", ',', "12,5", U'.', "12,5"},
        {"Edit3", ',', "1.5", U'.', "1.5,"}, // under a comma locale a point is no separator
        {"Edit3", '.', "12", U',', "12."},
        {"Edit3", '.', "1.2", U',', "1.2"},
        {"Edit1", ',', "12", U'7', "127"},
        {"Edit1", ',', "12", U'\b', "1"},
        {"Edit1", ',', "12", U'a', "12"},
        {"Edit1", ',', "12", U' ', "12"},
        {"Edit1", ',', "12", U'-', "12"},
        {"Edit1", ',', "12", U'E', "12"},
        {"Edit1", ',', "12", U'\x16', "12"}, // Ctrl+V
        {"Edit1", ',', "12", U'\x01', "12"}, // Ctrl+A
        {"Edit1", ',', "123456789", U'0', "1234567890"},
        {"Edit1", ',', "1234567890", U'1', "1234567890"},
        {"Edit1", ',', "1234567890", U'\b', "123456789"},
        {"Edit4", ',', "ЙЙЙЙЙЙЙЙЙ", U'1', "ЙЙЙЙЙЙЙЙЙ1"}, // nine characters, eighteen bytes
        {"Edit9", ',', "9999999999", U'\b', "999999999"},
        {"Edit10", ',', "1234567890", U'5', "1234567890"},
        {"Edit11", ',', "1234567890", U'5', "1234567890"},
        {"Edit15", ',', "1,23456789", U'1', "1,23456789"},
        {"ComboBox2", ',', "1000000000", U'0', "1000000000"},
        {"ComboBox2", ',', "10000", U'x', "10000"},
        {"Edit2", ',', "1234567890", U'1', "12345678901"},
        {"Edit6", ',', "12345678901", U'\b', "1234567890"},
        {"Edit6", ',', "1,5", U'.', "1,5"},
        {"ComboBox3", ',', "EUR", U'/', "EUR/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.before + "\" + " + encodeUtf8(c.typed));
        // A fresh start for every case, so the separator takes effect and no text or focus carries
        // over from the case before.
        start(c.separator);
        auto& field = static_cast<TextControl&>(*form().find(c.field));
        // Written as the program would write it, past the filter, so `before` may hold what typing
        // could never produce, such as "1.5" under a comma separator.
        program->dispatch([&] { field.setText(c.before); });
        // Only this key goes through the key filter.
        program->dispatch([&] { field.typeChar(c.typed); });
        EXPECT_EQ(field.text(), c.after);
    }
}

// Only an exact "0" is emptied on entry; it is written back when the field is left empty, and the
// zero colour stays both times.
TEST_F(EntryFields, EnteringAZeroFieldEmptiesItAndLeavingItEmptyWritesTheZeroBack) {
    auto& f = start();
    paste(f.Edit4, "0");
    focus(f.Edit4);
    EXPECT_EQ(f.Edit4.text(), "");
    EXPECT_EQ(f.Edit4.color(), Color::menuHighlight());
    focus(f.Edit5);
    EXPECT_EQ(f.Edit4.text(), "0");
    EXPECT_EQ(f.Edit4.color(), Color::menuHighlight());
    EXPECT_EQ(f.Edit5.text(), "");

    // Another text is left as it is either way.
    paste(f.Edit9, "0,0");
    focus(f.Edit9);
    focus(f.Edit1);
    EXPECT_EQ(f.Edit9.text(), "0,0");

    // The dollar rate loses its "0" on entering but gets none back on leaving.
    paste(f.Edit15, "0");
    focus(f.Edit15);
    focus(f.Edit1);
    EXPECT_EQ(f.Edit15.text(), "");
}

// The click itself empties the contracts field even though it already has focus, and Memo3 follows
// at once; leaving it empty writes "0" back to both.
TEST_F(EntryFields, AClickIntoTheContractsEmptiesThemAndTheSlotFollows) {
    auto& f = start();
    paste(f.Edit11, "5");
    focus(f.Edit11);
    program->dispatch(f.Edit11.onClick);
    EXPECT_EQ(f.Edit11.text(), "");
    EXPECT_EQ(f.Memo3.text(), "");
    focus(f.Edit9);
    EXPECT_EQ(f.Edit11.text(), "0");
    EXPECT_EQ(f.Memo3.text(), "0");
}

// Each field is first set to "0" so that entering it empties it and the typed digits stand alone.
// No message box may appear on the way.
TEST_F(EntryFields, EveryNumberSettingFollowsItsField) {
    auto& f = start();
    for (Edit* field : {&f.Edit1, &f.Edit9, &f.Edit11, &f.Edit10})
        paste(*field, "0");
    type(f.Edit1, "250000");
    type(f.Edit9, "4500");
    type(f.Edit11, "7");
    type(f.Edit10, "12,5");
    EXPECT_EQ(f.Memo1.text(), "250000");
    EXPECT_EQ(f.Memo2.text(), "4500");
    EXPECT_EQ(f.Memo3.text(), "7");
    EXPECT_EQ(f.Memo4.text(), "12,5");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Tab 0 is stocks, 1 futures and 2 Forex; `rateShown` decides whether Edit15 takes its place
// between Edit5 and ComboBox3 in the Forex order.
TEST_F(EntryFields, FocusMovesFollowEachMarketsOrder) {
    struct Case {
        int tab;
        bool rateShown;
        const char* from;
        Key key;
        const char* to;
    };
    const Case cases[] = {
        {0, false, "Edit1", Key::Enter, "Edit2"},
        {0, false, "Edit1", Key::Left, "Edit1"},
        {0, false, "Edit2", Key::Right, "Edit3"},
        {0, false, "Edit2", Key::Up, "Edit1"},
        {0, false, "Edit3", Key::Down, "Edit4"},
        {0, false, "Edit3", Key::Left, "Edit2"},
        {0, false, "Edit4", Key::Enter, "Edit5"},
        {0, false, "Edit4", Key::Up, "Edit3"},
        {0, false, "Edit5", Key::Enter, "Edit1"},
        {1, false, "Edit5", Key::Enter, "Edit11"},
        // On Forex the pair's step is known: there the arrows move the price (price_keys_test).
        {2, false, "Edit5", Key::Enter, "ComboBox3"},
        {2, true, "Edit5", Key::Enter, "Edit15"},
        {1, false, "Edit5", Key::Left, "Edit4"},
        {1, false, "Edit11", Key::Enter, "Edit9"},
        {1, false, "Edit11", Key::Up, "Edit5"},
        {1, false, "Edit9", Key::Enter, "Edit10"},
        {1, false, "Edit9", Key::Left, "Edit11"},
        {1, false, "Edit10", Key::Enter, "Edit1"},
        {1, false, "Edit10", Key::Up, "Edit9"},
        {2, true, "Edit15", Key::Enter, "ComboBox3"},
        {2, true, "Edit15", Key::Left, "Edit5"},
        {2, true, "ComboBox3", Key::Up, "Edit15"},
        {2, false, "ComboBox3", Key::Up, "Edit5"},
        {2, false, "ComboBox3", Key::Enter, "ComboBox2"},
        {2, false, "ComboBox2", Key::Enter, "Edit1"},
        {2, false, "ComboBox2", Key::Left, "ComboBox3"},
        // Other keys and fields without key handling move nothing.
        {0, false, "Edit3", Key::Insert, "Edit3"},
        {0, false, "Edit6", Key::Enter, "Edit6"},
        {0, false, "Edit3", Key::Escape, "Edit3"},
    };
    // One start serves all cases, since each press begins from the case's own field.
    auto& f = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " on tab " + std::to_string(c.tab) + " to " + c.to);
        f.TabControl1.setTabIndex(c.tab);
        // Set directly so both Forex orders can be walked without typing a rate.
        f.Edit15.setVisible(c.rateShown);
        press(*f.find(c.from), c.key);
        ASSERT_NE(f.focused(), nullptr);
        EXPECT_EQ(f.focused()->name(), c.to);
    }
}

TEST_F(EntryFields, EnterWalksTheFuturesFieldsRunningEnterAndExitOnTheWay) {
    // The saved type makes the window start with the futures order, as Enter from Edit5 reaching
    // Edit11 shows.
    folder.writeBytes("type.txt", "2");
    auto& f = start();
    paste(f.Edit9, "0");
    press(f.Edit5, Key::Enter);
    EXPECT_EQ(f.focused(), &f.Edit11);
    EXPECT_EQ(f.Edit5.text(), "0") << "left empty";
    press(f.Edit11, Key::Enter);
    EXPECT_EQ(f.focused(), &f.Edit9);
    EXPECT_EQ(f.Edit9.text(), "") << "entered with a 0";
    press(f.Edit9, Key::Enter);
    press(f.Edit10, Key::Enter);
    EXPECT_EQ(f.focused(), &f.Edit1);
    EXPECT_EQ(f.Edit9.text(), "0");
}

// The colour follows the value, not the text: "0" and empty are marked, "0,0" is white, and "1E3"
// reads as 1000, above five percent.
TEST_F(EntryFields, TheRiskFieldIsRedAboveFivePercentAndMarkedWhenEmpty) {
    auto& f = start();
    for (const auto& [text, colour] :
         std::vector<std::pair<std::string, Color>>{{"5", Color::white()},
                                                    {"5,01", Color::red()},
                                                    {"0", Color::menuHighlight()},
                                                    {"", Color::menuHighlight()},
                                                    {"0,0", Color::white()},
                                                    {"1E3", Color::red()}}) {
        paste(f.Edit2, text);
        EXPECT_EQ(f.Edit2.color(), colour) << text;
    }
}

// A text that is no number can only come from the program's own writes now that a paste goes
// through the key filter's rules; such a write stops the handler and keeps the colour.
TEST_F(EntryFields, ATextThatIsNoNumberStopsTheHandlerAndKeepsItsColour) {
    auto& f = start();
    paste(f.Edit2, "7");
    ASSERT_EQ(f.Edit2.color(), Color::red());
    // Written past the key filter, as only the program can; the conversion error shows as a box
    // and Memo5 keeps the last accepted 7.
    program->dispatch([&] { f.Edit2.setText("abc"); });
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{
                                 "error: 'abc' is not a valid floating point value. [Pelorix]"});
    EXPECT_EQ(f.Edit2.text(), "abc");
    EXPECT_EQ(f.Edit2.color(), Color::red());
    EXPECT_EQ(f.Memo5.text(), "7");
}

// With the start-up capital, 2 % is 2000 in money; each percentage change moves the money and the
// Memo5 slot together.
TEST_F(EntryFields, RiskInPercentAndInMoneyFollowEachOther) {
    auto& f = start();
    type(f.Edit2, "\b2");
    EXPECT_EQ(f.Edit6.text(), "2000");
    EXPECT_EQ(f.Memo5.text(), "2");

    type(f.Edit2, "\b2,5");
    EXPECT_EQ(f.Edit2.text(), "2,5");
    EXPECT_EQ(f.Edit6.text(), "2500");
    EXPECT_EQ(f.Memo5.text(), "2,5");

    // Correcting the last digit: the separator left standing ("2,") moves the money back to
    // 2000, and its echo must not swallow the separator and turn 2,7 % into 27 %.
    type(f.Edit2, "\b7");
    EXPECT_EQ(f.Edit2.text(), "2,7");
    EXPECT_EQ(f.Edit6.text(), "2700");
    EXPECT_EQ(f.Memo5.text(), "2,7");

    // Without a capital nothing is computed and the slot keeps its last value.
    paste(f.Edit1, "0");
    // Capital 0 gives no base to compute from, so both the money and the slot stay at the 2,7 %
    // figures.
    type(f.Edit2, "3");
    EXPECT_EQ(f.Edit6.text(), "2700");
    EXPECT_EQ(f.Memo5.text(), "2,7");
}

TEST_F(EntryFields, LeavingTheMoneyFieldRoundsThePercentageToTwoDecimals) {
    // The saved capital read at start: 300 of 12345 is 2,43013365735115 %, and leaving rounds it
    // to 2,43, whose money is 12345 × 0,0243 = 299,9835.
    folder.writeBytes("capital.txt", "12345");
    auto& f = start();
    // Enough backspaces to clear whatever money figure the start-up capital produced before typing
    // 300.
    type(f.Edit6, "\b\b\b\b\b\b300");
    EXPECT_EQ(f.Edit6.text(), "300")
        << "the percentage's echo (2,99999999999999) is not written back";
    EXPECT_EQ(f.Edit2.text(), "2,43013365735115");
    EXPECT_EQ(f.Edit2.color(), Color::white());
    focus(f.Edit1);
    EXPECT_EQ(f.Edit2.text(), "2,43");
    EXPECT_EQ(f.Edit6.text(), "299,9835");
    EXPECT_EQ(f.Memo5.text(), "2,43");
}

// An emptied money field gets "0" back on leaving, while the percentage stays at 2 and is copied
// to its slot.
TEST_F(EntryFields, LeavingAnEmptyMoneyFieldWritesZeroAndCopiesThePercentage) {
    auto& f = start();
    paste(f.Edit6, "");
    focus(f.Edit6);
    focus(f.Edit1);
    EXPECT_EQ(f.Edit6.text(), "0");
    EXPECT_EQ(f.Edit2.text(), "2");
    EXPECT_EQ(f.Memo5.text(), "2");
}

// No maximum stays beside a capital or margin it was not computed from, and a margin that reads
// as 0 while it is typed shows none instead of a division error.
TEST_F(EntryFields, TheMaximumContractsRoundToTheEvenNeighbourAndFollowBothFields) {
    auto& f = start();
    struct Case {
        const char* capital;
        const char* margin;
        const char* maximum;
    };
    // Capital over margin, rounded to the even neighbour: 100000/40000 = 2,5 gives 2;
    // 350000/100000 = 3,5 gives 4; 100000/3000 = 33,3 gives 33. A zero or lone separator on either
    // side leaves the label empty.
    for (const Case& c :
         {Case{"100000", "40000", "2"}, Case{"350000", "100000", "4"}, Case{"100000", "3000", "33"},
          Case{"100000", "0", ""}, Case{"0", "5000", ""}, Case{"100000", "3000", "33"},
          Case{"100000", ",", ""}}) {
        paste(f.Edit1, c.capital);
        paste(f.Edit9, c.margin);
        EXPECT_EQ(f.Label36.text(), c.maximum) << c.capital << " / " << c.margin;
    }
    // A margin of "0,0" reads as zero: no maximum and no error box, while the slot keeps the text
    // as typed.
    paste(f.Edit9, "0,0");
    EXPECT_EQ(f.Label36.text(), "");
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
    EXPECT_EQ(f.Memo2.text(), "0,0");
}

// A new capital never leaves a figure of the old one: the money at risk stays the accepted
// percentage, and on Forex the maximum lot follows (none, without a box, while the capital is
// not a whole number).
TEST_F(EntryFields, TheMoneyAtRiskAndTheMaximumLotFollowTheCapital) {
    // A new capital of 5000 recomputes the money at the accepted 2 %, which gives 100.
    auto& f = start();
    paste(f.Edit1, "100000");
    paste(f.Edit2, "2");
    paste(f.Edit1, "5000");
    EXPECT_EQ(f.Edit6.text(), "100");
    EXPECT_EQ(f.Edit2.text(), "2");
    EXPECT_EQ(f.Memo5.text(), "2");
    EXPECT_EQ(f.Label41.text(), "10000000") << "off the Forex tab the maximum lot stays as it was";

    // On Forex the maximum lot follows the capital: 5000 gives 500000 and 12345 gives 1234000. A
    // fractional or empty capital gives none, and 150000000 shows 10000000.
    chooseTab(2);
    EXPECT_EQ(f.Label41.text(), "500000");
    struct Case {
        const char* capital;
        const char* maximumLot;
    };
    for (const Case& c : {Case{"12345", "1234000"}, Case{"5000,5", ""}, Case{"", ""},
                          Case{"150000000", "10000000"}}) {
        paste(f.Edit1, c.capital);
        EXPECT_EQ(f.Label41.text(), c.maximumLot) << c.capital;
    }
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{});
}

// A capital change recolours the ticket: a nonzero entry turns white whatever it showed before, a
// zero entry is marked, and an emptied capital is marked too.
TEST_F(EntryFields, ACapitalChangeMarksEveryTicketField) {
    auto& f = start();
    paste(f.Edit4, "95");
    f.Edit4.setColor(Color::red()); // whatever it showed before
    paste(f.Edit1, "5");
    EXPECT_EQ(f.Edit4.color(), Color::white());
    EXPECT_EQ(f.Edit3.color(), Color::menuHighlight());
    EXPECT_EQ(f.Edit10.color(), Color::white());
    paste(f.Edit1, "");
    EXPECT_EQ(f.Edit1.color(), Color::menuHighlight());
}

// Only "Шорт" spelled exactly picks the down picture; the lower-case "шорт" falls back to the up
// one.
TEST_F(EntryFields, ThePositionTypeShowsItsPictureAndAMissingOneKeepsTheLast) {
    auto& f = start();
    EXPECT_EQ(f.Image1.picture(), folder.file("StockIndexUp.png").string());
    paste(f.ComboBox1, "Шорт");
    EXPECT_EQ(f.Image1.picture(), folder.file("StockIndexDown.png").string());
    paste(f.ComboBox1, "шорт");
    EXPECT_EQ(f.Image1.picture(), folder.file("StockIndexUp.png").string());

    // With the file removed, choosing short reports the failed open in a box and keeps the
    // previous picture.
    std::filesystem::remove(folder.file("StockIndexDown.png"));
    paste(f.ComboBox1, "Шорт");
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"error: Cannot open file \"" +
                                                      folder.file("StockIndexDown.png").string() +
                                                      "\". Такого файла или папки нет. [Pelorix]"});
    EXPECT_EQ(f.Image1.picture(), folder.file("StockIndexUp.png").string());
}

// A damaged picture is reported as a missing one is, and the last picture stays; before, Qt
// silently kept the old one.
TEST_F(EntryFields, ADamagedPictureIsReportedAndTheLastStays) {
    auto& f = start();
    const std::string whole = folder.readBytes("StockIndexDown.png");
    std::string flipped = whole;
    // Flips one bit in the middle byte, so the file keeps its length but not its content.
    flipped[whole.size() / 2] = static_cast<char>(flipped[whole.size() / 2] ^ 0x10);
    const std::string path = folder.file("StockIndexDown.png").string();
    // Four damaged forms: one byte short, one bit flipped, text that is no PNG, and an empty file.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), flipped,
                                       std::string("not a picture"), std::string()}) {
        folder.writeBytes("StockIndexDown.png", damaged);
        // Going to long first makes each short a real change, and clearing the boxes leaves only
        // the report for this short.
        paste(f.ComboBox1, "Лонг");
        dialogs.boxes.clear();
        paste(f.ComboBox1, "Шорт");
        EXPECT_EQ(dialogs.boxes,
                  std::vector<std::string>{"error: Рисунок \"" + path +
                                           "\" повреждён или не в формате PNG. [Pelorix]"})
            << damaged.size() << " bytes";
        EXPECT_EQ(f.Image1.picture(), folder.file("StockIndexUp.png").string());
    }
    // With the whole file back, the down picture loads again.
    folder.writeBytes("StockIndexDown.png", whole);
    paste(f.ComboBox1, "Лонг");
    paste(f.ComboBox1, "Шорт");
    EXPECT_EQ(f.Image1.picture(), path);
}

} // namespace
} // namespace pelorix::testing
