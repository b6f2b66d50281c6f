#pragma once

#include "base/numbers.h"
#include "volatility/candles.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

enum class AtrMethod { Wilder, Simple };

// The true range of each candle after the first: the widest of high − low, |high − previous
// close| and |low − previous close|, so that a gap overnight counts as the day's move.
std::vector<Real> trueRanges(std::span<const Candle> candles);

// The floor under an ATR: a halted or limit-locked instrument barely moves, and a stop sized by
// its ATR would sit a hair from the entry with an absurd size.
inline constexpr Real kAtrFloorShare = 0.005L; // of the price

struct Atr {
    AtrMethod method = AtrMethod::Wilder;
    int period = 14;
    std::size_t candles = 0; // those the figure was asked from
    bool enough = false;     // period + 1 candles at least; otherwise there is no figure
    Real value = 0;          // the figure used, floored where `floored`
    Real measured = 0;       // the figure the candles give
    bool floored = false;    // measured was below kAtrFloorShare of the price
};

// ATR(period) of the candles by the method: Wilder's smoothing starts from the simple mean of the
// first `period` true ranges and then takes ATR = (previous ATR × (period − 1) + TR) ÷ period for
// each later one; the simple method is the mean of the last `period` true ranges. `price` (the
// price the ATR is set against: the entry, or the last close) sets the floor. A period below 1
// throws AppError.
Atr averageTrueRange(std::span<const Candle> candles, AtrMethod method, int period, Real price);

// The figure as the trader reads it, always named by its period and method: «ATR 14 (Уайлдер):
// 3,42 руб.», the floor marked; or the one line saying why there is none. A futures price is in
// points: its unit is "пункт.".
std::string atrText(const Atr& atr, char sep, std::string_view unit = "руб.");

} // namespace pelorix
