/*
 * Measures how far a trade went against and for the trader in R. Each excursion overload gathers
 * the lowest and highest prices the trade saw, one over every given candle and one only over what
 * a timed trade surely lived through, and excursionOf turns those extremes into prices and R.
 */
#include "volatility/excursion.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

namespace {

// The excursion of a trade whose prices went from `lowest` to `highest` while it was held.
Excursion excursionOf(Real lowest, Real highest, PositionSide side, Real entry, Real oneR) {
    const bool isLong = side == PositionSide::Long;
    Excursion e;
    e.worstPrice = isLong ? lowest : highest;
    e.bestPrice = isLong ? highest : lowest;
    // Long, entry 100, stop 95 gives 1R of 5; low 96 and high 110 give maeR −4/5 = −0.8 and mfeR
    // 10/5 = 2. A lowest above the entry makes against negative, clamped to 0.
    const Real against = isLong ? entry - lowest : highest - entry;
    const Real favour = isLong ? highest - entry : entry - lowest;
    e.maeR = -std::max<Real>(0, against) / oneR;
    e.mfeR = std::max<Real>(0, favour) / oneR;
    // Negating a zero gives −0, which compares equal to 0; assigning 0 stores a positive zero.
    if (e.maeR == 0) e.maeR = 0; // never a negative zero in a column
    return e;
}

} // namespace

std::optional<Excursion> excursion(std::span<const Candle> held, PositionSide side, Real entry,
                                   Real plannedStop) {
    const Real oneR = std::fabs(entry - plannedStop);
    // !(oneR > 0) also refuses a NaN distance.
    if (held.empty() || !(oneR > 0)) return std::nullopt;
    Real lowest = held.front().low;
    Real highest = held.front().high;
    for (const Candle& c : held) {
        lowest = std::min<Real>(lowest, c.low);
        highest = std::max<Real>(highest, c.high);
    }
    return excursionOf(lowest, highest, side, entry, oneR);
}

std::optional<Excursion> excursion(std::span<const Candle> candles, const TimedTrade& t) {
    const Real oneR = std::fabs(t.entry - t.plannedStop);
    if (!(oneR > 0)) return std::nullopt;
    // Starting from the fill prices keeps the entry and exit inside the range even when the
    // candles cover the trade only in part.
    Real lowest = std::min(t.entered, t.exit);
    Real highest = std::max(t.entered, t.exit);
    const auto lived = [&](Real low, Real high) {
        lowest = std::min(lowest, low);
        highest = std::max(highest, high);
    };
    bool any = false;
    for (const Candle& c : candles) {
        if (c.end < t.enteredAt || c.begin > t.exitedAt) continue;
        any = true;
        // A candle's times are whole seconds, both ends included.
        const bool beganBefore = c.begin < t.enteredAt;
        const bool endedAfter = c.end > t.exitedAt;
        // A candle spanning both entry and exit adds no price, yet still sets any, so the fills
        // alone give the range.
        if (!beganBefore && !endedAfter)
            lived(c.low, c.high);
        else if (beganBefore && !endedAfter)
            lived(c.close, c.close);
        else if (!beganBefore)
            lived(c.open, c.open);
    }
    // Without one overlapping candle the fills alone are not taken as an excursion.
    if (!any) return std::nullopt;
    return excursionOf(lowest, highest, t.side, t.entry, oneR);
}

} // namespace pelorix
