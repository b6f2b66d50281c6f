#pragma once

#include "base/numbers.h"
#include "calc/trade_ticket.h"
#include "volatility/candles.h"

#include <optional>
#include <span>

namespace pelorix {

// How far a trade went against the trader and for him while he held it, from the candles of
// that time: the worst and best price, and each as R of the plan's 1R (the distance from the
// entry to the planned stop). MAE is at most 0 (−0,8 R: four fifths of the way to the stop),
// MFE at least 0; a price that never went against the entry leaves MAE at 0.
struct Excursion {
    Real worstPrice = 0;
    Real bestPrice = 0;
    Real maeR = 0;
    Real mfeR = 0;
};

// None when there are no candles, or the plan's stop is on the entry (no 1R to measure in).
// The candles at the entry and exit span some time outside the trade; their whole range counts,
// as it must when finer candles are not to be had.
std::optional<Excursion> excursion(std::span<const Candle> held, PositionSide side, Real entry,
                                   Real plannedStop);

} // namespace pelorix
