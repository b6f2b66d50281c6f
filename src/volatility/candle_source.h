#pragma once

#include "base/market_tab.h"
#include "volatility/candles.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace pelorix {

// Which candles a figure needs: a ticker of the stock or futures market, the candle's length in
// minutes as the exchange names it (1, 10, 60; 24 a day), and the days from and till
// ("YYYY-MM-DD", both included).
struct CandleAsk {
    std::string ticker;
    MarketTab market = MarketTab::Stocks;
    int interval = 10;
    std::string from;
    std::string till;
    bool operator==(const CandleAsk&) const = default;
};

// What came back: the candles in order, or the one Russian line saying why there are none
// (`failure` not empty). Both stay the source's, looked at while `done` runs: a source holding
// candles already (stored, or a table) hands over a view of them, not a copy a trade.
struct CandleAnswer {
    std::span<const Candle> candles;
    std::string_view failure;
};

// Where candles come from: the exchange through a fetch, stored ones, a test's table. Asked one
// ask at a time; `done` is called once, from the windows' thread, after `fetch` returned or
// within it — never after cancel.
class CandleSource {
public:
    using Done = std::function<void(CandleAnswer)>;
    virtual ~CandleSource() = default;
    virtual void fetch(const CandleAsk& ask, Done done) = 0;
    virtual void cancel() = 0;
};

} // namespace pelorix
