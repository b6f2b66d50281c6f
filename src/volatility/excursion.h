#pragma once

#include "base/numbers.h"
#include "calc/trade_ticket.h"
#include "volatility/candles.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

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

// A trade whose entry and exit times are known to the second (on the exchange's clock, "YYYY-MM-DD
// HH:MM:SS"), as the broker's fills give them, and the prices it was entered and left at.
struct TimedTrade {
    PositionSide side = PositionSide::Long;
    Real entry = 0; // the plan's: R is counted from it to the planned stop
    Real plannedStop = 0;
    Real entered = 0; // the prices the trade was filled at, in and out
    Real exit = 0;
    std::string enteredAt;
    std::string exitedAt;
};

// When a trade made from the broker's fills was entered (its first opening fill) and left (its
// last closing fill), "YYYY-MM-DD HH:MM:SS" on the exchange's clock; by the trade's entry id.
struct HeldTimes {
    std::string entered;
    std::string exited;
    bool operator==(const HeldTimes&) const = default;
};
using HeldTimesById = std::unordered_map<std::int64_t, HeldTimes>;

// The excursion of a timed trade over the candles of its days (any candles: those outside the
// trade are passed over). Only prices the trade surely lived through count: the whole range of
// a candle wholly within the trade; of the candle the trade was entered in only its close,
// since its high and low may have come before the entry (the price moved from the entry to that
// close after it); of the candle it was left in only its open; and the entry and exit prices
// themselves. A finer candle tells more: this can only understate a move inside those two
// candles, never report one the trade did not see. None without a candle in the trade's time or
// without a 1R.
std::optional<Excursion> excursion(std::span<const Candle> candles, const TimedTrade& trade);

} // namespace pelorix
