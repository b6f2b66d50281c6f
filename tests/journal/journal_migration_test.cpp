#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::TempFolder;

// The schemas of the older versions are written out here on purpose: the program's own schema
// moves on, a file of an older version never does.
constexpr const char* kVersion1 = R"(
CREATE TABLE entries (
  id INTEGER PRIMARY KEY,
  saved_at TEXT NOT NULL, market TEXT NOT NULL, instrument TEXT NOT NULL, side TEXT NOT NULL,
  entry REAL NOT NULL, stop REAL NOT NULL, target REAL NOT NULL,
  requested_size REAL NOT NULL, optimal_size REAL,
  risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL,
  currency TEXT NOT NULL, verdict TEXT NOT NULL,
  value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL,
  exit_price REAL, exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',
  result_money REAL, result_r REAL);
CREATE INDEX entries_by_time ON entries(saved_at, id);
INSERT INTO entries VALUES (1, '2026-03-02 10:00:00', 'Акции', '', 'Лонг', 100, 95, 110, 10,
  NULL, 0.5, 50, 1, 100, 'руб.', 'ok', 10, 0, 0, 0, 92.5, '2026-03-10', 'стоп', -75, -1.5);
INSERT INTO entries VALUES (2, '2026-03-03 11:00:00', 'Фьючерсы', '', 'Шорт', 2500, 2550, 2400,
  2, 3, 1, 100, 2, 200, 'руб.', '', 2, 0, 2.5, 0, NULL, '', '', NULL, NULL);
PRAGMA user_version = 1;)";

// Version 2: the targets as the window's sentence, written with either decimal separator; one
// sentence typed by hand into an imported CSV reads as no legs at all.
constexpr const char* kVersion2 = R"(
CREATE TABLE entries (
  id INTEGER PRIMARY KEY,
  saved_at TEXT NOT NULL, market TEXT NOT NULL, instrument TEXT NOT NULL, side TEXT NOT NULL,
  entry REAL NOT NULL, stop REAL NOT NULL, target REAL NOT NULL, targets TEXT NOT NULL DEFAULT '',
  requested_size REAL NOT NULL, optimal_size REAL,
  risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL,
  currency TEXT NOT NULL, verdict TEXT NOT NULL,
  value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL,
  exit_price REAL, exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',
  result_money REAL, result_r REAL);
CREATE INDEX entries_by_time ON entries(saved_at, id);
INSERT INTO entries VALUES (1, '2026-03-02 10:00:00', 'Акции', '', 'Лонг', 100, 95, 110,
  '105 — 50 %; 110 — 50 %', 10, NULL, 0.5, 50, 1, 100, 'руб.', 'ok', 10, 0, 0, 0, 92.5,
  '2026-03-10', 'стоп', -75, -1.5);
INSERT INTO entries VALUES (2, '2026-03-03 11:00:00', 'Forex', 'EUR/USD', 'Шорт', 1.1, 1.11, 1.08,
  '1,09 — 33,33 %; 1,08 — 66,67 %', 0.5, 0.18, 5.1, 510, 9.9, 990, '$', '', 50000, 10, 0, 0,
  NULL, '', '', NULL, NULL);
INSERT INTO entries VALUES (3, '2026-03-04 12:00:00', 'Фьючерсы', '', 'Лонг', 2500, 2450, 2600,
  'до 2600 половину', 2, NULL, 1, 100, 2, 200, 'руб.', '', 2, 0, 2.5, 0, NULL, '', 'по сигналу',
  NULL, NULL);
PRAGMA user_version = 2;)";

// Every older version comes up to the current one with each value where it was: the words as
// codes, the sentences as legs, and the file as it was kept beside it under its version's name.
struct OlderJournal {
    const char* sql;
    const char* backup;
    // What the file holds afterwards, oldest first.
    const char* stored;
    // Where each trade stands, oldest first: closed with its outcome, a plan otherwise.
    const char* states;
};

class OlderJournals : public ::testing::TestWithParam<OlderJournal> {};

