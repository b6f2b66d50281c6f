#pragma once

#include "exchange/exchange_instrument.h"
#include "exchange/listing_fault.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The exchange's list of securities as its information server sends it: {"securities":
// {"columns": [...], "data": [[...], ...]}, "marketdata": {...}, ...}. Values are found by their
// column's name, never by place, so a server that adds or moves columns is still read right.

// The columns each market's rows are read from, asked for by name.
inline constexpr const char* kFuturesColumns =
    "SECID,SHORTNAME,SECNAME,DECIMALS,MINSTEP,STEPPRICE,INITIALMARGIN,LOTVOLUME,LASTTRADEDATE,"
    "IMTIME,PREVSETTLEPRICE,PREVPRICE,HIGHLIMIT,LOWLIMIT,BUYSELLFEE";
inline constexpr const char* kSharesColumns =
    "SECID,SHORTNAME,SECNAME,DECIMALS,LOTSIZE,MINSTEP,PREVPRICE";

// A row whose ticker is readable but one of whose figures is not: the instrument keeps what was
// stored for it.
struct OddRow {
    std::string ticker;
    ListingFault fault;
};

struct SecuritiesBlock {
    std::vector<ExchangeInstrument> instruments;
    std::vector<OddRow> odd;
    std::size_t rows = 0; // the rows the answer held
};

// The answer's instruments of `market`, each figure checked. An answer the program cannot trust
// as a whole (not JSON, no such table, a column missing, a row that is no row or has no ticker)
// throws ListingRefused naming what was wrong; a row with a figure null or not a positive number
// is an odd row.
SecuritiesBlock readSecurities(std::string_view body, ExchangeMarket market);

// Whether `ticker` is written as the exchange writes its codes: 1 to 20 Latin letters, digits,
// points, hyphens or underscores.
bool isTickerText(std::string_view ticker);

} // namespace pelorix
