// A table whose columns no saved mapping fits goes to the window that asks for the mapping, a
// MetaTrader account without a server clock to the question of it; any other failure of the
// check, or no one to ask, is shown as its message.
#include "statements/server_clock.h"
#include "statements/statement_import_job.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

TEST(StatementImportJob, AskForTheMappingOfATableItCannotRead) {
    testing::TempFolder folder;
    JournalStore store(folder.path());
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> asked;
    const MappingAsk ask = [&](const std::filesystem::path& file,
                               const std::vector<std::string>& titles) {
        asked.emplace_back(file, titles);
    };
    const auto file = folder.file("deals.csv");
    const ImportJob job = statementImportJob(store, file, {}, ask, {});
    const std::vector<std::string> titles{"Дата", "Цена"};
    EXPECT_TRUE(job.failed(std::make_exception_ptr(MappingNeeded(titles))));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, file);
    EXPECT_EQ(asked[0].second, titles);
    EXPECT_FALSE(job.failed(std::make_exception_ptr(AppError("Файл повреждён"))));

    const ImportJob unasked = statementImportJob(store, file, {}, {}, {});
    EXPECT_FALSE(unasked.failed(std::make_exception_ptr(MappingNeeded(titles))));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(unasked.failed(std::make_exception_ptr(ServerClockNeeded("888"))));
}

TEST(StatementImportJob, AskForTheServerClockOfAMetaTraderAccountNotYetKnown) {
    testing::TempFolder folder;
    JournalStore store(folder.path());
    std::vector<std::pair<std::filesystem::path, std::string>> asked;
    const auto file = folder.file("report.html");
    const ImportJob job = statementImportJob(
        store, file, {}, {}, {}, [&](const std::filesystem::path& f, const std::string& account) {
            asked.emplace_back(f, account);
        });
    EXPECT_TRUE(job.failed(std::make_exception_ptr(ServerClockNeeded("888"))));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, file);
    EXPECT_EQ(asked[0].second, "888");
    EXPECT_FALSE(job.failed(std::make_exception_ptr(MappingNeeded({"Дата"}))));
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace pelorix