TEST_P(OlderJournals, AreCopiedAsideAndBroughtUpToDate) {
    TempFolder folder;
    onTheSide(folder, GetParam().sql);
    const std::string before = folder.readBytes("journal.db");

    JournalStore store(folder.path());
    const std::vector<JournalEntry> entries = store.entries();
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    EXPECT_EQ(onTheSide(folder, "SELECT market, instrument, side, targets, note FROM entries "
                                "ORDER BY id"),
              GetParam().stored);
    EXPECT_EQ(onTheSide(folder, "SELECT state, margin, broken_limits FROM entries ORDER BY id"),
              GetParam().states);
    EXPECT_EQ(folder.readBytes(GetParam().backup), before);

    // Nothing else changed: the oldest entry read back whole, its outcome included.
    const JournalEntry& oldest = entries.back();
    EXPECT_EQ(oldest.savedAt, "2026-03-02 10:00:00");
    EXPECT_EQ(oldest.market, MarketTab::Stocks);
    EXPECT_EQ(oldest.side, PositionSide::Long);
    EXPECT_DOUBLE_EQ(double(oldest.entry), 100);
    EXPECT_EQ(oldest.verdict, "ok");
    EXPECT_EQ(oldest.exitDate, "2026-03-10");
    EXPECT_DOUBLE_EQ(double(*oldest.resultR), -1.5);
    EXPECT_FALSE(oldest.optimalSize);
    EXPECT_EQ(oldest.state, EntryState::Closed);
    EXPECT_EQ(entries.front().state, EntryState::Plan);

    // The journal takes new plans at once, and opening it again changes nothing more.
    JournalEntry planned = testing::plannedTrade("2026-03-05 10:00:00");
    planned.targets = {{105, 50}, {110, 50}};
    store.add(planned);
    EXPECT_EQ(JournalStore(folder.path()).entries().front().targets.size(), 2u);
    EXPECT_FALSE(folder.exists(std::string(GetParam().backup).replace(17, 0, "-2")));
}

INSTANTIATE_TEST_SUITE_P(
    Journal, OlderJournals,
    ::testing::Values(OlderJournal{kVersion1, "journal-v1-backup.db",
                                   "stocks||long||стоп\nfutures||short||\n",
                                   "closed|0.0|\nplan|0.0|\n"},
                      OlderJournal{kVersion2, "journal-v2-backup.db",
                                   "stocks||long|105 50;110 50|стоп\n"
                                   "forex|EUR/USD|short|1.09 33.33;1.08 66.67|\n"
                                   "futures||long||по сигналу; Цели: до 2600 половину\n",
                                   "closed|0.0|\nplan|0.0|\nplan|0.0|\n"}));

// Version 3: each plan's risk as the main window showed it, from a percent rounded to two
// decimals. One contract of 10 a point risking 7 руб. on a capital of 1 000 000 was kept with a
// risk of 0 (its outcome had no R); 400 shares with a commission of 0,05 % lose 4098 at the stop
// but were kept at 4100 (the stop read −0,9995R).
constexpr const char* kVersion3 = R"(
CREATE TABLE entries (
  id INTEGER PRIMARY KEY,
  saved_at TEXT NOT NULL, market TEXT NOT NULL, instrument TEXT NOT NULL, side TEXT NOT NULL,
  entry REAL NOT NULL, stop REAL NOT NULL, target REAL NOT NULL, targets TEXT NOT NULL DEFAULT '',
  requested_size REAL NOT NULL, optimal_size REAL,
  risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL,
  currency TEXT NOT NULL, verdict TEXT NOT NULL,
  value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL,
  exit_price REAL, exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',
  result_money REAL, result_r REAL);
CREATE INDEX entries_by_time ON entries(saved_at, id);
INSERT INTO entries VALUES (1, '2026-03-02 10:00:00', 'futures', '', 'long', 100, 99.3, 104, '',
  1, NULL, 0, 0, 0, 0, 'руб.', '', 10, 0, 0, 0, 99.3, '2026-03-03', 'стоп', -7, NULL);
INSERT INTO entries VALUES (2, '2026-03-04 10:00:00', 'stocks', '', 'long', 250, 240, 280, '',
  400, 200, 4.1, 4100, 11.89, 11890, 'руб.', '', 400, 50, 0, 0.2, 240, '2026-03-05', '', -4098,
  -0.999512195121951);
INSERT INTO entries VALUES (3, '2026-03-06 10:00:00', 'stocks', '', 'short', 250, 260, 230, '',
  400, NULL, 4.1, 4100, 7.9, 7900, 'руб.', '', 400, 50, 0, 0.2, NULL, '', '', NULL, NULL);
