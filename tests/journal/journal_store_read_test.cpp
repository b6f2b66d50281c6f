#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::plannedTrade;
using testing::TempFolder;

// A journal long enough to be read in halves, its entries saved in seven seconds only and not in
// the order of their ids (as an import of older trades leaves it): the middle falls among
// entries saved in the same second. Each entry's note names it, to tell a half read twice.
std::vector<JournalEntry> crowdedJournal(TempFolder& folder) {
    std::vector<JournalEntry> entries;
    for (std::size_t i = 0; i < kJournalReadInHalvesFrom + 2001; ++i) {
        JournalEntry e = plannedTrade("2026-03-02 10:00:0" + std::to_string(i * 5 % 7));
        e.note = "сделка " + std::to_string(i);
        entries.push_back(e);
    }
    JournalStore(folder.path()).addAll(entries);
    return entries;
}

// The ids newest first, as SQLite itself orders them.
std::vector<std::int64_t> idsNewestFirst(const TempFolder& folder) {
    std::vector<std::int64_t> ids;
    const std::string rows =
        onTheSide(folder, "SELECT id FROM entries ORDER BY saved_at DESC, id DESC");
    for (std::size_t at = 0; at < rows.size();) {
        const std::size_t end = rows.find('\n', at);
        ids.push_back(std::stoll(rows.substr(at, end - at)));
        at = end + 1;
    }
    return ids;
}

void expectWhole(const std::vector<JournalEntry>& read, const std::vector<JournalEntry>& saved,
                 const std::vector<std::int64_t>& order) {
    ASSERT_EQ(read.size(), order.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        ASSERT_EQ(read[i].id, order[i]) << "at " << i;
        const JournalEntry& s = saved[static_cast<std::size_t>(read[i].id - saved.front().id)];
        ASSERT_EQ(read[i].note, s.note);
        ASSERT_EQ(read[i].savedAt, s.savedAt);
    }
}

// Read in halves or in one go (a journal another tool switched to a write-ahead log), into fresh
// room or into entries read before (more of them, or fewer), the journal comes newest first and
// whole: no entry twice, none lost at the middle.
TEST(JournalRead, ALongJournalComesWholeAndInOrder) {
    TempFolder folder;
    const std::vector<JournalEntry> saved = crowdedJournal(folder);
    const std::vector<std::int64_t> order = idsNewestFirst(folder);
    JournalStore store(folder.path());
    expectWhole(store.entries(), saved, order);

    std::vector<JournalEntry> before(order.size() + 500, plannedTrade("2020-01-01 00:00:00"));
    store.readEntries(before);
    expectWhole(before, saved, order);
    before.resize(3);
    store.readEntries(before);
    expectWhole(before, saved, order);

    onTheSide(folder, "PRAGMA journal_mode = WAL");
    JournalStore logged(folder.path());
    expectWhole(logged.entries(), saved, order);
}

// An entry this program cannot read, in the older half, is reported as in a journal read in one
// go: by its id, and nothing is shown.
TEST(JournalRead, AnEntryItCannotReadInTheOlderHalfIsNamed) {
    TempFolder folder;
    crowdedJournal(folder);
    const std::vector<std::int64_t> order = idsNewestFirst(folder);
    const std::string id = std::to_string(order[order.size() - 10]);
    onTheSide(folder, "UPDATE entries SET market = 'bonds' WHERE id = " + id);
    JournalStore store(folder.path());
    EXPECT_EQ(testing::errorOf([&] { store.entries(); }),
              "Журнал не прочитан: в файле '" + store.file().string() + "' запись " + id +
                  " с неизвестным рынком, позицией или целями");
}

} // namespace
} // namespace pelorix
