// Times what the volatility figures cost once the candles are in memory (goals on the
// developers' machine): ATR(14) by Wilder's smoothing for 10,000 tickers from 28 daily candles
// each, 40 calendar days back (50 ms); MAE and MFE of 10,000 closed trades, each found among a
// ticker's 10-minute candles (200 ms).
#include "../timings.h"
#include "volatility/atr.h"
#include "volatility/candles.h"
#include "volatility/excursion.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using pelorix::Candle;

// "2026-MM-DD HH:MM:SS" for the minute `m` counted from the first of a month.
std::string timeAt(int m) {
    char text[64];
    std::snprintf(text, sizeof text, "2026-%02d-%02d %02d:%02d:00", 1 + m / (28 * 1440),
                  1 + m / 1440 % 28, m / 60 % 24, m % 60);
    return text;
}

// A random walk of `count` candles `minutes` long.
std::vector<Candle> walk(std::mt19937& random, int count, int minutes) {
    std::uniform_real_distribution<double> move(-0.02, 0.02);
    std::vector<Candle> candles;
    double price = 100;
    for (int i = 0; i < count; ++i) {
        const double open = price;
        price *= 1 + move(random);
        const double wick = std::abs(move(random)) * price;
        candles.push_back({open, price, std::max(open, price) + wick, std::min(open, price) - wick,
                           timeAt(i * minutes), timeAt(i * minutes + minutes - 1)});
    }
    return candles;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace pelorix;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    std::mt19937 random(37);

    std::vector<std::vector<Candle>> daily;
    for (int t = 0; t < 10000; ++t)
        daily.push_back(walk(random, 28, 1440));
    double sink = 0;
    pelorix::bench::reportTimings("ATR 14 (Wilder) of 10,000 tickers", runs, [&] {
        for (const auto& candles : daily)
            sink += static_cast<double>(
                averageTrueRange(candles, AtrMethod::Wilder, 14, candles.back().close).value);
    });

    // 1,000 tickers of 500 ten-minute candles; ten trades on each, held 20 to 200 candles.
    std::vector<std::vector<Candle>> tens;
    for (int t = 0; t < 1000; ++t)
        tens.push_back(walk(random, 500, 10));
    struct Trade {
        std::size_t ticker;
        std::string entry, exit;
        double price, stop;
    };
    std::vector<Trade> trades;
    std::uniform_int_distribution<int> at(0, 290), held(20, 200);
    for (int n = 0; n < 10000; ++n) {
        const auto ticker = static_cast<std::size_t>(n % 1000);
        const int first = at(random);
        const Candle& in = tens[ticker][static_cast<std::size_t>(first)];
        trades.push_back({ticker, timeAt(first * 10 + 3), timeAt((first + held(random)) * 10 + 7),
                          in.close, in.close * 0.97});
    }
    pelorix::bench::reportTimings("MAE and MFE of 10,000 trades", runs, [&] {
        for (const Trade& t : trades) {
            const auto e = excursion(candlesBetween(tens[t.ticker], t.entry, t.exit),
                                     PositionSide::Long, t.price, t.stop);
            sink += e ? static_cast<double>(e->maeR) : 0;
        }
    });
    return sink == 0.123 ? 1 : 0;
}
