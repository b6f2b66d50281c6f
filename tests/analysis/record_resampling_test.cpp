// The drawdown simulation drawn from the trader's own closed trades: exact where every draw is
// known, the same draws as the typed win rate where the record is one, and the shares of the
// record's own distribution where it is not.
#include "analysis/drawdown_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pelorix {
namespace {

std::vector<double> repeated(std::vector<std::pair<double, int>> counts) {
    std::vector<double> out;
    for (auto [r, n] : counts)
        out.insert(out.end(), static_cast<std::size_t>(n), r);
    return out;
}

TEST(RecordResampling, ARecordOfOneResultGivesOneExactCurve) {
    ResamplingInputs in;
    in.riskFraction = 0.02;
    in.resultsR = repeated({{1, 25}});
    in.trades = 50;
    const SimulationResult r = resampleRecord(in);
    ASSERT_EQ(r.fan.size(), 51u);
    double expected = 1;
    for (const auto& step : r.fan) {
        for (double capital : step.capital)
            EXPECT_EQ(capital, expected) << "after trade " << step.trade;
        expected *= 1.02;
    }
    EXPECT_DOUBLE_EQ(r.finalMedian, std::pow(1.02, 50));
    EXPECT_EQ(r.drawdown20, 0);
    EXPECT_EQ(r.drawdown50, 0);
    EXPECT_EQ(r.endBelowStart, 0);

    // A gap far through the stop takes more than the capital: nothing is left, not a debt.
    in.resultsR = repeated({{-60, 20}});
    const SimulationResult ruin = resampleRecord(in);
    EXPECT_EQ(ruin.fan[1].capital, (std::array<double, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(ruin.finalP95, 0);
    EXPECT_EQ(ruin.drawdown50, 1);
    EXPECT_EQ(ruin.endBelowStart, 1);
}

// A result no double can multiply twice (a typo of the record) still ranks the capitals, the
// largest of which are beyond any figure.
TEST(RecordResampling, CapitalsBeyondAnyFigureStillRank) {
    ResamplingInputs in;
    in.resultsR = repeated({{1e306, 10}, {-1, 10}});
    in.trades = 4;
    in.sequences = 1000;
    const SimulationResult r = resampleRecord(in);
    EXPECT_EQ(r.fan[4].capital[0], std::pow(0.98, 4));
    EXPECT_TRUE(std::isinf(r.finalP95));
    for (const auto& step : r.fan)
        EXPECT_TRUE(std::is_sorted(step.capital.begin(), step.capital.end()));
}

// Ten wins of 2R and ten losses of 1R, in any order, are the typed simulation at 50 % and 2R.
TEST(RecordResampling, HalfWinsDrawTheSequencesOfTheTypedWinRate) {
    ResamplingInputs in;
    in.riskFraction = 0.03;
    in.resultsR = repeated({{-1, 4}, {2, 3}, {-1, 6}, {2, 7}});
    in.seed = 7;
    SimulationInputs typed;
    typed.riskFraction = 0.03;
    typed.rewardToRisk = 2;
    typed.winRate = 0.5;
    typed.seed = 7;
    const SimulationResult drawn = resampleRecord(in);
    const SimulationResult expected = simulateDrawdowns(typed);
    EXPECT_EQ(drawn.drawdown20, expected.drawdown20);
    EXPECT_EQ(drawn.drawdown50, expected.drawdown50);
    EXPECT_EQ(drawn.endBelowStart, expected.endBelowStart);
    ASSERT_EQ(drawn.fan.size(), expected.fan.size());
    for (std::size_t i = 0; i < drawn.fan.size(); ++i)
        for (std::size_t p = 0; p < kFanPercentiles.size(); ++p)
            EXPECT_NEAR(drawn.fan[i].capital[p], expected.fan[i].capital[p],
                        1e-12 * expected.fan[i].capital[p])
                << "trade " << drawn.fan[i].trade << ", percentile " << kFanPercentiles[p];
}

TEST(RecordResampling, TheSeedRepeatsTheResultWhateverTheRecordsOrder) {
    ResamplingInputs in;
    in.resultsR = {2.5, -1, -1, 0.4, -0.3, 3,  -1,  -1.2, 1,   0,
                   -1,  2,  -1, 5,   -0.5, -1, 1.5, -1,   0.8, -1};
    in.seed = 42;
    const SimulationResult a = resampleRecord(in);
    std::reverse(in.resultsR.begin(), in.resultsR.end());
    const SimulationResult b = resampleRecord(in);
    EXPECT_EQ(a.drawdown20, b.drawdown20);
    for (std::size_t i = 0; i < a.fan.size(); ++i)
        EXPECT_EQ(a.fan[i].capital, b.fan[i].capital);
    in.seed = 43;
    const SimulationResult other = resampleRecord(in);
    EXPECT_NE(other.fan[50].capital, a.fan[50].capital);
    for (const auto& step : a.fan)
        EXPECT_TRUE(std::is_sorted(step.capital.begin(), step.capital.end()));
}

// A record of +2R, 0R and −1R in equal shares: the final capital after 100 trades depends only on
// how many of each were drawn, so its distribution is the multinomial one, worked out exactly here.
TEST(RecordResampling, FiguresFollowTheRecordsDistribution) {
    const double risk = 0.02, up = 1 + 2 * risk, down = 1 - risk;
    const int trades = 100;
    std::vector<std::pair<double, double>> outcomes; // (capital, probability)
    std::vector<double> logFactorial(trades + 1, 0);
    for (int i = 1; i <= trades; ++i)
        logFactorial[i] = logFactorial[i - 1] + std::log(i);
    double pBelow = 0;
    for (int wins = 0; wins <= trades; ++wins)
        for (int losses = 0; wins + losses <= trades; ++losses) {
            const int flat = trades - wins - losses;
            const double p =
                std::exp(logFactorial[trades] - logFactorial[wins] - logFactorial[losses] -
                         logFactorial[flat] - trades * std::log(3.0));
            const double capital = std::pow(up, wins) * std::pow(down, losses);
            outcomes.push_back({capital, p});
            if (capital < 1) pBelow += p;
        }
    std::sort(outcomes.begin(), outcomes.end());
    const auto quantile = [&](double q) {
        double seen = 0;
        for (auto [capital, p] : outcomes)
            if ((seen += p) >= q) return capital;
        return outcomes.back().first;
    };

    ResamplingInputs in;
    in.riskFraction = risk;
    in.resultsR = repeated({{2, 7}, {0, 7}, {-1, 7}});
    in.trades = trades;
    const SimulationResult r = resampleRecord(in);
    // 10,000 sequences: a share is within about 0,005 of its probability, a percentile within
    // a couple of points of its own.
    EXPECT_NEAR(r.endBelowStart, pBelow, 0.02);
    EXPECT_GE(r.finalP5, quantile(0.03));
    EXPECT_LE(r.finalP5, quantile(0.07));
    EXPECT_GE(r.finalMedian, quantile(0.47));
    EXPECT_LE(r.finalMedian, quantile(0.53));
    EXPECT_GE(r.finalP95, quantile(0.93));
    EXPECT_LE(r.finalP95, quantile(0.97));
}

} // namespace
} // namespace pelorix
