// libFuzzer target: the XLSX statements (the T-Bank report, the MetaTrader 5 report). Bytes that
// begin as a ZIP go through the whole reader, workbook and all; any other bytes are taken as a
// sheet already unpacked — rows on lines, cells between tabs — and read by both sheet readers,
// so that the search reaches their rules without first having to build a ZIP. Whatever is read
// is refused as a whole with a message or holds only fills that a pairing can take.
#include "base/app_error.h"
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
        check(r.line > 0 && !r.cause.empty(), "a refusal's line and cause");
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
        tryRead([&] { return pelorix::readXlsxStatement(bytes); });
        return 0;
    }
    const std::vector<pelorix::TableRow> rows = rowsOf(bytes);
    tryRead([&] { return pelorix::readTBankReport(rows); });
    tryRead([&] { return pelorix::readMt5Deals(rows); });
    return 0;
}
