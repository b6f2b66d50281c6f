// libFuzzer target: the exchange's candles answers. Any bytes are either refused as a whole with
// a message, or candles each with positive prices, open and close within low and high, whole
// times in order; their true ranges and ATR by both methods are finite and not negative.
#include "base/app_error.h"
#include "volatility/atr.h"
#include "volatility/candles.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<pelorix::Candle> candles;
    try {
        candles = pelorix::readCandles(bytes);
    } catch (const pelorix::AppError& e) {
        check(!e.message().empty(), "a refusal says why");
        return 0;
    }
    for (std::size_t i = 0; i < candles.size(); ++i) {
        const pelorix::Candle& c = candles[i];
        check(c.low > 0 && std::isfinite(c.high), "prices are positive figures");
        check(c.low <= c.open && c.low <= c.close, "the low is the lowest");
        check(c.high >= c.open && c.high >= c.close, "the high is the highest");
        check(c.begin.size() == 19 && c.end.size() == 19 && c.begin <= c.end, "times are whole");
        check(i == 0 || candles[i - 1].begin < c.begin, "candles are in order");
    }
    for (const pelorix::Real range : pelorix::trueRanges(candles))
        check(range >= 0 && std::isfinite(range), "a true range is a distance");
    for (const auto method : {pelorix::AtrMethod::Wilder, pelorix::AtrMethod::Simple}) {
        const pelorix::Atr atr = pelorix::averageTrueRange(
            candles, method, 2, candles.empty() ? 1 : candles.back().close);
        check(!atr.enough ||
                  (atr.value >= atr.measured && atr.measured >= 0 && std::isfinite(atr.value)),
              "an ATR is a distance, never below its floor");
    }
    return 0;
}
