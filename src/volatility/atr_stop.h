#pragma once

#include "base/numbers.h"
#include "calc/trade_ticket.h"
#include "volatility/candles.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelorix {

// A stop level put on the exchange's price grid, moved away from the trade: down to the step
// for a long (the stop sits below), up for a short. Rounding toward the entry would make the
// stop tighter than the volatility says. The level is summed in decimal as n × step, so a step
// of 0,01 gives 95.37, never 95.37000000000001; written as the exchange writes figures ("95.37",
// "131870"). None when the step is no positive decimal or the level is not above zero.
std::optional<std::string> levelOnStep(Real level, PositionSide side, std::string_view step);

// The stop by ATR: entry − k·ATR for a long, entry + k·ATR for a short, on the grid away from
// the entry. None for a k or an ATR not above zero, or a long stop at or below zero.
std::optional<std::string> atrStop(Real entry, PositionSide side, Real k, Real atr,
                                   std::string_view step);

// The chandelier level that trails an open trade: the highest high of the last `days` candles
// less m·ATR for a long, the lowest low plus m·ATR for a short. None when there are fewer
// candles than `days`.
std::optional<Real> chandelierLevel(std::span<const Candle> candles, int days, Real m, Real atr,
                                    PositionSide side);

} // namespace pelorix
