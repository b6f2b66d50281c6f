#include "base/market_tab.h"

namespace pelorix {

std::optional<MarketTab> marketTabOf(int tabIndex) {
    switch (tabIndex) {
    case 0:
        return MarketTab::Stocks;
    case 1:
        return MarketTab::Futures;
    case 2:
        return MarketTab::Forex;
    default:
        return std::nullopt;
    }
}

} // namespace pelorix
