/*
 * Converts a market tab to the one-digit code stored in files, and back.
 */
#include "settings/default_tab.h"

namespace pelorix {

std::optional<MarketTab> marketTabOfCode(std::string_view code) {
    if (code == "1") return MarketTab::Stocks;
    if (code == "2") return MarketTab::Futures;
    if (code == "3") return MarketTab::Forex;
    return std::nullopt;
}

std::string codeOf(MarketTab market) {
    // The tab's index plus one, so index 0 is written as "1".
    return std::to_string(tabIndexOf(market) + 1);
}

} // namespace pelorix