PRAGMA user_version = 3;)";

TEST(JournalMigration, APlansRiskBecomesItsLossAtTheStopAndItsOutcomeItsR) {
    TempFolder folder;
    onTheSide(folder, kVersion3);
    std::vector<JournalEntry> entries = JournalStore(folder.path()).entries();
    ASSERT_EQ(entries.size(), 3u);
    std::ranges::sort(entries, {}, &JournalEntry::id);

    const JournalEntry& contract = entries[0];
    EXPECT_DOUBLE_EQ(contract.riskMoney, 7);
    EXPECT_DOUBLE_EQ(contract.yieldMoney, 40);
    EXPECT_EQ(contract.riskPercent, 0); // the capital cannot be told from two zeros
    ASSERT_TRUE(contract.resultR);
    EXPECT_EQ(*contract.resultR, -1);

    const JournalEntry& shares = entries[1];
    EXPECT_DOUBLE_EQ(shares.riskMoney, 4098);
    EXPECT_NEAR(shares.riskPercent, 4.098, 1e-12); // of the capital 100 000 it came from
    EXPECT_DOUBLE_EQ(shares.yieldMoney, 11894);
    EXPECT_NEAR(shares.yieldPercent, 11.894, 1e-12);
    EXPECT_DOUBLE_EQ(*shares.resultMoney, -4098);
    EXPECT_EQ(*shares.resultR, -1);
    EXPECT_EQ(shares.note, "");

    // An open short: 10 against and 0,2 per share of 250 and 260; 20 for it less 250 and 230.
    const JournalEntry& open = entries[2];
    EXPECT_DOUBLE_EQ(open.riskMoney, 4000 + 102);
    EXPECT_DOUBLE_EQ(open.yieldMoney, 8000 - 96);
    EXPECT_FALSE(open.resultR);
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
}

TEST(JournalMigration, AnEarlierCopyIsNeverReplaced) {
    TempFolder folder;
    onTheSide(folder, kVersion2);
    folder.writeBytes("journal-v2-backup.db", "копия прошлого месяца");
    const std::string before = folder.readBytes("journal.db");
    JournalStore(folder.path()).open();
    EXPECT_EQ(folder.readBytes("journal-v2-backup.db"), "копия прошлого месяца");
    EXPECT_EQ(folder.readBytes("journal-v2-backup-2.db"), before);
}

// A step that cannot finish takes back every step before it: the journal stays of its version,
// byte for byte, and says why.
TEST(JournalMigration, AJournalThatCannotBeBroughtUpIsLeftAsItWas) {
    TempFolder folder;
    onTheSide(folder, kVersion2);
    onTheSide(folder, "UPDATE entries SET market = 'Крипто' WHERE id = 3");
    const std::string before = folder.readBytes("journal.db");
    EXPECT_EQ(testing::errorOf([&] { JournalStore(folder.path()).open(); }),
              "Журнал не открыт: в файле '" + folder.file("journal.db").string() +
                  "' есть записи с неизвестным рынком или позицией; файл не изменён");
    EXPECT_EQ(folder.readBytes("journal.db"), before);
}

// Version 5, as the program wrote it before tags and partial exits: a stock trade closed with
// its one exit, a futures trade in the market with its margin and the limits it broke, a plan
// with several targets, and a number column where another tool wrote a text.
constexpr const char* kVersion5 = R"(
CREATE TABLE entries (id INTEGER PRIMARY KEY, saved_at TEXT NOT NULL, market TEXT NOT NULL,
  instrument TEXT NOT NULL, side TEXT NOT NULL, entry REAL NOT NULL, stop REAL NOT NULL,
  target REAL NOT NULL, targets TEXT NOT NULL DEFAULT '', requested_size REAL NOT NULL,
  optimal_size REAL, risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL, currency TEXT NOT NULL,
  verdict TEXT NOT NULL, value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL, exit_price REAL,
  exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '', result_money REAL,
  result_r REAL, state TEXT NOT NULL DEFAULT 'plan', margin REAL NOT NULL DEFAULT 0,
  broken_limits TEXT NOT NULL DEFAULT '');
