// A stock's lot goes with its plan into the journal, so that a share in percent is closed in
// whole lots, as the exchange trades them, and the exit says so: «140 акций, 14 лотов».
#include "base/user_actions.h"
#include "exchange/instrument_store.h"
#include "journal/journal_csv.h"
#include "journal/journal_exits.h"
#include "journal/journal_store.h"
#include "journal/plan_recorder.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"
#include "ui/ticket_entry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::onTheSide;
using testing::plannedTrade;

// A stock plan of `taken` shares in lots of `lot`.
JournalEntry sharesInLots(double taken, double lot) {
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    e.takenSize = taken;
    e.valuePerPrice = taken;
    e.lot = lot;
    e.riskMoney = static_cast<double>(lossAtStop(e));
    e.yieldMoney = static_cast<double>(resultAt(e, e.target).money);
    return e;
}

TEST(StockLots, AShareInPercentIsWholeLotsSharesOrContracts) {
    struct Case {
        MarketTab market;
        double taken;
        double lot;
        double typed;
        double units; // what the part is, whole
        const char* shown;
    };
    const Case cases[] = {
        {MarketTab::Stocks, 280, 10, 50, 140, "140 акций, 14 лотов"},
        // 33 % of 28 lots are 9,24 lots: 9 of them.
        {MarketTab::Stocks, 280, 10, 33, 90, "90 акций, 9 лотов"},
        {MarketTab::Stocks, 280, 10, 4, 10, "10 акций, 1 лот"},
        {MarketTab::Stocks, 280, 10, 9, 30, "30 акций, 3 лота"},
        // Ties go to the even count of lots: 1,5 lots are 2.
        {MarketTab::Stocks, 30, 10, 50, 20, "20 акций, 2 лота"},
        {MarketTab::Stocks, 2100, 100, 100, 2100, "2\u00A0100 акций, 21 лот"},
        // A position that is no whole number of lots (typed by hand) goes in whole shares.
        {MarketTab::Stocks, 145, 10, 50, 72, "72 акций"},
        // No lot known, or a lot of one share: whole shares.
        {MarketTab::Stocks, 72, 0, 33, 24, "24 акций"},
        {MarketTab::Stocks, 72, 1, 33, 24, "24 акций"},
        {MarketTab::Futures, 7, 0, 33, 2, "2 контр."},
        {MarketTab::Forex, 209000, 0, 33, 68970, "лот 68\u00A0970"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        JournalEntry e = sharesInLots(c.taken, c.lot);
        e.market = c.market;
        const Real share = wholeShare(e, c.typed, ',');
        EXPECT_NEAR(double(e.takenSize * share / 100), c.units, 1e-9);
        EXPECT_EQ(partSizeText(e, share, ','), c.shown);
    }
}

// Parts typed one after another, the last one asked as the rest: every part is whole lots and
// together they are the whole position, to the share.
TEST(StockLots, TheLastPartTakesWhatIsLeft) {
    struct Case {
        double taken, lot;
        std::vector<double> typed;
        std::vector<const char*> shown;
    };
    const Case cases[] = {
        {280, 10, {33, 33, 34}, {"90 акций, 9 лотов", "90 акций, 9 лотов", "100 акций, 10 лотов"}},
        {280, 10, {50, 25, 25}, {"140 акций, 14 лотов", "70 акций, 7 лотов", "70 акций, 7 лотов"}},
        {70, 10, {14.3, 14.3, 71.4}, {"10 акций, 1 лот", "10 акций, 1 лот", "50 акций, 5 лотов"}},
        {72, 0, {33, 33, 34}, {"24 акций", "24 акций", "24 акций"}},
    };
    for (const Case& c : cases) {
        JournalEntry e = sharesInLots(c.taken, c.lot);
        for (std::size_t i = 0; i < c.typed.size(); ++i) {
            SCOPED_TRACE(std::to_string(c.taken) + " part " + std::to_string(i));
            const Real share = wholeShare(e, c.typed[i], ',');
            EXPECT_EQ(partSizeText(e, share, ','), c.shown[i]);
            e = withExit(e, {110, double(share), "2026-03-05"}, "", ',');
        }
        ASSERT_EQ(e.state, EntryState::Closed) << c.taken;
        EXPECT_EQ(*e.resultMoney, double(resultAt(e, 110).money)) << c.taken;
    }
}

TEST(StockLots, AShareOfLessThanOneLotIsRefused) {
    EXPECT_EQ(errorOf([] { wholeShare(sharesInLots(280, 10), 1, ','); }),
              "Доля выхода 1 % — меньше одного лота из 28: укажите долю больше.");
}

// The lot the ticket knew is kept with the plan; a stock without one, and other markets, keep
// none.
TEST(StockLots, APlanKeepsTheTicketsLot) {
    SizedTrade stocks(MarketTab::Stocks, PositionSide::Long, 100000, 2, 100, 95, 110, "руб.");
    stocks.unit = SizedPosition::shares(1, 100, 0.05);
    stocks.requested = stocks.priced(SizedPosition::shares(280, 100, 0.05));
    stocks.sizeStep = 10;
    const TradePlan plan{{}, stocks, {}, {}, 280};
    EXPECT_EQ(planEntry(plan, "2026-03-02 10:15:00").lot, 10);
    TradePlan noLot = plan;
    noLot.sized.sizeStep = 1;
    EXPECT_EQ(planEntry(noLot, "2026-03-02 10:15:00").lot, 0);
    TradePlan forex = plan;
    forex.sized.market = MarketTab::Forex;
    forex.sized.sizeStep = 1000;
    EXPECT_EQ(planEntry(forex, "2026-03-02 10:15:00").lot, 0);
}

// The lot's column goes out only when a trade has a lot: the CSV of other trades keeps the
// columns it has always had, and reads back as before; one with lots reads back whole.
TEST(StockLots, TheCsvColumnIsWrittenOnlyWhenPresent) {
    const std::vector<JournalEntry> noLots{plannedTrade("2026-03-02 10:00:00")};
    const std::string old = journalCsv(noLots, ',');
    EXPECT_EQ(old.find("Лот"), std::string::npos);
    EXPECT_EQ(old.find("Цена пересчёта"), std::string::npos);

    std::vector<JournalEntry> withLots{plannedTrade("2026-03-02 10:00:00"), sharesInLots(280, 10)};
    withLots[1].savedAt = "2026-03-03 10:00:00";
    const std::string file = journalCsv(withLots, ',');
    const std::string header = file.substr(0, file.find("\r\n"));
    EXPECT_TRUE(header.ends_with(";Цена пересчёта;\"Лот, акций\"")) << header;
    const JournalImport back = readJournalCsv(file, ',');
    ASSERT_EQ(back.accepted.size(), 2u) << (back.refused.empty() ? "" : back.refused[0].reason);
    EXPECT_EQ(back.accepted[0].lot, 0);
    EXPECT_EQ(back.accepted[1].lot, 10);
    EXPECT_EQ(journalCsv(back.accepted, ','), file);
    EXPECT_EQ(readJournalCsv(old, ',').accepted.size(), 1u);

    // A lot no stock could have is refused with its line.
    for (const char* bad : {"2,5", "-10", "1e12"}) {
        std::string line = file;
        line.replace(line.rfind(";10\r\n"), 5, std::string(";") + bad + "\r\n");
        const JournalImport read = readJournalCsv(line, ',');
        ASSERT_EQ(read.refused.size(), 1u) << bad;
        EXPECT_EQ(read.refused[0].field, "Лот, акций") << bad;
    }
}

// A journal as version 8 left it: a stock trade with one part out, a closed futures trade and a
// Forex plan counted at its quoted price. It is copied aside, gains the lot's column with none
// known, and every value stays; the open stock trade goes on in whole shares.
constexpr const char* kVersion8 = R"(
CREATE TABLE entries (id INTEGER PRIMARY KEY, saved_at TEXT NOT NULL, market TEXT NOT NULL,
  instrument TEXT NOT NULL, side TEXT NOT NULL, entry REAL NOT NULL, stop REAL NOT NULL,
  target REAL NOT NULL, targets TEXT NOT NULL DEFAULT '', requested_size REAL NOT NULL,
  optimal_size REAL, risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL, currency TEXT NOT NULL,
  verdict TEXT NOT NULL, value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL, exit_price REAL,
  exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '', result_money REAL,
  result_r REAL, state TEXT NOT NULL DEFAULT 'plan', margin REAL NOT NULL DEFAULT 0,
  broken_limits TEXT NOT NULL DEFAULT '', tags TEXT NOT NULL DEFAULT '',
  exits TEXT NOT NULL DEFAULT '', quoted_at REAL NOT NULL DEFAULT 0);
CREATE INDEX entries_by_time ON entries(saved_at, id);
INSERT INTO entries VALUES (1, '2026-03-02 10:00:00', 'stocks', 'SBER', 'long', 100, 95, 110,
  '110 60;120 40', 280, NULL, 1.4, 1400, 2.8, 2800, 'руб.', '', 280, 0, 0, 0, NULL, '', '',
  NULL, NULL, 'open', 0, '', 'пробой', '110 50 2026-03-03 первая', 0);
INSERT INTO entries VALUES (2, '2026-03-03 11:00:00', 'futures', 'BR', 'short', 80.25, 81.5, 77,
  '', 3, NULL, 0.375, 3762, 0.975, 9750, 'руб.', '', 3000, 6, 6, 0, 81.5, '2026-03-04', 'стоп',
  -3762, -1, 'closed', 0, '', '', '', 0);
INSERT INTO entries VALUES (3, '2026-03-04 12:00:00', 'forex', 'USD/CHF', 'short', 0.92358,
  0.93428, 0.9, '', 209000, NULL, 2.46, 2460.72, 5.35, 5350, '$', '', 226291.6, 0, 0, 0, NULL,
  '', '', NULL, NULL, 'plan', 0, '', '', '', 0.92358);
PRAGMA user_version = 8;)";

