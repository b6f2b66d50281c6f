/*
 * Applies one market's layout. Each shared control's visibility comes from that market's column,
 * and each caption the market sets has "{unit}" replaced by the settlement currency's unit.
 */
#include "ui/market_layout.h"
#include "base/say.h"

namespace pelorix {

namespace {

template <typename T>
const T& pick(MarketTab market, const T& stocks, const T& futures, const T& forex) {
    switch (market) {
    case MarketTab::Stocks:
        return stocks;
    case MarketTab::Futures:
        return futures;
    case MarketTab::Forex:
        break;
    }
    // Forex, and any value not named in the switch, takes the Forex entry.
    return forex;
}

std::string withUnit(std::string caption, const std::string& unit) {
    static const std::string kUnit = "{unit}";
    // Only the first "{unit}" is replaced; a caption without one is written unchanged.
    if (const auto at = caption.find(kUnit); at != std::string::npos)
        caption.replace(at, kUnit.size(), unit);
    return caption;
}

} // namespace

void MarketLayout::apply(MarketTab market, const std::string& unit) const {
    for (const Shown& row : shown)
        row.control->setVisible(pick(market, row.stocks, row.futures, row.forex));
    for (const Caption& row : captions)
        if (const auto& caption = pick(market, row.stocks, row.futures, row.forex))
            row.control->setText(withUnit(*caption, unit));
}

} // namespace pelorix
