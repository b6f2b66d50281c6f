/*
 * Tests how a trade ticket becomes a named preset and back, how presets are written to and read
 * from semicolon-separated text, and how PresetBook keeps them in one file in a folder. presetOf
 * drops what changes from trade to trade, and ticketFrom lays the kept fields over the trader's
 * current inputs. presetsText and presetsOfText take the locale's decimal separator. PresetBook
 * reads its file when it is built and reports a bad file through problem() rather than by
 * throwing. The tests check that keep, move and remove each show up in the file that a later book
 * reads.
 */
#include "base/app_error.h"
#include "presets/ticket_preset.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// A short futures ticket with every field filled and commas as decimal marks, so the tests can see
// which fields a preset keeps and which it empties.
TicketInputs futuresTicket() {
    TicketInputs t;
    t.market = MarketTab::Futures;
    t.side = PositionSide::Short;
    t.capital = "500000";
    t.riskPercent = "1,5";
    t.ticker = "RIH7";
    t.entry = "101250";
    t.stop = "102000";
    t.target = "98000";
    t.margin = "31345,81";
    t.contracts = "2";
    t.pointValue = "1,847002";
    t.usdRate = "90";
    return t;
}

// What a preset keeps is what stays from one trade in the instrument to the next; what it gives
// back leaves the trader's capital and side and empties the prices of the trade before.
TEST(TicketPreset, KeepsTheInstrumentAndRiskAndGivesThemBackWithoutThePrices) {
    const TicketPreset preset = presetOf("RI", futuresTicket());
    EXPECT_EQ(preset.ticket.capital, "");
    EXPECT_EQ(preset.ticket.entry, "");
    // The ticket was Short, yet the preset holds Long, so the side is not part of what is kept.
    EXPECT_EQ(preset.ticket.side, PositionSide::Long);
    EXPECT_EQ(preset.ticket.margin, "31345,81");

    TicketInputs now;
    now.market = MarketTab::Stocks;
    now.side = PositionSide::Short;
    now.capital = "80000";
    now.riskPercent = "3";
    now.ticker = "SBER";
    now.entry = "300";
    now.stop = "290";
    now.target = "330";
    now.takenShares = "20";
    now.usdRate = "91";
    // Starting from the current inputs, capital 80000, side Short and usdRate 91 survive; the
    // preset puts back market, risk, ticker, margin, contracts and point value.
    TicketInputs expected = now;
    expected.market = MarketTab::Futures;
    expected.riskPercent = "1,5";
    expected.ticker = "RIH7";
    expected.margin = "31345,81";
    expected.contracts = "2";
    expected.pointValue = "1,847002";
    // Prices come back as "0", not empty, and takenShares "20" is cleared even though the preset
    // never had it.
    expected.entry = expected.stop = expected.target = "0";
    expected.takenShares = "";
    EXPECT_EQ(ticketFrom(preset, now), expected);

    TicketInputs forex;
    forex.market = MarketTab::Forex;
    forex.riskPercent = "1";
    forex.pair = "EUR/USD";
    forex.lot = "100000";
    // A ticker left over from the stocks tab is not kept in a forex preset; instrument() gives the
    // pair instead.
    forex.ticker = "left from stocks";
    const TicketPreset fx = presetOf("EUR", forex);
    EXPECT_EQ(fx.ticket.instrument(), "EUR/USD");
    EXPECT_EQ(fx.ticket.lot, "100000");
    EXPECT_EQ(fx.ticket.ticker, "");
}

// Numbers go to the file with a point, so a file written under one locale reads under another
// with the figures the trader typed; names keep every character.
TEST(PresetFile, ReadsBackWhatItWroteWhateverTheLocale) {
    // The first name holds the separator, quotes and Cyrillic, and the second looks like a
    // spreadsheet formula; both must come back unchanged. The four strings are the target shares,
    // written at the end of the row.
    const std::vector<TicketPreset> presets{
        presetOf("RI; «утро» \"1\"", futuresTicket(), {"60", "40,5", "", ""}),
        presetOf("=SUM(A1)", TicketInputs{})};
    // With ',' as the locale separator, "1,5" is written as "1.5" and "1,847002" as "1.847002".
    const std::string text = presetsText(presets, ',');
    EXPECT_NE(text.find("1.5"), std::string::npos);
    EXPECT_NE(text.find("1.847002"), std::string::npos);
    // Shares "60" and "40,5" and two empty shares close the row as 60;40.5;; before the CRLF.
    EXPECT_NE(text.find(";60;40.5;;\r\n"), std::string::npos);
    EXPECT_EQ(presetsOfText(text, ','), presets);
    // Read under a '.' locale, the same text gives the point form of the numbers.
    EXPECT_EQ(presetsOfText(text, '.')[0].ticket.pointValue, "1.847002");
}

// Each test gets a fresh folder, and book() builds a new PresetBook on it each time it is called,
// so a second book shows only what the first wrote to the file.
class PresetBookTest : public ::testing::Test {
protected:
    PresetBook book() { return PresetBook(folder.path(), ','); }
    testing::TempFolder folder;
};

