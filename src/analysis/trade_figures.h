#pragma once

#include "calc/sized_trade.h"

#include <array>
#include <optional>

namespace pelorix {

// What one sized position means for the trader: is the reward worth the risk, how often must
// such a trade win, what it earns on average, what the costs take, and where its prices lie.
// Money is in the trade's currency, costs included; prices are unrounded.
struct PositionFigures {
    Real riskMoney = 0;                   // loss at the stop
    Real yieldMoney = 0;                  // gain at the target (blended over several targets)
    std::optional<Real> rewardToRisk;     // yield ÷ risk; none without a risk
    std::optional<Real> breakEvenWinRate; // percent; none when the trade cannot pay
    Real expectancyMoney = 0;             // per trade, at the win rate asked
    Real expectancyPercent = 0;           // the same in percent of the capital
    Real entryCost = 0;                   // commission at entry, or the Forex spread
    Real exitCostAtStop = 0;
    Real exitCostAtTarget = 0;
    std::optional<Real> costsShareOfRisk;       // entry and stop-exit costs, percent of the risk
    std::optional<Real> breakEvenPrice;         // the exit at which the result after costs is 0
    std::array<std::optional<Real>, 3> rPrices; // the exits that gain 1, 2 and 3 times the risk
};

// The figures of `position` of `trade` with `yieldMoney` as its gain at the target (the
// position's own, or the blend of several targets) and `exitCostAtTarget` as the commission of
// leaving there, at a win rate of `winRatePercent`.
PositionFigures figuresOf(const SizedTrade& trade, const SizedPosition& position, Real yieldMoney,
                          Real exitCostAtTarget, Real winRatePercent);

// The break-even win rate plus ten points, at most 100: the rate the window assumes until the
// user types one. Without a break-even rate, 50.
Real defaultWinRate(const std::optional<Real>& breakEvenWinRate);

} // namespace pelorix
