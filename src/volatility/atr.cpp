#include "volatility/atr.h"

#include "base/app_error.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

std::vector<Real> trueRanges(std::span<const Candle> candles) {
    std::vector<Real> ranges;
    if (candles.size() < 2) return ranges;
    ranges.reserve(candles.size() - 1);
    for (std::size_t i = 1; i < candles.size(); ++i) {
        const Real high = candles[i].high;
        const Real low = candles[i].low;
        const Real previous = candles[i - 1].close;
        ranges.push_back(
            std::max({high - low, std::fabs(high - previous), std::fabs(low - previous)}));
    }
    return ranges;
}

Atr averageTrueRange(std::span<const Candle> candles, AtrMethod method, int period, Real price) {
    if (period < 1) throw AppError("Период ATR должен быть не меньше 1");
    Atr atr{method, period, candles.size()};
    const auto n = static_cast<std::size_t>(period);
    if (candles.size() < n + 1) return atr;
    atr.enough = true;
    const std::vector<Real> ranges = trueRanges(candles);
    const auto mean = [n](auto from) {
        Real sum = 0;
        for (auto i = from; i != from + static_cast<std::ptrdiff_t>(n); ++i)
            sum += *i;
        return sum / static_cast<Real>(n);
    };
    if (method == AtrMethod::Simple) {
        atr.measured = mean(ranges.end() - static_cast<std::ptrdiff_t>(n));
    } else {
        atr.measured = mean(ranges.begin());
        for (std::size_t i = n; i < ranges.size(); ++i)
            atr.measured =
                (atr.measured * static_cast<Real>(n - 1) + ranges[i]) / static_cast<Real>(n);
    }
    const Real floor = price * kAtrFloorShare;
    atr.floored = atr.measured < floor;
    atr.value = atr.floored ? floor : atr.measured;
    return atr;
}

std::string atrText(const Atr& atr, char sep) {
    const std::string name = "ATR " + std::to_string(atr.period);
    if (!atr.enough)
        return "Для " + name + " нужно свечей: " + std::to_string(atr.period + 1) +
               ", есть: " + std::to_string(atr.candles);
    const char* method = atr.method == AtrMethod::Wilder ? "Уайлдер" : "простая";
    std::string text = name + " (" + method + "): " + twoDecimals(atr.value, sep) + " руб.";
    if (atr.floored)
        text += " — поднят до " + formatNumber(kAtrFloorShare * 100, sep) + " % цены (по свечам " +
                twoDecimals(atr.measured, sep) + ")";
    return text;
}

} // namespace pelorix