TEST_F(PresetBookTest, KeepsReplacesMovesAndRemovesAndEveryChangeIsInTheFile) {
    PresetBook b = book();
    EXPECT_TRUE(b.presets().empty());
    EXPECT_TRUE(b.problem().empty());
    TicketInputs t = futuresTicket();
    b.keep(presetOf("RI", t));
    b.keep(presetOf("  SBER  ", TicketInputs{}));
    t.riskPercent = "0,5";
    // Names are trimmed, so "  SBER  " is stored as "SBER".
    b.keep(presetOf("RI", t)); // in place of the first, its place kept
    // Moving index 1 up one turns RI, SBER into SBER, RI.
    b.move(1, -1);
    const auto names = [](auto&& from) {
        std::vector<std::string> n;
        for (const TicketPreset& p : from.presets())
            n.push_back(p.name);
        return n;
    };
    EXPECT_EQ(names(b), (std::vector<std::string>{"SBER", "RI"}));
    // Index 1 is the last one, so a target of 2 is out of range and the order stays.
    b.move(1, +1); // past the end: nothing moves
    PresetBook again = book();
    EXPECT_EQ(names(again), (std::vector<std::string>{"SBER", "RI"}));
    EXPECT_EQ(again.presets()[1].ticket.riskPercent, "0,5");
    again.remove(0);
    EXPECT_EQ(names(book()), (std::vector<std::string>{"RI"}));
}

// The names are blank after trimming and 61 characters long; the third preset has a margin that is
// not a number. Each keep throws Refusal.
TEST_F(PresetBookTest, RefusesANamelessOverlongOrNotANumberPresetWritingNothing) {
    PresetBook b = book();
    TicketInputs garbage = futuresTicket();
    garbage.margin = "3O000"; // a letter O, as a settings file can hold
    for (const TicketPreset& p :
         {presetOf("  ", TicketInputs{}), presetOf(std::string(61, 'x'), TicketInputs{}),
          presetOf("RI", garbage)})
        EXPECT_THROW(b.keep(p), Refusal) << p.name;
    // No refusal writes anything, so the file is never created.
    EXPECT_FALSE(folder.exists(kPresetsFile));
}

// A file that cannot be read is told in one sentence and never written over: the next change
// moves it aside whole, and a second damaged file never goes over the first copy.
TEST_F(PresetBookTest, ADamagedFileIsToldKeptAsItIsAndMovedAsideBeforeAWrite) {
    // The exact first line the reader expects: a three-byte prefix, then twelve column titles.
    // Every data row therefore needs eleven semicolons, and "a cell short" has ten.
    const std::string header = "\xEF\xBB\xBFНазвание;Рынок;Инструмент;Риск, %;ГО;Контракты;"
                               "Руб/пункт;Лот;Доля цели 1, %;Доля цели 2, %;Доля цели 3, %;"
                               "Доля цели 4, %\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not the header", "Name;Market\r\nRI;2\r\n", "первая строка не заголовок шаблонов"},
        {"no name", header + ";2;RIH7;1;;;;;;;;\r\n", "строка 2: шаблон без названия"},
        {"a cell short", header + "RI;2;RIH7;1;;;;;;;\r\n", "строка 2: не то число полей"},
        {"unknown market", header + "RI;7;RIH7;1;;;;;;;;\r\n", "строка 2: неизвестный рынок"},
        {"risk no number", header + "RI;2;RIH7;1,5%;;;;;;;;\r\n", "строка 2: «Риск, %» — не число"},
        {"a name twice", header + "RI;2;;1;;;;;;;;\r\nRI;1;;2;;;;;;;;\r\n",
         "строка 3: второй шаблон «RI»"},
        {"UTF-16", std::string("\xFF\xFE\x41\x00", 4), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so one damaged file does not affect the next case.
        testing::TempFolder here;
        here.writeBytes(kPresetsFile, c.bytes);
        PresetBook b(here.path(), ',');
        EXPECT_TRUE(b.presets().empty());
        const std::string problem = b.problem();
        // rfind at position 0 is a starts-with check on the sentence that says the presets were
        // not loaded and names the file.
        EXPECT_EQ(problem.rfind("Шаблоны не загружены, файл «", 0), 0u) << problem;
        if (c.reason) {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        }
        // Loading a damaged file leaves its bytes as they were.
        EXPECT_EQ(here.readBytes(kPresetsFile), c.bytes);
    }

    folder.writeBytes(kPresetsFile, "damaged once");
    // The damaged-copy name is already taken, so the next write must pick another name.
    folder.writeBytes(kDamagedPresetsFile, "an earlier copy");
    PresetBook b = book();
    ASSERT_FALSE(b.problem().empty());
    // keep returns a sentence, with a leading space, that says where the unreadable file was
    // moved; afterwards problem() is empty.
    EXPECT_EQ(b.keep(presetOf("RI", futuresTicket())),
              " Прежний файл шаблонов, который не читался, отложен как "
              "«presets-damaged-2.csv».");
    EXPECT_TRUE(b.problem().empty());
    EXPECT_EQ(folder.readBytes("presets-damaged-2.csv"), "damaged once");
    EXPECT_EQ(folder.readBytes(kDamagedPresetsFile), "an earlier copy");
    // A fresh book reads the file that keep wrote, with its one preset.
    EXPECT_EQ(book().presets().size(), 1u);
}

} // namespace
} // namespace pelorix
