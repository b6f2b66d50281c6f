// A journal of another version than this program's: named with both versions in one box, with
// the offer to set it aside, and copied at most once for its version however often it is tried.
#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::plannedTrade;
using testing::TempFolder;

std::size_t backups(const TempFolder& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        count += entry.path().filename().string().find("backup") != std::string::npos;
    return count;
}

void makeJournal(const TempFolder& folder) {
    JournalStore store(folder.path());
    JournalEntry e = plannedTrade("2026-03-02 10:00:00");
    store.add(e);
}

const std::string kExpected =
    ", эта программа ведёт журнал версии " + std::to_string(JournalStore::kSchemaVersion);

struct OtherVersion {
    const char* what;
    int marked;
    std::string named; // how the box names the file
};

class JournalOfAnotherVersion : public ::testing::TestWithParam<OtherVersion> {};

TEST_P(JournalOfAnotherVersion, IsNamedWithBothVersionsAndMaySetAside) {
    TempFolder folder;
    makeJournal(folder);
    onTheSide(folder, "PRAGMA user_version = " + std::to_string(GetParam().marked));
    const std::string bytes = folder.readBytes("journal.db");

    // Declined: left as it is, and no later action of the run tries it (or copies it) again.
    JournalStore kept(folder.path());
    std::vector<std::string> questions;
    kept.setDamageQuestion([&](const std::string& q) {
        questions.push_back(q);
        return false;
    });
    const std::string said = "Журнал не открыт: файл '" + folder.file("journal.db").string() +
                             "' " + GetParam().named + " (журнал версии " +
                             std::to_string(GetParam().marked) + kExpected + ")";
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_EQ(testing::errorOf([&] { kept.entries(); }), said + "; он оставлен как есть");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], said + ".\r\rОтложить этот файл под именем journal-damaged.db (он не "
                                   "будет удалён) и начать новый, пустой журнал? Отмена — журнал "
                                   "останется закрытым до перезапуска программы.");
    EXPECT_EQ(folder.readBytes("journal.db"), bytes);
    EXPECT_LE(backups(folder), 1u);

    // Accepted: the file kept whole under the damaged name, the work goes on in a new journal.
    JournalStore store(folder.path());
    store.setDamageQuestion([](const std::string&) { return true; });
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(folder.readBytes("journal-damaged.db"), bytes);
    JournalEntry e = plannedTrade("2026-03-03 10:00:00");
    store.add(e);
    EXPECT_EQ(JournalStore(folder.path()).entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, JournalOfAnotherVersion,
    ::testing::Values(OtherVersion{"newer", JournalStore::kSchemaVersion + 1,
                                   "записан более новой версией программы"},
                      OtherVersion{"far newer", 1000, "записан более новой версией программы"},
                      OtherVersion{"negative", -1, "записан неизвестной программой"},
                      // Marked older than it is: the upgrade's steps do not fit its tables.
                      OtherVersion{"marked older", 3, "помечен старой версией, но устроен иначе"}),
    [](const auto& instance) {
        std::string name = instance.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Every run that meets the same old journal and cannot upgrade it leaves the one copy.
TEST(JournalOfAnotherVersion, OneCopyPerVersionNeverOnePerTry) {
    TempFolder folder;
    makeJournal(folder);
    onTheSide(folder, "PRAGMA user_version = 3");
    for (int run = 0; run < 4; ++run) {
        JournalStore store(folder.path());
        EXPECT_NE(testing::errorOf([&] { store.entries(); }), "");
    }
    EXPECT_EQ(backups(folder), 1u);
    EXPECT_EQ(folder.readBytes("journal-v3-backup.db"), folder.readBytes("journal.db"));
}

// A named pipe where the journal should be is no journal: never opened (its first read would
// wait for ever), offered to be set aside, and kept.
TEST(JournalOfAnotherVersion, APipeInItsPlaceIsNoJournalAndNeverHangs) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("journal.db").c_str(), 0644), 0);
    JournalStore store(folder.path());
    std::vector<std::string> questions;
    store.setDamageQuestion([&](const std::string& q) {
        questions.push_back(q);
        return true;
    });
    EXPECT_TRUE(store.entries().empty());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("не является журналом сделок"), std::string::npos) << questions[0];
    EXPECT_TRUE(std::filesystem::is_fifo(folder.file("journal-damaged.db")));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.file("journal.db")));
}

} // namespace
} // namespace pelorix
