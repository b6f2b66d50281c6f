#pragma once

#include "base/market_tab.h"
#include "volatility/candles.h"

#include <functional>
#include <string>
#include <vector>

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
// (`failure` not empty).
struct CandleAnswer {
    std::vector<Candle> candles;
    std::string failure;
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
