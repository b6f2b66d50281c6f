// libFuzzer target: the HTML statements (QUIK's report, MetaTrader 5's report, MetaTrader 4's
// statement) from their bytes: decoding, the HTML parser's tables and the readers. Whatever is
// read is refused as a whole with a message or holds only fills a pairing can take; every row of
// every table has the line it begins on.
#include "base/app_error.h"
#include "formats/html_tables.h"
#include "statements/statement_readers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void checkRead(const pelorix::StatementRead& read) {
    for (const pelorix::BrokerFill& f : read.fills) {
        check(f.quantity > 0 && std::isfinite(f.quantity), "a fill's quantity is positive");
        check(std::isfinite(f.price) && std::isfinite(f.fees) && std::isfinite(f.swap),
              "a fill's figures are finite");
        check(f.time.size() == 19 && f.time[4] == '-' && f.time[10] == ' ', "a fill's moment");
        check(!f.tradeNumber.empty() && !f.instrument.empty(), "a fill's number and instrument");
        check(f.line > 0, "a fill's line");
    }
    for (const pelorix::StatementRefusal& r : read.refused)
        check(r.line > 0 && !describe(r.cause).empty(), "a refusal's line and cause");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const pelorix::HtmlTable& table : pelorix::htmlTables(bytes))
            for (const pelorix::TableRow& row : table)
                check(row.line > 0, "a row's line");
        checkRead(pelorix::readHtmlStatement(bytes));
    } catch (const pelorix::AppError&) {
    }
    return 0;
}
