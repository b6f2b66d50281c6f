#pragma once

#include <optional>
#include <string>

namespace pelorix {

// The market of the main window's selected tab; the tab strip's index is the enum's value.
enum class MarketTab { Stocks = 0, Futures = 1, Forex = 2 };

// Tabs 0, 1 and 2; any other index names no market.
std::optional<MarketTab> marketTabOf(int tabIndex);

// The market as the trader reads it: the main window's tab caption, the journal's word.
std::string marketName(MarketTab market);
// The same in the language the windows speak, for what is only shown (the journal's files keep
// the Russian word).
std::string shownMarketName(MarketTab market);
// The account's currency as the general settings name it, shown beside the money fields; the
// shipped one, the rouble, in the windows' language (the settings file keeps its word).
std::string shownCurrency(const std::string& unit);

constexpr int tabIndexOf(MarketTab market) {
    return static_cast<int>(market);
}

} // namespace pelorix
