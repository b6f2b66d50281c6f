/*
 * Tests JournalStore against a real SQLite file in a fresh TempFolder: plans and outcomes kept
 * across store objects, foreign values in number columns, a save surviving an abrupt exit, a file
 * locked by another program, a full disk, files it must not touch, and finding the file by name in
 * any letter case. onTheSide inspects or alters the file through a connection of its own, as
 * another program would. Stores are scoped in blocks so their connection is gone before the file
 * is checked or reopened by a new store.
 */
#include "journal/journal_fields.h"
#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::plannedTrade;
using testing::TempFolder;

TEST(JournalStore, KeepsThePlanAndItsOutcomeAcrossRuns) {
    TempFolder folder;
    JournalEntry first = plannedTrade("2026-03-02 10:00:00");
    // Targets are price and share pairs; the file keeps them as "price share" joined by ";", as
    // the SELECT below checks.
    first.targets = {{105, 33.33L}, {110.1L, 66.67L}};
    JournalEntry second =
        plannedTrade("2026-03-03 10:00:00", MarketTab::Forex, PositionSide::Short);
    second.instrument = "EUR/USD";
    second.optimalSize = 0.37;
    second.note = "";
    {
        JournalStore store(folder.path());
        store.add(first);
        store.add(second);
        EXPECT_NE(first.id, second.id);
        // An exit at 92.5 giving −75 and −1.5R means the plan's R is 50 money.
        store.recordOutcome(first, 92.5, "2026-03-10", "стоп проскользнул; «гэп»");
        EXPECT_DOUBLE_EQ(double(*first.resultMoney), -75);
        EXPECT_DOUBLE_EQ(double(*first.resultR), -1.5);
    }
    // onTheSide ends each row with "\n", hence the suffix.
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    // The file keeps codes and numbers, never the words the window shows.
    EXPECT_EQ(
        onTheSide(folder, "SELECT market, instrument, side, targets FROM entries ORDER BY id"),
        "stocks||long|105 33.33;110.1 66.67\nforex|EUR/USD|short|\n");

    // A new store over the same folder reads only what the file holds, not what the writer kept in
    // memory.
    JournalStore reopened(folder.path());
    const std::vector<JournalEntry> entries = reopened.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, second.id); // newest first
    EXPECT_EQ(entries[0].instrument, "EUR/USD");
    EXPECT_EQ(entries[0].market, MarketTab::Forex);
    EXPECT_EQ(entries[0].side, PositionSide::Short);
    EXPECT_TRUE(entries[0].targets.empty());
    EXPECT_DOUBLE_EQ(double(*entries[0].optimalSize), 0.37);
    // No outcome was recorded for the second entry, so it reads back as not closed.
    EXPECT_FALSE(entries[0].closed());
    EXPECT_EQ(entries[1].note, "стоп проскользнул; «гэп»");
    EXPECT_EQ(entries[1].exitDate, "2026-03-10");
    EXPECT_DOUBLE_EQ(double(*entries[1].resultR), -1.5);
    // An optional figure never set reads back as no value, not as 0.
    EXPECT_FALSE(entries[1].optimalSize);
    ASSERT_EQ(entries[1].targets.size(), 2u);
    EXPECT_DOUBLE_EQ(double(entries[1].targets[1].price), 110.1);
    EXPECT_DOUBLE_EQ(double(entries[1].targets[0].sharePercent), 33.33);
}

// Another tool may leave anything in a number column. A number reads as it is; a text or a
// blob reads as no value and is marked, never as the 12 SQLite would make of "12,5"; an empty
// outcome is no value and no fault. Read again into the same entries, a mark goes with its text.
TEST(JournalStore, ReadsWhatAnotherToolLeftInANumberColumn) {
    TempFolder folder;
    JournalStore store(folder.path());
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    store.add(e);
    // Looks a column up by its SQL name; the dereference assumes every column named in the cases
    // exists in journalFields().
    const auto field = [](std::string_view name) -> const JournalField& {
        return *std::ranges::find(journalFields(), name, &JournalField::sqlName);
    };
    struct Case {
        const char* column;
        const char* stored;
        std::optional<double> read;
        bool marked;
    };
    const Case cases[] = {
        {"stop", "96.5", 96.5, false},
        {"stop", "'12,5'", 0, true},
        {"stop", "X'3132'", 0, true},
        {"stop", "7", 7, false},
        {"exit_price", "NULL", {}, false},
        {"exit_price", "'сто'", {}, true},
        {"exit_price", "101.25", 101.25, false},
    };
    // held is reused by every case, so each read goes into entries read before, and a mark left by
    // an earlier case must not linger.
    std::vector<JournalEntry> held;
    for (const Case& c : cases) {
        // The UPDATE has no WHERE clause; the journal holds only the one entry added above.
        onTheSide(folder, std::string("UPDATE entries SET ") + c.column + " = " + c.stored);
        store.readEntries(held);
        ASSERT_EQ(held.size(), 1u);
        const JournalEntry& read = held[0];
        const JournalField& f = field(c.column);
        // Plain number fields are doubles, so a marked one reads as 0; optional fields read as no
        // value.
        const std::optional<double> value =
            f.number ? std::optional<double>(read.*f.number) : read.*f.optional;
        EXPECT_EQ(value, c.read) << c.column << " = " << c.stored;
        EXPECT_EQ(holdsNoNumber(read, f), c.marked) << c.column << " = " << c.stored;
        // After "stop = 7" follows the blob, the stop's mark must be gone, so only the exit price
        // can be marked in later cases.
        EXPECT_EQ(read.notNumbers != 0, c.marked) << "only the field read is marked";
    }
}

