/*
 * Checks how a trade's worst and best moves, maeR and mfeR, are kept. setExcursions stores them,
 * and recordOutcome clears them when it sets a new exit. A migrated version 8 journal leaves them
 * empty. The CSV writes them as its last columns only when some trade has them, and its import
 * reads them back.
 */
#include "journal/journal_csv.h"
#include "journal/journal_fields.h"
#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::onTheSide;
using testing::TempFolder;

// A closed trade with a named instrument, so a test can check that the name survives.
JournalEntry closedSber() {
    JournalEntry e = closedAt("2026-03-02 10:00:00", 108, "2026-03-04");
    e.instrument = "SBER";
    return e;
}

TEST(JournalExcursions, AreStoredWithTheTradeAndGoWithANewExit) {
    TempFolder folder;
    JournalStore store(folder.path());
    JournalEntry trade = closedSber();
    store.add(trade);
    JournalEntry measured = trade;
    measured.maeR = -0.8;
    measured.mfeR = 2;
    // Returns how many trades took the figures: one here, and none below once the stored exit
    // differs.
    EXPECT_EQ(store.setExcursions({measured}), 1u);
    JournalEntry read = store.entries().at(0);
    EXPECT_EQ(read.maeR, -0.8);
    EXPECT_EQ(read.mfeR, 2);
    // Another exit is another time held: the figures measured before are gone.
    store.recordOutcome(read, 109, "2026-03-05", "");
    EXPECT_EQ(read.maeR, std::nullopt);
    EXPECT_EQ(store.entries().at(0).maeR, std::nullopt);
    // Figures measured for the exit before are not written over the new one.
    EXPECT_EQ(store.setExcursions({measured}), 0u);
    EXPECT_EQ(store.entries().at(0).mfeR, std::nullopt);
}

TEST(JournalExcursions, AJournalOfVersionEightGetsEmptyCells) {
    TempFolder folder;
    {
        JournalStore store(folder.path());
        JournalEntry trade = closedSber();
        store.add(trade);
    }
    // A journal as version 8 left it: no column nor table of the versions after it.
    std::string older;
    // Drops every column added after version 8. The columns come from the field list, so later
    // fields are covered too.
    for (const JournalField& f : journalFields())
        if (f.sinceVersion > 8)
            older += "ALTER TABLE entries DROP COLUMN " + std::string(f.sqlName) + ";";
    onTheSide(folder, older + "DROP TABLE fills; DROP TABLE accounts; PRAGMA user_version = 8;");
    JournalStore store(folder.path());
    const JournalEntry read = store.entries().at(0);
    EXPECT_EQ(read.instrument, "SBER");
    EXPECT_EQ(read.maeR, std::nullopt);
    EXPECT_EQ(onTheSide(folder, "PRAGMA user_version"),
              std::to_string(JournalStore::kSchemaVersion) + "\n");
    EXPECT_TRUE(std::filesystem::exists(folder.file("journal-v8-backup.db")));
}

TEST(JournalExcursions, TheirCsvColumnsComeLastAndOnlyWhenATradeHasThem) {
    JournalEntry plain = closedSber();
    const std::string without = journalCsv({plain}, ',');
    EXPECT_EQ(without.find("Худший ход"), std::string::npos);
    JournalEntry measured = plain;
    // A different time keeps the two rows from being taken as the same trade on import.
    measured.savedAt = "2026-03-02 11:00:00";
    measured.maeR = -0.8;
    measured.mfeR = 2;
    const std::string with = journalCsv({measured, plain}, ',');
    // The header is the first line, up to the CRLF that ends each row.
    const std::string header = with.substr(0, with.find("\r\n"));
    EXPECT_TRUE(header.ends_with(";\"Выход за стоп, шагов\";\"Худший ход, R\";\"Лучший ход, R\""))
        << header;
    const JournalImport back = readJournalCsv(with, ',');
    ASSERT_EQ(back.accepted.size(), 2u) << (back.refused.empty() ? "" : back.refused[0].reason);
    EXPECT_EQ(back.accepted[0].maeR, -0.8);
    EXPECT_EQ(back.accepted[0].mfeR, 2);
    EXPECT_EQ(back.accepted[1].maeR, std::nullopt);
}

} // namespace
} // namespace pelorix
