// libFuzzer target: the XLSX statements (the T-Bank report, the MetaTrader 5 report). Bytes that
// begin as a ZIP go through the workbook, each of whose sheets holds rows numbered upwards within
// its caps, and then through the whole reader; any other bytes are taken as a sheet already
// unpacked — rows on lines, cells between tabs — and read by both sheet readers, so that the
// search reaches their rules without first having to build a ZIP. Whatever is read is refused as
// a whole with a message or holds only fills that a pairing can take.
#include "base/app_error.h"
#include "formats/xlsx_workbook.h"
#include "statements/sheet_statements.h"
#include "statements/statement_readers.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void checkRead(const pelorix::StatementRead& read) {
    for (const pelorix::BrokerFill& f : read.fills) {
        check(f.quantity > 0, "a fill's quantity is positive");
        check(f.time.size() == 19 && f.time[4] == '-' && f.time[10] == ' ', "a fill's moment");
        check(!f.tradeNumber.empty() && !f.instrument.empty(), "a fill's number and instrument");
        check(f.line > 0, "a fill's line");
    }
    for (const pelorix::StatementRefusal& r : read.refused)
        check(r.line > 0 && !describe(r.cause).empty(), "a refusal's line and cause");
}

std::vector<pelorix::TableRow> rowsOf(const std::string& text) {
    std::vector<pelorix::TableRow> rows;
    pelorix::TableRow row{1, {std::string()}};
    for (char c : text) {
        if (c == '\n') {
            rows.push_back(std::move(row));
            row = {static_cast<int>(rows.size()) + 1, {std::string()}};
        } else if (c == '\t')
            row.cells.emplace_back();
        else
            row.cells.back() += c;
    }
    rows.push_back(std::move(row));
    return rows;
}

void checkWorkbook(const std::string& bytes) {
    try {
        pelorix::XlsxWorkbook book(bytes);
        check(book.sheetCount() > 0, "a workbook has a sheet");
        for (std::size_t i = 0; i < book.sheetCount(); ++i) {
            int line = 0;
            for (const pelorix::TableRow& row : book.sheetRows(i)) {
                check(row.line > line && row.line <= static_cast<int>(pelorix::kSheetRowCap),
                      "rows go up");
                check(!row.cells.empty() && row.cells.size() <= 16384, "a row is within XFD");
                line = row.line;
            }
        }
    } catch (const pelorix::AppError& e) {
        check(!e.message().empty(), "a refusal says why");
    }
}

template <typename Read> void tryRead(Read read) {
    try {
        checkRead(read());
    } catch (const pelorix::AppError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.starts_with("PK")) {
        checkWorkbook(bytes);
        tryRead([&] { return pelorix::readXlsxStatement(bytes); });
        return 0;
    }
    const std::vector<pelorix::TableRow> rows = rowsOf(bytes);
    tryRead([&] { return pelorix::readTBankReport(rows); });
    tryRead([&] { return pelorix::readMt5Deals(rows); });
    return 0;
}
