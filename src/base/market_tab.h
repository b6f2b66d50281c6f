#pragma once

#include <optional>
#include <string>

namespace pelorix {

// The market of the main window's selected tab; the tab strip's index is the enum's value.
enum class MarketTab { Stocks = 0, Futures = 1, Forex = 2 };

// Tabs 0, 1 and 2; any other index names no market.
std::optional<MarketTab> marketTabOf(int tabIndex);

// The market as the main window's tabs name it: the one place its Russian word is written.
std::string marketName(MarketTab market);

constexpr int tabIndexOf(MarketTab market) {
    return static_cast<int>(market);
}

} // namespace pelorix
