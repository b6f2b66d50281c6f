// A damaged journal is found, named and, if the trader agrees, set aside for a new one; the
// damaged file is never deleted nor written.
#include "journal/journal_store.h"
#include "journal_on_the_side.h"
#include "journal_test_entries.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::onTheSide;
using testing::plannedTrade;
using testing::TempFolder;

// One way a journal file gets damaged, applied after makeJournal, together with the phrase the
// question must contain.
struct Damage {
    const char* name;
    std::function<void(const TempFolder&)> apply;
    const char* reason; // what the question says is wrong
};

// A journal of two plans, then damaged as a year of use damages files.
void makeJournal(const TempFolder& folder) {
    // The store goes out of scope at the end, so the file is closed before any damage is applied
    // to it.
    JournalStore store(folder.path());
    for (const char* at : {"2026-03-02 10:00:00", "2026-03-03 10:00:00"}) {
        JournalEntry e = plannedTrade(at);
        store.add(e);
    }
}

// Overwrites count bytes starting at from with value. It stops at the end of the string, so a
// short file is never grown.
std::string withBytes(std::string bytes, std::size_t from, std::size_t count, char value) {
    for (std::size_t i = from; i < from + count && i < bytes.size(); ++i)
        bytes[i] = value;
    return bytes;
}

const Damage kDamages[] = {
    {"not a database", [](const TempFolder& f) { f.writeBytes("journal.db", "дата;рынок\r\n"); },
     "не является журналом сделок"},
    {"zeroed header",
     [](const TempFolder& f) {
         // Zeroes the first 100 bytes, the SQLite file header. The rest of the data stays, but the
         // file no longer reads as a database.
         f.writeBytes("journal.db", withBytes(f.readBytes("journal.db"), 0, 100, '\0'));
     },
     "не является журналом сделок"},
    {"table gone", [](const TempFolder& f) { onTheSide(f, "DROP TABLE entries"); },
     "нет таблицы «entries»"},
    {"column gone",
     [](const TempFolder& f) { onTheSide(f, "ALTER TABLE entries DROP COLUMN note"); },
     "нет столбца «note»"},
};

// store is built from folder.path() before the body runs. The tests expect the damage to be met
// only on its first use, after the body has damaged the file.
class JournalDamageTest : public ::testing::TestWithParam<Damage> {
protected:
    JournalDamageTest() {
        makeJournal(folder);
        GetParam().apply(folder);
        damagedBytes = folder.readBytes("journal.db");
        // Records each question and returns answer as it stands at the time of the call, so a test
        // can set answer beforehand.
        store.setDamageQuestion([this](const std::string& question) {
            questions.push_back(question);
            return answer;
        });
    }
    TempFolder folder;
    JournalStore store{folder.path()};
    std::string damagedBytes;
    std::vector<std::string> questions;
    bool answer = true;
};

TEST_P(JournalDamageTest, SetAsideTheWorkGoesOnInANewJournal) {
    JournalEntry plan = plannedTrade("2026-03-04 10:00:00");
    // The first use meets the damage and asks once. The question names the file, the reason and
    // where the copy goes.
    store.add(plan);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(folder.file("journal.db").string()), std::string::npos);
    EXPECT_NE(questions[0].find(GetParam().reason), std::string::npos) << questions[0];
    EXPECT_NE(questions[0].find("journal-damaged.db"), std::string::npos);
    EXPECT_EQ(folder.readBytes("journal-damaged.db"), damagedBytes);
    // Only the new plan is there; the two earlier plans went with the damaged copy.
    const std::vector<JournalEntry> now = store.entries();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].savedAt, "2026-03-04 10:00:00");
    EXPECT_EQ(questions.size(), 1u) << "asked once";
}

TEST_P(JournalDamageTest, KeptTheJournalStaysClosedAndUntouched) {
    answer = false;
    // Declining makes entries() throw Declined.
    EXPECT_THROW(store.entries(), Declined); // the question said it all
    JournalEntry plan = plannedTrade("2026-03-04 10:00:00");
    const std::string closed = testing::errorOf([&] { store.add(plan); });
    // rfind at position 0 checks only that the error begins with this sentence.
    EXPECT_EQ(closed.rfind("Журнал сделок закрыт: файл '" + folder.file("journal.db").string() +
                               "' повреждён.",
                           0),
              0u)
        << closed;
    // The refusal is kept: later calls fail without asking again.
    EXPECT_EQ(questions.size(), 1u) << "asked once in a run";
    EXPECT_EQ(folder.readBytes("journal.db"), damagedBytes);
    EXPECT_FALSE(std::filesystem::exists(folder.file("journal-damaged.db")));
}

INSTANTIATE_TEST_SUITE_P(Damages, JournalDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& instance) {
                             // Spaces in each name become underscores, because test names may not
                             // hold spaces.
                             std::string name = instance.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(JournalDamage, AnEarlierDamagedCopyIsKept) {
    TempFolder folder;
    // A copy set aside earlier must survive; the new copy gets -2 added to the name instead.
    folder.writeBytes("journal-damaged.db", "the first one");
    folder.writeBytes("journal.db", "not a database at all");
    JournalStore store(folder.path());
    store.setDamageQuestion([](const std::string&) { return true; });
    // Once the damaged file is set aside, the new journal starts empty.
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(folder.readBytes("journal-damaged.db"), "the first one");
    EXPECT_EQ(folder.readBytes("journal-damaged-2.db"), "not a database at all");
}

} // namespace
} // namespace pelorix
