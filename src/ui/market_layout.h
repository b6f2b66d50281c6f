#pragma once

#include "base/controls.h"
#include "base/market_tab.h"

#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// What one market shows of the controls the three markets share: each control's visibility on
// Stocks, Futures and Forex, and the captions and units that a market writes. A caption that a
// market leaves alone is nothing; the unit of the settlement currency is written "{unit}".
struct MarketLayout {
    struct Shown {
        Control* control;
        bool stocks, futures, forex;
    };
    struct Caption {
        TextControl* control;
        std::optional<std::string> stocks, futures, forex;
    };
    std::vector<Shown> shown;
    std::vector<Caption> captions;

    // Shows exactly the market's own controls and writes its captions, with `unit` in place of
    // "{unit}".
    void apply(MarketTab market, const std::string& unit) const;
};

} // namespace pelorix
