/*
 * Maps the main window's tab index to its market and names each market: marketName gives the fixed
 * word the journal keeps, shownMarketName passes the same word through say for the windows, and
 * shownCurrency translates only a trailing rouble word of the settings' currency.
 */
#include "base/market_tab.h"

#include "base/say.h"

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

std::string marketName(MarketTab market) {
    switch (market) {
    case MarketTab::Stocks:
        return "Акции";
    case MarketTab::Futures:
        return "Фьючерсы";
    case MarketTab::Forex:
        return "Forex";
    }
    return {};
}

std::string shownMarketName(MarketTab market) {
    switch (market) {
    case MarketTab::Stocks:
        return say("Market", "Акции");
    case MarketTab::Futures:
        return say("Market", "Фьючерсы");
    case MarketTab::Forex:
        return say("Market", "Forex");
    }
    return {};
}

std::string shownCurrency(const std::string& unit) {
    static constexpr std::string_view kRouble = SAY_NOOP("MainWindow", "руб.");
    // A unit not ending in the rouble word is returned unchanged; otherwise only that suffix is
    // swapped for its translation.
    if (!unit.ends_with(kRouble)) return unit;
    return unit.substr(0, unit.size() - kRouble.size()) + say("MainWindow", kRouble.data());
}

} // namespace pelorix
