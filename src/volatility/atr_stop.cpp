/*
 * Turns ATR figures into levels. atrStop measures k·ATR from the entry and hands the level to
 * levelOnStep, which counts whole steps and writes the price in decimal. chandelierLevel works on
 * the last candles and returns a plain Real.
 */
#include "volatility/atr_stop.h"

#include "exchange/exchange_decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelorix {

std::optional<std::string> levelOnStep(Real level, PositionSide side, std::string_view step) {
    const auto plain = positiveDecimal(step);
    if (!plain || !std::isfinite(level)) return std::nullopt;
    // Counts grid steps in the level: 95.37 over a step of 0.01 is about 9537.
    const Real steps = level / parseNumber(*plain, '.');
    // k·ATR is a binary figure: a level of 95 over a step of 0,01 may come out 9499,9999999…
    // steps, which is a whole 9500 the trader would type, not one step further away.
    Real whole = std::round(steps);
    // Only a count off a whole number by more than a billionth of it is moved away from the entry.
    // For example, 9537.6 goes to 9537 (95.37) for a long and to 9538 for a short.
    if (std::fabs(steps - whole) > 1e-9L * std::max<Real>(1, std::fabs(whole)))
        whole = side == PositionSide::Long ? std::floor(steps) : std::ceil(steps);
    // Fewer than one step means a level at or below zero, and more than int holds cannot be passed
    // on, so neither gives a level.
    if (whole < 1 || whole > std::numeric_limits<int>::max()) return std::nullopt;
    return decimalMoved("0", *plain, static_cast<int>(whole));
}

std::optional<std::string> atrStop(Real entry, PositionSide side, Real k, Real atr,
                                   std::string_view step) {
    if (!(k > 0) || !(atr > 0)) return std::nullopt;
    const Real distance = k * atr;
    return levelOnStep(side == PositionSide::Long ? entry - distance : entry + distance, side,
                       step);
}

std::optional<Real> chandelierLevel(std::span<const Candle> candles, int days, Real m, Real atr,
                                    PositionSide side) {
    // The window is the last `days` candles of the span, so the newest are taken to be at its end.
    if (days < 1 || candles.size() < static_cast<std::size_t>(days)) return std::nullopt;
    const auto last = candles.last(static_cast<std::size_t>(days));
    if (side == PositionSide::Long) {
        Real highest = last.front().high;
        for (const Candle& c : last)
            highest = std::max<Real>(highest, c.high);
        return highest - m * atr;
    }
    Real lowest = last.front().low;
    for (const Candle& c : last)
        lowest = std::min<Real>(lowest, c.low);
    return lowest + m * atr;
}

} // namespace pelorix
