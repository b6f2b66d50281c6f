// The journal is read once for every window that shows or counts it, and what one of them writes,
// or another program writes, is seen by all of them.
#include "account/account_risk.h"
#include "journal/closed_results.h"
#include "journal/journal_snapshot.h"
#include "journal/tag_field.h"
#include "journal_test_entries.h"
#include "journal_window/journal_window.h"
#include "journal_window/journal_window_parts.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;
using Lines = std::vector<std::string>;

// A trade closed at +2R «пробой», one at −1R «тренд», and a plan in the market.
class JournalSnapshotTest : public ::testing::Test, protected testing::JournalWindowParts {
protected:
    JournalSnapshotTest() {
        std::vector<JournalEntry> entries{closedAt("2026-03-02 10:00:00", 110, "2026-03-03"),
                                          closedAt("2026-03-05 11:00:00", 95, "2026-03-06"),
                                          plannedTrade("2026-03-10 12:00:00")};
        entries[0].tags = "пробой";
        entries[1].tags = "тренд";
        entries[2].state = EntryState::Open;
        store.addAll(entries);
    }
    std::size_t openInRisk() { return risk.picture({1000000, "руб."}, nullptr).now.total.trades; }

    AccountRisk risk{store, env};
    ClosedResults results{store};
    JournalTags tags{store};
};

TEST_F(JournalSnapshotTest, EveryWindowCountsTheOneReadOfTheJournal) {
    window.open();
    const std::uint64_t read = store.snapshot().version();
    EXPECT_EQ(openInRisk(), 1u);
    EXPECT_EQ(results.of(JournalFilter{}), (std::vector<double>{2, -1}));
    EXPECT_EQ(tags.list(), (Lines{"пробой", "тренд"}));
    // The account's entries are the journal's own, not a copy of them.
    EXPECT_EQ(&risk.journalEntries(), &store.snapshot().entries());
    EXPECT_EQ(store.snapshot().version(), read) << "the journal was read again";
}

TEST_F(JournalSnapshotTest, WhatTheJournalWindowWritesEveryoneSeesWithoutAReread) {
    window.open();
    EXPECT_EQ(tags.list(), (Lines{"пробой", "тренд"}));
    const std::uint64_t read = store.snapshot().version();
    const std::vector<JournalEntry>* entries = &store.snapshot().entries();

    user.chooseRow(window, window.entriesGrid, 0); // the plan in the market
    user.paste(window.tagsEdit, "отскок");
    user.click(window, window.tagsButton);
    EXPECT_EQ(window.statusLine.text(), "Теги сделки записаны: отскок.");

    EXPECT_EQ(tags.list(), (Lines{"отскок", "пробой", "тренд"}));
    EXPECT_EQ(window.entriesGrid.cellText(0, 0), "10.03.2026 12:00");
    EXPECT_EQ(&store.snapshot().entries(), entries);
    EXPECT_EQ(store.snapshot().version(), read + 1) << "the journal was read again";
}

TEST_F(JournalSnapshotTest, AnotherProgramsWriteIsReadOnceForAll) {
    window.open();
    EXPECT_EQ(openInRisk(), 1u);
    {
        JournalStore other(folder.path());
        JournalEntry e = plannedTrade("2026-03-12 09:00:00");
        e.state = EntryState::Open;
        e.tags = "гэп";
        other.add(e);
    }
    EXPECT_EQ(openInRisk(), 2u);
    const std::uint64_t read = store.snapshot().version();
    EXPECT_EQ(tags.list(), (Lines{"гэп", "пробой", "тренд"}));
    window.hide();
    window.open();
    EXPECT_EQ(window.entriesGrid.rowCount(), 4);
    EXPECT_EQ(window.entriesGrid.cellText(0, 0), "12.03.2026 09:00");
    EXPECT_EQ(store.snapshot().version(), read) << "the journal was read again";
}

} // namespace
} // namespace pelorix
