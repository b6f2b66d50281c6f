#pragma once

#include "base/market_tab.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The default market as "type.txt" stores it: "1" Stocks, "2" Futures, "3" Forex. Any other
// text names no market.
std::optional<MarketTab> marketTabOfCode(std::string_view code);
std::string codeOf(MarketTab market);

} // namespace pelorix
