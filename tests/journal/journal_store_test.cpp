#include "journal/journal_store.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelorix {
namespace {

using testing::plannedTrade;
using testing::TempFolder;

// Runs SQL on the journal through a connection of its own, as another program would.
std::string onTheSide(const TempFolder& folder, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(folder.file("journal.db").c_str(), &db);
    std::string out;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* o, int n, char** values, char**) {
            for (int i = 0; i < n; ++i)
                *static_cast<std::string*>(o) +=
                    std::string(values[i] ? values[i] : "NULL") + (i + 1 < n ? "|" : "\n");
            return 0;
        },
        &out, nullptr);
    sqlite3_close(db);
    return out;
}

TEST(JournalStore, KeepsThePlanAndItsOutcomeAcrossRuns) {
    TempFolder folder;
    JournalEntry first = plannedTrade("2026-03-02 10:00:00");
    JournalEntry second = plannedTrade("2026-03-03 10:00:00", "Forex", "Шорт");
    second.instrument = "EUR/USD";
    second.optimalSize = 0.37;
    second.note = "";
    {
        JournalStore store(folder.path());
        store.add(first);
        store.add(second);
        EXPECT_NE(first.id, second.id);
        store.recordOutcome(first, 92.5, "2026-03-10", "стоп проскользнул; «гэп»");
        EXPECT_DOUBLE_EQ(double(*first.resultMoney), -75);
        EXPECT_DOUBLE_EQ(double(*first.resultR), -1.5);
    }
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"), "2\n");

    JournalStore reopened(folder.path());
    const std::vector<JournalEntry> entries = reopened.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, second.id); // newest first
    EXPECT_EQ(entries[0].instrument, "EUR/USD");
    EXPECT_EQ(entries[0].side, "Шорт");
    EXPECT_DOUBLE_EQ(double(*entries[0].optimalSize), 0.37);
    EXPECT_FALSE(entries[0].closed());
    EXPECT_EQ(entries[1].note, "стоп проскользнул; «гэп»");
    EXPECT_EQ(entries[1].exitDate, "2026-03-10");
    EXPECT_DOUBLE_EQ(double(*entries[1].resultR), -1.5);
    EXPECT_FALSE(entries[1].optimalSize);
}

TEST(JournalStore, AnEntryReportedSavedSurvivesAKilledProgram) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        JournalStore store(folder.path());
        JournalEntry e = plannedTrade("2026-03-02 10:00:00");
        store.add(e);
        _exit(9); // no destructor, no close: as if killed right after the save was reported
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(JournalStore(folder.path()).entries().size(), 1u);
}

TEST(JournalStore, ALockedFileSavesNothingAndSaysSo) {
    TempFolder folder;
    JournalStore store(folder.path(), std::chrono::milliseconds(50));
    store.open();
    sqlite3* other = nullptr;
    sqlite3_open(folder.file("journal.db").c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    EXPECT_EQ(testing::errorOf([&] { store.add(e); }),
              "Запись в журнал не сохранена: файл журнала '" + folder.file("journal.db").string() +
                  "' занят другой программой; попробуйте ещё раз");
    EXPECT_EQ(e.id, 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.entries().empty());
}

TEST(JournalStore, AFullDiskSavesNoneOfAnImport) {
    TempFolder folder;
    JournalStore(folder.path()).open();
    // The journal may not grow beyond its present pages: the first insert that needs a page
    // meets a full disk.
    std::vector<JournalEntry> many(400, plannedTrade("2026-03-02 10:00:00"));
    for (auto& e : many)
        e.note = std::string(200, 'x');
    {
        JournalStore store(folder.path());
        store.open();
        store.limitPagesForTest(
            static_cast<int>(std::stoi(onTheSide(folder, "PRAGMA page_count"))));
        const std::string error = testing::errorOf([&] { store.addAll(many); });
        EXPECT_EQ(error.rfind("Запись в журнал не сохранена: диск, на котором лежит журнал", 0), 0u)
            << error;
        EXPECT_EQ(many[0].id, 0);
    }
    EXPECT_TRUE(JournalStore(folder.path()).entries().empty());
}

TEST(JournalStore, AFileItCannotUseIsLeftAlone) {
    TempFolder folder;
    folder.writeBytes("journal.db", "это не журнал, а заметки пользователя");
    JournalStore store(folder.path());
    EXPECT_EQ(testing::errorOf([&] { store.open(); }), "Журнал не открыт: файл '" +
                                                           folder.file("journal.db").string() +
                                                           "' не является журналом сделок");
    EXPECT_EQ(folder.readBytes("journal.db"), "это не журнал, а заметки пользователя");

    TempFolder newer;
    JournalStore(newer.path()).open();
    onTheSide(newer, "PRAGMA user_version = " + std::to_string(JournalStore::kSchemaVersion + 1));
    EXPECT_EQ(testing::errorOf([&] { JournalStore(newer.path()).open(); }),
              "Журнал не открыт: файл '" + newer.file("journal.db").string() +
                  "' записан более новой версией программы");
}

// A journal written before the plans kept their several targets opens, keeps its entries (with
// the one target they had) and takes new plans with their targets.
// The version-1 schema is written out here on purpose: the program's own schema moves on, a file
// of the first version never does.
TEST(JournalStore, AJournalOfTheFirstVersionIsBroughtUpToDate) {
    TempFolder folder;
    onTheSide(folder, R"(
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
PRAGMA user_version = 1;)");

    JournalStore store(folder.path());
    JournalEntry planned = plannedTrade("2026-03-04 10:00:00");
    planned.targets = "105 — 50 %; 110 — 50 %";
    store.add(planned);
    const std::vector<JournalEntry> entries = store.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].targets, "105 — 50 %; 110 — 50 %");
    EXPECT_EQ(entries[1].targets, "");
    EXPECT_EQ(entries[1].note, "стоп");
    EXPECT_DOUBLE_EQ(double(*entries[1].resultR), -1.5);
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"), "2\n");
}

TEST(JournalStore, FoundBesideTheProgramInAnyLetterCase) {
    TempFolder folder;
    JournalStore(folder.path()).open();
    std::filesystem::rename(folder.file("journal.db"), folder.file("Journal.DB"));
    EXPECT_EQ(JournalStore(folder.path()).file(), folder.file("Journal.DB"));
}

} // namespace
} // namespace pelorix
