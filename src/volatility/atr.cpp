/*
 * Computes the true ranges of a run of candles, then the ATR from them, either by Wilder's
 * smoothing or by a simple mean. A floor tied to the price can raise the result. averageTrueRange
 * fills an Atr record that atrText turns into one line. atrFigure keeps two significant digits for
 * figures under one.
 */
#include "volatility/atr.h"

#include "base/app_error.h"
#include "base/say.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

std::vector<Real> trueRanges(std::span<const Candle> candles) {
    std::vector<Real> ranges;
    // There is no previous close without a second candle; n candles give n − 1 ranges.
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
    if (period < 1) throw AppError(say("Atr", "Период ATR должен быть не меньше 1"));
    Atr atr{method, period, candles.size()};
    const auto n = static_cast<std::size_t>(period);
    // period + 1 candles give exactly `period` ranges, the least either method needs. With fewer,
    // the record keeps enough false and value 0.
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
        // With period 3 and ranges 2, 4, 6, 8 this gives (4 + 6 + 8) ÷ 3 = 6.
        atr.measured = mean(ranges.end() - static_cast<std::ptrdiff_t>(n));
    } else {
        atr.measured = mean(ranges.begin());
        // The same ranges by Wilder start at (2 + 4 + 6) ÷ 3 = 4, then (4 × 2 + 8) ÷ 3 ≈ 5.33.
        for (std::size_t i = n; i < ranges.size(); ++i)
            atr.measured =
                (atr.measured * static_cast<Real>(n - 1) + ranges[i]) / static_cast<Real>(n);
    }
    // The floor is 0.5 % of the price: at a price of 200 it is 1, so a measured 0.6 becomes 1 and
    // is flagged.
    const Real floor = price * kAtrFloorShare;
    atr.floored = atr.measured < floor;
    atr.value = atr.floored ? floor : atr.measured;
    return atr;
}

namespace {

// Rubles to hundredths as the windows show money; an ATR under a ruble (a share priced in
// kopecks) keeps two significant digits, so that 0,00044 never reads as 0,00.
std::string atrFigure(Real value, char sep) {
    if (!(value > 0) || value >= 1) return twoDecimals(value, sep);
    // For 0.00044, log10 is about −3.36 and its floor is −4, so 5 decimals give 0,00044.
    int decimals = 1 - static_cast<int>(std::floor(std::log10(value)));
    // 0,0999 is 0,10 to two digits, not 0,100.
    if (std::round(value * std::pow(10.0L, decimals)) >= 100) --decimals;
    if (decimals <= 2) return twoDecimals(value, sep);
    const Real scale = std::pow(10.0L, decimals);
    std::string text = formatNumber(std::round(value * scale) / scale, sep);
    // Pads the text to exactly `decimals` digits after the separator, adding the separator if the
    // text has none.
    if (text.find(sep) == std::string::npos) text += sep;
    const auto shown = static_cast<int>(text.size() - text.find(sep) - 1);
    return text + std::string(static_cast<std::size_t>(std::max(0, decimals - shown)), '0');
}

} // namespace

std::string atrText(const Atr& atr, char sep, std::string_view unit) {
    const std::string name = "ATR " + std::to_string(atr.period);
    if (!atr.enough)
        return fill(say("Atr", "Для %1 нужно свечей: %2, есть: %3"),
                    {name, std::to_string(atr.period + 1), std::to_string(atr.candles)});
    const std::string method =
        atr.method == AtrMethod::Wilder ? say("Atr", "Уайлдер") : say("Atr", "простая");
    std::string text =
        name + " (" + method + "): " + atrFigure(atr.value, sep) + " " + std::string(unit);
    if (atr.floored)
        text += fill(say("Atr", " — поднят до %1 % цены (по свечам %2)"),
                     {formatNumber(kAtrFloorShare * 100, sep), atrFigure(atr.measured, sep)});
    return text;
}

} // namespace pelorix