TEST(StockLots, AJournalOfVersion8IsCopiedAsideAndReadsOnWithNoLots) {
    testing::TempFolder folder;
    onTheSide(folder, kVersion8);
    // Every column version 8 had, as it had it.
    std::string columns =
        onTheSide(folder, "SELECT group_concat(name, ', ') FROM pragma_table_info('entries')");
    columns.pop_back();
    const std::string everyValue = "SELECT " + columns + " FROM entries ORDER BY id";
    const std::string values = onTheSide(folder, everyValue);
    const std::string before = folder.readBytes("journal.db");

    JournalStore store(folder.path());
    std::vector<JournalEntry> entries = store.entries();
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    EXPECT_EQ(folder.readBytes("journal-v8-backup.db"), before);
    EXPECT_EQ(onTheSide(folder, everyValue), values);
    EXPECT_EQ(onTheSide(folder, "SELECT lot FROM entries"), "0.0\n0.0\n0.0\n");

    ASSERT_EQ(entries.size(), 3u);
    std::ranges::sort(entries, {}, &JournalEntry::id);
    for (const JournalEntry& e : entries) {
        EXPECT_EQ(e.lot, 0);
        EXPECT_EQ(e.notNumbers, 0u);
    }
    EXPECT_EQ(entries[2].quotedAt, 0.92358);
    JournalEntry& open = entries[0];
    EXPECT_EQ(double(openSharePercent(open)), 50);
    EXPECT_EQ(partSizeText(open, wholeShare(open, 33, ','), ','), "92 акций");
    store.recordExit(open, {120, 50, "2026-03-05"}, "", ',');
    EXPECT_EQ(*open.resultMoney, 4200);
    EXPECT_EQ(*open.resultR, 3);
    // Opened again, nothing more is copied or changed.
    EXPECT_EQ(JournalStore(folder.path()).entries().size(), 3u);
    EXPECT_FALSE(folder.exists("journal-v8-backup-2.db"));
    EXPECT_FALSE(folder.exists("journal-v9-backup.db"));
}

