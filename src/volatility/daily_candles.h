#pragma once

#include "base/seams.h"
#include "volatility/candle_fetch.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pelorix {

// An ATR of 14 days wants 15 finished candles: 40 calendar days hold them with weekends and a
// week of holidays to spare.
inline constexpr int kDailyCandleDays = 40;

// The daily candles of the last kDailyCandleDays calendar days up to `today` ("YYYY-MM-DD").
CandleRequest dailyCandleRequest(std::string ticker, ExchangeMarket market,
                                 const std::string& today);

// The daily candles an ATR is worked from: those stored today when there are, so that a second
// ask the same day needs no network; else fetched from the exchange, today's candle left out
// while the day still trades (by the exchange's clock), and stored for the ticker in one write. A
// fetch that fails falls back on the candles stored on an earlier day (a start with no network),
// saying so in one line.
class DailyCandles {
public:
    struct Answer {
        std::vector<Candle> candles;
        // Empty when the candles are today's; else the one line of why they are not.
        std::string note;
    };
    using Done = std::function<void(Answer)>;

    DailyCandles(CandleFetch& fetch, std::filesystem::path folder, const Clock& clock);

    // `done` is called once, at once when today's candles are stored. Ignored while a fetch
    // runs. Throws AppError when the stored candles cannot be read.
    void ask(const std::string& ticker, ExchangeMarket market, Done done);
    bool running() const { return fetch_.running(); }
    void cancel() { fetch_.cancel(); }

private:
    CandleFetch& fetch_;
    std::filesystem::path folder_;
    const Clock& clock_;
};

} // namespace pelorix
