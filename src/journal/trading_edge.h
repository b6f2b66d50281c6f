#pragma once

#include "journal/journal_stats.h"

#include <cstddef>
#include <optional>
#include <string>

namespace pelorix {

// What the trader's own closed trades say of his edge, in R: how often he wins, how much a win
// and a loss bring on average, and the share of the capital the Kelly criterion would risk.
struct TradingEdge {
    std::size_t trades = 0;           // closed trades with a result in R
    std::size_t wins = 0;             // of them above 0R
    std::size_t losses = 0;           // of them below 0R
    std::optional<Real> winRate;      // wins ÷ trades, 0…1
    std::optional<Real> averageWinR;  // > 0
    std::optional<Real> averageLossR; // > 0, the size of the average loss
    std::optional<Real> payoff;       // average win ÷ average loss
    std::optional<Real> kelly;        // W − (1 − W) ÷ payoff; below 0 when there is no edge
};

// Below this many trades the figures are told as not yet reliable.
inline constexpr std::size_t kReliableTrades = 30;

// W − (1 − W) ÷ payoff.
Real kellyFraction(Real winRate, Real payoff);
TradingEdge edgeOf(const EntryRefs& closed);

// The edge in the journal window's words; `riskPercent`: the risk per trade the trader uses
// (his newest plan's), set beside the Kelly fraction.
std::string edgeText(const TradingEdge& edge, std::optional<Real> riskPercent, char sep);

} // namespace pelorix
