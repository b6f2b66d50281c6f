// A table whose columns no saved mapping fits goes to the window that asks for the mapping, a
// MetaTrader account without a server clock to the question of it; any other failure of the
// check, or no one to ask, is shown as its message.
#include "formats/html_tables.h"
#include "statements/server_clock.h"
#include "statements/statement_import_job.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <fstream>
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

// An HTML report past the cap is refused by the check with its size and the cap, before the
// parser sees it; the journal keeps what it had.
TEST(StatementImportJob, RefusesAnHtmlReportPastTheCapAndWritesNothing) {
    testing::TempFolder folder;
    JournalStore store(folder.path());
    const auto file = folder.file("report.html");
    {
        std::ofstream out(file, std::ios::binary);
        out << "<html><body><table>";
        const std::string row = "<tr><td>01.04.2024 10:00:00</td><td>1</td><td>SBER</td></tr>\n";
        for (std::size_t size = 0; size <= kMaxHtmlBytes; size += row.size())
            out << row;
    }
    const ImportJob job = statementImportJob(store, file, {}, {}, {});
    EXPECT_EQ(testing::errorOf([&] { (void)job.check(unwatched()); }),
              "Отчёт в HTML занимает 8 МБ, а читается не больше 7 МБ: выгрузите отчёт за меньший "
              "период");
    EXPECT_TRUE(store.fills().empty());
    EXPECT_TRUE(store.entries().empty());
}

} // namespace
} // namespace pelorix
