#include "base/app_error.h"
#include "formats/statement_file_fault.h"
#include "formats/statement_formats.h"
#include "statements/statement_fixture.h"

#include <QLibrary>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The module of statement readers as the program loads it from its folder on the first import:
// it must read what the readers linked into this test read, throw the program's own error type
// across the module's edge, and say its messages through the catalogue the program hands it.
namespace pelorix::testing {
namespace {

const StatementFormats* shippedModule(const Catalogue& programSays) {
    QLibrary module(QStringLiteral(PELORIX_PROGRAM_DIR "/modules/pelorix_statements.so"));
    const auto entry =
        reinterpret_cast<StatementFormatsEntry>(module.resolve(kStatementFormatsEntry));
    return entry ? entry(programSays) : nullptr;
}

using Lines = std::vector<std::pair<int, std::vector<std::string>>>;

Lines linesOf(const std::vector<TableRow>& rows) {
    Lines lines;
    for (const TableRow& row : rows)
        lines.emplace_back(row.line, row.cells);
    return lines;
}

std::string errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const AppError& e) {
        return e.message();
    }
    return "no error";
}

TEST(StatementFormatsModule, ReadsWhatTheLinkedReadersRead) {
    const StatementFormats* module = shippedModule({});
    ASSERT_NE(module, nullptr) << "no entry in " PELORIX_PROGRAM_DIR "/modules";

    for (const char* name : {"mt5_deals_ru.xlsx", "tbank_report.xlsx"}) {
        const std::string bytes = test::statementFixture(name);
        const auto loaded = module->openXlsxWorkbook(bytes);
        const auto linked = openXlsxWorkbook(bytes);
        ASSERT_EQ(loaded->sheetCount(), linked->sheetCount()) << name;
        for (std::size_t i = 0; i < linked->sheetCount(); ++i)
            EXPECT_EQ(linesOf(loaded->sheetRows(i)), linesOf(linked->sheetRows(i))) << name;
    }
    for (const char* name : {"mt5_report_ru.html", "quik_three_fees.html"}) {
        const std::string bytes = test::statementFixture(name);
        const auto loaded = module->htmlTables(bytes);
        const auto linked = htmlTables(bytes);
        ASSERT_EQ(loaded.size(), linked.size()) << name;
        for (std::size_t i = 0; i < linked.size(); ++i)
            EXPECT_EQ(linesOf(loaded[i]), linesOf(linked[i])) << name;
    }
}

// Every sheet of the workbook read, as the statement readers go through them.
void readAllSheets(Workbook& book) {
    for (std::size_t i = 0; i < book.sheetCount(); ++i)
        book.sheetRows(i);
}

TEST(StatementFormatsModule, RefusesThroughTheProgramsCatalogue) {
    const Catalogue marked = [](const char*, const char* russian) {
        return "<" + std::string(russian) + ">";
    };
    const StatementFormats* module = shippedModule(marked);
    ASSERT_NE(module, nullptr);
    // What the readers linked here say through the same catalogue.
    const auto linkedSays = [&](const std::function<void()>& read) {
        useCatalogue(marked);
        std::string said = errorOf(read);
        useCatalogue({});
        return said;
    };

    for (const char* name : {"xlsx_truncated.xlsx", "xlsx_long_sheet.xlsx"}) {
        const std::string bytes = test::statementFixture(name);
        const std::string linked = linkedSays([&] { readAllSheets(*openXlsxWorkbook(bytes)); });
        ASSERT_EQ(linked.front(), '<') << name << ": " << linked;
        EXPECT_EQ(errorOf([&] { readAllSheets(*module->openXlsxWorkbook(bytes)); }), linked)
            << name;
    }
    const std::string tooLarge(kMaxHtmlBytes + 1, ' ');
    const std::string linked = linkedSays([&] { htmlTables(tooLarge); });
    ASSERT_EQ(linked.front(), '<') << linked;
    EXPECT_EQ(errorOf([&] { module->htmlTables(tooLarge); }), linked);
    shippedModule({});
}

// The module's refusal is caught here as the type it was thrown as, its code with it: the
// program asks the code, never the words.
TEST(StatementFormatsModule, ItsRefusalsCrossWithTheirCodes) {
    using Code = StatementFileFault::Code;
    const StatementFormats* module = shippedModule({});
    ASSERT_NE(module, nullptr);
    const auto codeOf = [](const std::function<void()>& read) -> std::optional<Code> {
        try {
            read();
        } catch (const StatementFileRefused& e) {
            return e.fault().code;
        }
        return std::nullopt;
    };
    for (const auto& [name, code] : {std::pair{"xlsx_truncated.xlsx", Code::XlsxDamaged},
                                     std::pair{"xlsx_long_sheet.xlsx", Code::XlsxTooLong}}) {
        const std::string bytes = test::statementFixture(name);
        EXPECT_EQ(codeOf([&] { readAllSheets(*module->openXlsxWorkbook(bytes)); }), code) << name;
    }
    EXPECT_EQ(codeOf([&] { module->htmlTables(std::string(kMaxHtmlBytes + 1, ' ')); }),
              Code::HtmlTooLarge);
}

} // namespace
} // namespace pelorix::testing
