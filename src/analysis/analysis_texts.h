#pragma once

#include "analysis/drawdown_simulation.h"
#include "analysis/figure_text.h"
#include "analysis/trade_figures.h"
#include "base/drawing.h"
#include "calc/target_leg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The texts of the trade analysis window, in the program's words.
namespace analysis_texts {

extern const char* const kEmpty;
extern const char* const kStale;
extern const char* const kNoOptimal;
extern const char* const kWinRateRange;
extern const char* const kTradesRange;
extern const char* const kSeedRange;
extern const char* const kRiskRange;
extern const char* const kNoReward;
extern const char* const kNoPosition;

extern const char* const kProposedSize;
extern const char* const kTicketSize;
// The trader's risk and capital hold not one share, contract or lot step.
std::string nothingFits(const SizedTrade& trade);
// What a position of `size` exceeds: the accepted risk, the capital, the margin it allows.
std::string beyondLimits(const SizedTrade& trade, Real size, const FigureText& text);

// A size as the analysis names it on the trade's market: "200 акций", "3 контр.", "лот 10000".
std::string sizeText(const SizedTrade& trade, Real size, const FigureText& text);

// The line naming the calculation the analysis rests on, on the market of that name.
std::string tradeLine(const SizedTrade& trade, const std::string& marketName,
                      const FigureText& text);
// A position's figures, one a line; `winRate` none when the typed rate is refused.
std::string positionText(const SizedTrade& trade, const SizedPosition& position,
                         const PositionFigures& figures, const std::optional<Real>& winRate,
                         const FigureText& text);
// What the trader should look at again: each of the stop and the targets (`legs`, or the
// calculation's one target when empty) that lies out of scale, one a line; empty when none does.
std::string scaleWarning(const SizedTrade& trade, const std::vector<TargetLeg>& legs,
                         const FigureText& text);
// The simulation's summary for a capital of `capital`.
std::string simulationText(const SimulationResult& result, int trades, Real capital,
                           const FigureText& text);
// The journal's filter (`filter` in words, empty for none) lets through `count` closed trades
// with a result in R, too few to draw from.
std::string recordTooShort(std::size_t count, const std::string& filter, const FigureText& text);
// What a simulation drawn from the record rests on: the risk per trade, how many trades and
// chosen by which filter of the journal, their average in R.
std::string recordNote(Real riskPercent, const std::vector<double>& resultsR,
                       const std::string& filter, const FigureText& text);
// The fan chart: the capital at the 5/25/50/75/95 percentiles over the trades (x: trade
// number, y: money), with the starting capital dashed.
Drawing fanChart(const SimulationResult& result, Real capital, const FigureText& text);

} // namespace analysis_texts

} // namespace pelorix
