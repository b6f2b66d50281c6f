#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelorix {

// Many sequences of the same trade, risking a fixed fraction of the current capital each time:
// a win multiplies the capital by 1 + risk·R, a loss by 1 − risk.
struct SimulationInputs {
    double riskFraction = 0.02; // of the current capital, 0 < risk < 1
    double rewardToRisk = 2;    // R, above 0
    double winRate = 0.5;       // 0 to 1
    int trades = 100;           // per sequence, 1 to 10000
    int sequences = 10000;
    std::uint64_t seed = 1;
};

// The percentiles the fan chart draws, in this order.
constexpr std::array<int, 5> kFanPercentiles{5, 25, 50, 75, 95};

constexpr int kFanSteps = 200;

// Capital is given as a multiple of the starting capital; probabilities as fractions.
struct SimulationResult {
    double finalP5 = 0;
    double finalMedian = 0;
    double finalP95 = 0;
    double drawdown20 = 0;    // share of sequences that fell at least 20 % from a peak
    double drawdown50 = 0;    // at least 50 %
    double endBelowStart = 0; // ended below the starting capital
    // The capital at the percentiles of kFanPercentiles after a number of trades: every trade
    // from 0 to the last, or, beyond kFanSteps trades, that many evenly spread.
    struct FanStep {
        int trade = 0;
        std::array<double, kFanPercentiles.size()> capital{};
    };
    std::vector<FanStep> fan;
};

// Pure and repeatable: the same inputs, seed included, give the same result bit for bit.
// A percentile is the nearest rank: the p-th of n sorted values is the ⌈p·n/100⌉-th.
SimulationResult simulateDrawdowns(const SimulationInputs& in);

// The trader's own record in place of a typed win rate: each trade of a sequence is one of his
// closed trades' results in R, drawn at random, every one equally likely and put back after the
// draw. A result of r R moves the capital by 1 + risk·r; a loss beyond the whole capital leaves
// nothing, and nothing stays nothing.
struct ResamplingInputs {
    double riskFraction = 0.02; // of the current capital, 0 < risk < 1
    std::vector<double> resultsR;
    int trades = 100; // per sequence, 1 to 10000
    int sequences = 10000;
    std::uint64_t seed = 1;
};

// Fewer closed trades than this say too little of the trader's edge to draw sequences from.
inline constexpr std::size_t kFewestRecordTrades = 20;

// Pure and repeatable like simulateDrawdowns, and independent of the order of the record. A
// record of wins of R and as many losses of 1R draws exactly the sequences simulateDrawdowns
// draws for a win rate of one half and a reward to risk of R. `resultsR` holds at least one.
SimulationResult resampleRecord(const ResamplingInputs& in);

} // namespace pelorix