TEST(JournalStore, AnEntryReportedSavedSurvivesAKilledProgram) {
    TempFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves and leaves with _exit, skipping destructors, atexit handlers and any close
    // of the store.
    if (child == 0) {
        JournalStore store(folder.path());
        JournalEntry e = plannedTrade("2026-03-02 10:00:00");
        store.add(e);
        _exit(9); // no destructor, no close: as if killed right after the save was reported
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 9 proves the child got past add; a throw or crash would end it otherwise.
    ASSERT_EQ(WEXITSTATUS(status), 9);
    // The entry is found only if add had committed it to the file before returning.
    EXPECT_EQ(JournalStore(folder.path()).entries().size(), 1u);
}

// Another program holds the journal: the first save waits the short patience and says what to
// do; later ones end at once without a box until one gets through again.
TEST(JournalStore, ALockedFileIsToldOnceSavesNothingAndFailsAtOnceUntilReleased) {
    TempFolder folder;
    EXPECT_LE(JournalStore(folder.path()).lockWait(), std::chrono::milliseconds(100))
        << "the journal's window must not freeze waiting for a lock";
    // A patience of 50 ms keeps the test short while still waiting once.
    JournalStore store(folder.path(), std::chrono::milliseconds(50));
    store.open();
    sqlite3* other = nullptr;
    sqlite3_open(folder.file("journal.db").c_str(), &other);
    // The other connection's exclusive transaction keeps the store from writing until the ROLLBACK
    // below.
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    const std::string told = testing::errorOf([&] { store.add(e); });
    EXPECT_EQ(told.rfind("Запись в журнал не сохранена: файл журнала '" +
                             folder.file("journal.db").string() +
                             "' занят другой программой. Закройте программу",
                         0),
              0u)
        << told;
    // A failed save leaves the entry without an id, so it can be saved again later.
    EXPECT_EQ(e.id, 0);
    // After one failure the store stops waiting: the next add is refused at once with Declined and
    // no message.
    EXPECT_EQ(store.lockWait(), std::chrono::milliseconds(0));
    EXPECT_THROW(store.add(e), Declined);
    EXPECT_EQ(e.id, 0);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Reading works again once the lock is released, and nothing of the refused saves reached the
    // file.
    EXPECT_TRUE(store.entries().empty());
    store.add(e);
    // The first save that gets through restores the full patience.
    EXPECT_EQ(store.lockWait(), std::chrono::milliseconds(50));
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST(JournalStore, AFullDiskSavesNoneOfAnImport) {
    TempFolder folder;
    // Opening first creates the file, so page_count below measures a journal that already exists.
    JournalStore(folder.path()).open();
    // The journal may not grow beyond its present pages: the first insert that needs a page
    // meets a full disk.
    std::vector<JournalEntry> many(400, plannedTrade("2026-03-02 10:00:00"));
    for (auto& e : many)
        e.note = std::string(200, 'x');
    {
        JournalStore store(folder.path());
        store.open();
        // Capped at its present pages, the journal cannot hold 400 entries with 200-character
        // notes.
        store.limitPagesForTest(
            static_cast<int>(std::stoi(onTheSide(folder, "PRAGMA page_count"))));
        const std::string error = testing::errorOf([&] { store.addAll(many); });
        EXPECT_EQ(error.rfind("Запись в журнал не сохранена: диск, на котором лежит журнал", 0), 0u)
            << error;
        // No entry of the import gets an id when the whole import fails.
        EXPECT_EQ(many[0].id, 0);
    }
    // Nothing of the import is in the file: it is saved whole or not at all.
    EXPECT_TRUE(JournalStore(folder.path()).entries().empty());
}

TEST(JournalStore, AFileItCannotUseIsLeftAlone) {
    TempFolder folder;
    folder.writeBytes("journal.db", "это не журнал, а заметки пользователя");
    JournalStore store(folder.path());
    EXPECT_EQ(testing::errorOf([&] { store.open(); }), "Журнал не открыт: файл '" +
                                                           folder.file("journal.db").string() +
                                                           "' не является журналом сделок");
    // A refused file is left byte for byte as it was.
    EXPECT_EQ(folder.readBytes("journal.db"), "это не журнал, а заметки пользователя");

    TempFolder newer;
    {
        JournalStore writer(newer.path());
        JournalEntry e = plannedTrade("2026-03-02 10:00:00");
        writer.add(e);
    }
    // A schema version one higher than this program's marks the file as written by a newer
    // program.
    onTheSide(newer, "PRAGMA user_version = " + std::to_string(JournalStore::kSchemaVersion + 1));
    const std::string bytes = newer.readBytes("journal.db");
    EXPECT_EQ(testing::errorOf([&] { JournalStore(newer.path()).entries(); }),
              "Журнал не открыт: файл '" + newer.file("journal.db").string() +
                  "' записан более новой версией программы (журнал версии " +
                  std::to_string(JournalStore::kSchemaVersion + 1) +
                  ", эта программа ведёт журнал версии " +
                  std::to_string(JournalStore::kSchemaVersion) + "); он оставлен как есть");
    EXPECT_EQ(newer.readBytes("journal.db"), bytes);
    // The folder still holds only the journal file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(newer.path()), {}), 1)
        << "no copy is made of a journal that is not changed";
}

TEST(JournalStore, FoundBesideTheProgramInAnyLetterCase) {
    TempFolder folder;
    JournalStore(folder.path()).open();
    // Only the letter case of the name changes; the store must find it and report the name as it
    // is on disk.
    std::filesystem::rename(folder.file("journal.db"), folder.file("Journal.DB"));
    EXPECT_EQ(JournalStore(folder.path()).file(), folder.file("Journal.DB"));
}

} // namespace
} // namespace pelorix