CREATE INDEX entries_by_time ON entries(saved_at, id);
INSERT INTO entries VALUES (1, '2026-03-02 10:00:00', 'stocks', 'SBER', 'long', 300.15, 292.5,
  320, '', 100, 120.5, 0.76549, 765.49, 1.985, 1985, 'руб.', 'Сделка соответствует правилам',
  100, 15.01, 0, 0.0005, 291.7, '2026-03-04', 'стоп; гэп', -860.01, -1.1234567890123457,
  'closed', 0, '');
INSERT INTO entries VALUES (2, '2026-03-03 11:00:00', 'futures', 'BR', 'short', 80.25, 81.5, 77,
  '', 3, NULL, 0.375, 3750, 0.975, 9750, 'руб.', '', 1000, 6, 6, 0, NULL, '', '', NULL, NULL,
  'open', 36000, 'Убыток дня 1 % капитала — лимит 1 % достигнут');
INSERT INTO entries VALUES (3, '2026-03-04 12:00:00', 'forex', 'EUR/USD', 'long', 1.1, 1.09,
  1.13, '1.12 50;1.13 50', 0.5, 0.5, 1, 500, 2.5, 1250, '$', '', 50000, 10, 0, 0, NULL, '', '',
  NULL, NULL, 'plan', 0, '');
INSERT INTO entries VALUES (4, '2026-03-05 09:00:00', 'stocks', '', 'long', 100, 95, 110, '',
  10, NULL, 0.5, 'пятьдесят', 1, 100, 'руб.', '', 10, 0, 0, 0, NULL, '', '', NULL, NULL,
  'cancelled', 0, '');
PRAGMA user_version = 5;)";

TEST(JournalMigration, AJournalOfVersion5KeepsEveryValueAndGainsEmptyTagsAndExits) {
    TempFolder folder;
    onTheSide(folder, kVersion5);
    const std::string everyValue =
        "SELECT id, typeof(risk_money), saved_at, market, instrument, side, entry, stop, target, "
        "targets, requested_size, optimal_size, risk_percent, risk_money, yield_percent, "
        "yield_money, currency, verdict, value_per_price, entry_cost, exit_cost_fixed, "
        "exit_cost_per_price, exit_price, exit_date, note, result_money, result_r, state, "
        "margin, broken_limits FROM entries ORDER BY id";
    const std::string values = onTheSide(folder, everyValue);
    const std::string before = folder.readBytes("journal.db");

    std::vector<JournalEntry> entries = JournalStore(folder.path()).entries();
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    EXPECT_EQ(onTheSide(folder, everyValue), values);
    EXPECT_EQ(onTheSide(folder, "SELECT tags, exits FROM entries"), "|\n|\n|\n|\n");
    // A Forex plan of before keeps its money at the one price it was worked at.
    EXPECT_EQ(onTheSide(folder, "SELECT quoted_at FROM entries"), "0.0\n0.0\n0.0\n0.0\n");
    // No trade of before came from a broker's fills; the fills' tables start empty.
    EXPECT_EQ(onTheSide(folder, "SELECT account, by_fills, filled_entry FROM entries"),
              "||NULL\n||NULL\n||NULL\n||NULL\n");
    EXPECT_EQ(onTheSide(folder, "SELECT count(*) FROM fills, accounts"), "0\n");
    EXPECT_EQ(folder.readBytes("journal-v5-backup.db"), before);

    // The closed trade's one exit reads as it always did.
    ASSERT_EQ(entries.size(), 4u);
    std::ranges::sort(entries, {}, &JournalEntry::id);
    const JournalEntry& closed = entries[0];
    EXPECT_TRUE(closed.exits.empty());
    EXPECT_EQ(*closed.exitPrice, 291.7);
    EXPECT_EQ(closed.exitDate, "2026-03-04");
    EXPECT_EQ(*closed.resultMoney, -860.01);
    EXPECT_EQ(*closed.resultR, -1.1234567890123457);
    EXPECT_EQ(closed.state, EntryState::Closed);
    EXPECT_EQ(double(openSharePercent(closed)), 0);
    EXPECT_EQ(entries[1].margin, 36000);
    EXPECT_EQ(double(openSharePercent(entries[1])), 100);
    EXPECT_EQ(entries[2].targets.size(), 2u);
    EXPECT_DOUBLE_EQ(double(lossAtStop(entries[2])), 510); // 0,01 × 50000 and the spread of 10
    EXPECT_NE(entries[3].notNumbers, 0u);
    EXPECT_TRUE(entries[3].tags.empty());
}

} // namespace
} // namespace pelorix