// As the trader does it: SBER from the exchange (10 shares a lot) sized in the main window, the
// plan saved from the analysis, a third of it closed from the journal window in whole lots.
class StockLotsInTheWindows : public testing::ProgramTest {};

TEST_F(StockLotsInTheWindows, AThirdOfTheExchangesSharesIsClosedInWholeLots) {
    ExchangeInstrument sber;
    sber.ticker = "SBER";
    sber.decimals = 2;
    sber.priceStep = "0.01";
    sber.lotSize = "10";
    sber.fetchedAt = "2026-12-12 19:05:00";
    InstrumentStore(folder.path()).replaceAll({sber});
    start();
    UserActions user(*program);
    TicketInputs t;
    t.capital = "100000";
    t.riskPercent = "2";
    t.ticker = "SBER";
    t.entry = "100";
    t.stop = "95";
    t.target = "115";
    enterTicket(user, program->Form1, t);
    user.click(program->Form1, program->Form1.Button1);
    ASSERT_NE(program->plan.current(), nullptr) << ::testing::PrintToString(dialogs.boxes);
    user.key(program->TradeAnalysis, program->TradeAnalysis.takenSizeEdit, Key::CtrlS);
    ASSERT_EQ(program->TradeAnalysis.statusLine.text(), kPlanSaved);
    const JournalEntry saved = program->journal.entries().front();
    EXPECT_EQ(saved.lot, 10);
    EXPECT_EQ(std::fmod(saved.takenSize, 10), 0) << saved.takenSize;

    JournalWindow& j = program->Journal;
    j.open();
    user.chooseRow(j, j.entriesGrid, 0);
    for (const auto& [field, text] :
         {std::pair{&j.exitPriceEdit, "110"}, {&j.exitShareEdit, "33"}}) {
        user.selectText(j, *field, 0, std::string::npos);
        user.type(j, *field, text);
    }
    user.click(j, j.recordButton);
    const double lots = saved.takenSize / 10;
    const auto part = static_cast<long long>(std::nearbyint(lots * 0.33));
    EXPECT_NE(j.statusLine.text().find("(" + std::to_string(part * 10) + " акций, " +
                                       std::to_string(part) + " "),
              std::string::npos)
        << j.statusLine.text();
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});
}

} // namespace
} // namespace pelorix
