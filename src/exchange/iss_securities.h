#pragma once

#include "exchange/exchange_instrument.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The exchange's list of securities, one block of it, as its information server sends it:
// {"securities": {"columns": [...], "data": [[...], ...]}}. Values are found by their column's
// name, never by place, so a server that adds or moves columns is still read right.

// The columns each market's rows are read from.
inline constexpr const char* kFuturesColumns =
    "SECID,SHORTNAME,DECIMALS,MINSTEP,STEPPRICE,INITIALMARGIN,LOTVOLUME,LASTTRADEDATE";
inline constexpr const char* kSharesColumns = "SECID,SHORTNAME,DECIMALS,LOTSIZE,MINSTEP,PREVPRICE";

struct SecuritiesBlock {
    std::vector<ExchangeInstrument> instruments;
    std::size_t rows = 0; // the rows the block held: a full block means another may follow
};

// The block's instruments of `market`, each figure checked. Anything the program cannot trust
// (not JSON, no such table, a column missing, a figure null or not a positive number, a ticker
// that is no ticker) throws AppError with one Russian sentence naming what was wrong.
SecuritiesBlock readSecurities(std::string_view body, ExchangeMarket market);

// Whether `ticker` is written as the exchange writes its codes: 1 to 20 Latin letters, digits,
// points, hyphens or underscores.
bool isTickerText(std::string_view ticker);

} // namespace pelorix
