// libFuzzer target: a broker's table read through a mapping of the trader's (CSV, TSV, any
// encoding). The mapping is made from the file's own titles, each field to the next title, so
// that every field's rules meet the bytes. Any bytes are refused as a whole with a message, or
// read into fills a pairing can take and refused lines with their place and cause.
#include "base/app_error.h"
#include "statements/mapped_fields.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> titles;
    try {
        titles = pelorix::tableTitles(bytes);
    } catch (const pelorix::AppError&) {
        return 0;
    }
    if (titles.empty()) return 0;
    pelorix::ColumnMapping mapping{"fuzz", ';', pelorix::QuantityUnit::Lots, {}};
    std::size_t next = 0;
    for (const pelorix::MappedField& f : pelorix::kMappedFields)
        mapping.columns[std::string(f.code)] = titles[next++ % titles.size()];
    try {
        const pelorix::StatementRead read = pelorix::readMappedTable(bytes, mapping);
        for (const pelorix::BrokerFill& f : read.fills) {
            check(f.quantity > 0, "a fill's quantity is positive");
            check(f.time.size() == 19, "a fill's moment");
            check(!f.tradeNumber.empty() && !f.instrument.empty(), "a fill's number, instrument");
        }
        for (const pelorix::StatementRefusal& r : read.refused)
            check(r.line > 1 && !describe(r.cause).empty(), "a refusal's line and cause");
    } catch (const pelorix::AppError&) {
    }
    return 0;
}
