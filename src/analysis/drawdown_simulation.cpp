#include "analysis/drawdown_simulation.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

namespace {

// SplitMix64: small, fast and the same on every machine, unlike the standard distributions.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

// The capital after `wins` wins and `losses` losses does not depend on their order, so the
// percentiles over the sequences at each trade follow from how many sequences had each number
// of wins by then.
struct WinCounts {
    int trades;
    std::vector<int> count; // (fan step, wins) → sequences

    int& at(int step, int wins) {
        return count[static_cast<std::size_t>(step) * static_cast<std::size_t>(trades + 1) +
                     static_cast<std::size_t>(wins)];
    }
};

double percentileOf(WinCounts& counts, int step, int trade, int sequences, int percentile,
                    double up, double down) {
    const int rank = static_cast<int>(std::ceil(percentile * static_cast<double>(sequences) / 100));
    // The capital grows with the number of wins when a win outweighs a loss, else it shrinks.
    const bool growing = up >= down;
    int seen = 0;
    for (int i = 0; i <= trade; ++i) {
        const int wins = growing ? i : trade - i;
        seen += counts.at(step, wins);
        if (seen >= rank) return std::pow(up, wins) * std::pow(down, trade - wins);
    }
    return std::pow(up, trade);
}

// The trades the fan shows: for each step its trade, and for each trade its step or -1.
struct FanSchedule {
    std::vector<int> tradeOf;
    std::vector<int> stepOf;
    int steps() const { return static_cast<int>(tradeOf.size()) - 1; }
};

FanSchedule fanSchedule(int trades) {
    const int steps = std::min(trades, kFanSteps);
    FanSchedule schedule{std::vector<int>(static_cast<std::size_t>(steps + 1)),
                         std::vector<int>(static_cast<std::size_t>(trades + 1), -1)};
    for (int i = 0; i <= steps; ++i) {
        const int trade = static_cast<int>(static_cast<long long>(i) * trades / steps);
        schedule.tradeOf[static_cast<std::size_t>(i)] = trade;
        schedule.stepOf[static_cast<std::size_t>(trade)] = i;
    }
    return schedule;
}

// How many sequences fell 20 % and 50 % from a peak, and how many ended below the start.
struct Falls {
    int fell20 = 0;
    int fell50 = 0;
    int below = 0;
};

// Plays every sequence, counting its wins at each step of the fan into `counts`.
Falls playSequences(const SimulationInputs& in, double up, double down, const FanSchedule& schedule,
                    WinCounts& counts) {
    const bool alwaysWins = in.winRate >= 1;
    const std::uint64_t threshold =
        alwaysWins ? ~0ULL : static_cast<std::uint64_t>(std::ldexp(in.winRate, 64));
    Generator generator(in.seed);
    Falls falls;
    for (int s = 0; s < in.sequences; ++s) {
        double capital = 1, peak = 1, deepest = 1; // deepest: lowest capital ÷ peak so far
        int wins = 0;
        counts.at(0, 0) += 1;
        for (int t = 1; t <= in.trades; ++t) {
            if (alwaysWins || generator.next() < threshold) {
                capital *= up;
                ++wins;
                if (capital > peak) peak = capital;
            } else {
                capital *= down;
                const double fall = capital / peak;
                if (fall < deepest) deepest = fall;
            }
            if (const int step = schedule.stepOf[static_cast<std::size_t>(t)]; step >= 0)
                counts.at(step, wins) += 1;
        }
        falls.fell20 += deepest <= 0.8;
        falls.fell50 += deepest <= 0.5;
        falls.below += capital < 1;
    }
    return falls;
}

} // namespace

SimulationResult simulateDrawdowns(const SimulationInputs& in) {
    const double up = 1 + in.riskFraction * in.rewardToRisk;
    const double down = 1 - in.riskFraction;
    const FanSchedule schedule = fanSchedule(in.trades);
    const int steps = schedule.steps();
    WinCounts counts{in.trades, std::vector<int>(static_cast<std::size_t>(steps + 1) *
                                                 static_cast<std::size_t>(in.trades + 1))};
    const Falls falls = playSequences(in, up, down, schedule, counts);

    SimulationResult result;
    const double n = in.sequences;
    result.drawdown20 = falls.fell20 / n;
    result.drawdown50 = falls.fell50 / n;
    result.endBelowStart = falls.below / n;
    for (int i = 0; i <= steps; ++i) {
        SimulationResult::FanStep step{schedule.tradeOf[static_cast<std::size_t>(i)], {}};
        for (std::size_t p = 0; p < kFanPercentiles.size(); ++p)
            step.capital[p] =
                percentileOf(counts, i, step.trade, in.sequences, kFanPercentiles[p], up, down);
        result.fan.push_back(step);
    }
    const auto& last = result.fan.back().capital;
    result.finalP5 = last[0];
    result.finalMedian = last[2];
    result.finalP95 = last[4];
    return result;
}

} // namespace pelorix
