#include "volatility/excursion.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

std::optional<Excursion> excursion(std::span<const Candle> held, PositionSide side, Real entry,
                                   Real plannedStop) {
    const Real oneR = std::fabs(entry - plannedStop);
    if (held.empty() || !(oneR > 0)) return std::nullopt;
    Real lowest = held.front().low;
    Real highest = held.front().high;
    for (const Candle& c : held) {
        lowest = std::min<Real>(lowest, c.low);
        highest = std::max<Real>(highest, c.high);
    }
    const bool isLong = side == PositionSide::Long;
    Excursion e;
    e.worstPrice = isLong ? lowest : highest;
    e.bestPrice = isLong ? highest : lowest;
    const Real against = isLong ? entry - lowest : highest - entry;
    const Real favour = isLong ? highest - entry : entry - lowest;
    e.maeR = -std::max<Real>(0, against) / oneR;
    e.mfeR = std::max<Real>(0, favour) / oneR;
    if (e.maeR == 0) e.maeR = 0; // never a negative zero in a column
    return e;
}

} // namespace pelorix
