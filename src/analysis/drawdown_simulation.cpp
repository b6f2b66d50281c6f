#include "analysis/drawdown_simulation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace pelorix {

namespace {

// SplitMix64: small, fast and the same on every machine, unlike the standard distributions. Its
// k-th draw depends on the seed and k alone, so draws may also be taken in any order.
constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ULL;

std::uint64_t mixed(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The `k`-th draw (from 1) of the generator seeded with `seed`.
std::uint64_t drawAt(std::uint64_t seed, std::uint64_t k) {
    return mixed(seed + k * kGamma);
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() { return mixed(state_ += kGamma); }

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

// The falls as shares of the sequences.
SimulationResult shareOf(const Falls& falls, int sequences) {
    SimulationResult result;
    const double n = sequences;
    result.drawdown20 = falls.fell20 / n;
    result.drawdown50 = falls.fell50 / n;
    result.endBelowStart = falls.below / n;
    return result;
}

// The capital after the last trade, read off the fan.
SimulationResult withFinals(SimulationResult result) {
    const auto& last = result.fan.back().capital;
    result.finalP5 = last[0];
    result.finalMedian = last[2];
    result.finalP95 = last[4];
    return result;
}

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

using Percentiles = std::array<double, kFanPercentiles.size()>;
using Ranks = std::array<std::ptrdiff_t, kFanPercentiles.size()>;

// Where each percentile of kFanPercentiles stands among `n` sorted values, from 0.
Ranks ranksAmong(std::ptrdiff_t n) {
    Ranks at{};
    for (std::size_t p = 0; p < at.size(); ++p)
        at[p] = std::max<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::ceil(
                                             kFanPercentiles[p] * static_cast<double>(n) / 100)) -
                                             1,
                                         0);
    return at;
}

// The percentiles among [first, last) by selection, which reorders them.
Percentiles selectedPercentiles(double* first, double* last, const Ranks& at) {
    const std::ptrdiff_t n = last - first;
    // The median first, then each quartile within its half and each tail within its quarter:
    // every capital is looked at about two and a half times.
    const auto select = [first](std::ptrdiff_t from, std::ptrdiff_t rank, std::ptrdiff_t to) {
        if (rank >= from && rank < to) std::nth_element(first + from, first + rank, first + to);
    };
    select(0, at[2], n);
    select(0, at[1], at[2]);
    select(0, at[0], at[1]);
    select(at[2] + 1, at[3], n);
    select(at[3] + 1, at[4], n);
    Percentiles out{};
    for (std::size_t p = 0; p < at.size(); ++p)
        out[p] = first[at[p]];
    return out;
}

// The capital at each percentile of kFanPercentiles among [first, last), which it may reorder.
// The capitals are counted into buckets of equal width between the lowest and the highest, and
// only the bucket holding a percentile is searched: a few plain passes over a fan step instead of
// selecting within it, which costs most of the time of the simulation otherwise.
Percentiles percentilesOf(double* first, double* last, std::vector<double>& scratch) {
    const Ranks at = ranksAmong(last - first);
    const auto [lowest, highest] = std::minmax_element(first, last);
    const double low = *lowest, high = *highest;
    if (!(high > low)) return Percentiles{low, low, low, low, low};
    constexpr int kBuckets = 1024;
    const double scale = kBuckets / (high - low);
    // Capitals beyond what a double spans evenly are rare enough to be selected among.
    if (!std::isfinite(high - low) || !std::isfinite(scale))
        return selectedPercentiles(first, last, at);
    // Never decreasing with the capital, so every capital of a bucket is at least every one of
    // the buckets before it.
    const auto bucketOf = [low, scale](double capital) {
        return std::min(static_cast<int>((capital - low) * scale), kBuckets - 1);
    };
    std::array<std::ptrdiff_t, kBuckets + 1> before{}; // capitals in the buckets before each
    for (const double* c = first; c != last; ++c)
        ++before[static_cast<std::size_t>(bucketOf(*c)) + 1];
    for (std::size_t b = 1; b <= kBuckets; ++b)
        before[b] += before[b - 1];
    Percentiles out{};
    for (std::size_t p = 0; p < at.size(); ++p) {
        const auto bucket = static_cast<int>(std::upper_bound(before.begin(), before.end(), at[p]) -
                                             before.begin() - 1);
        scratch.clear();
        for (const double* c = first; c != last; ++c)
            if (bucketOf(*c) == bucket) scratch.push_back(*c);
        const auto rank = at[p] - before[static_cast<std::size_t>(bucket)];
        std::nth_element(scratch.begin(), scratch.begin() + rank, scratch.end());
        out[p] = scratch[static_cast<std::size_t>(rank)];
    }
    return out;
}

// One of `count` indices, each as likely, from one draw: the draw's high bits pick it, so two
// indices split the draws exactly where a win rate of one half does.
std::size_t indexOf(std::uint64_t draw, std::size_t count) {
    return static_cast<std::size_t>((static_cast<unsigned __int128>(draw) * count) >> 64);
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

    SimulationResult result = shareOf(falls, in.sequences);
    for (int i = 0; i <= steps; ++i) {
        SimulationResult::FanStep step{schedule.tradeOf[static_cast<std::size_t>(i)], {}};
        for (std::size_t p = 0; p < kFanPercentiles.size(); ++p)
            step.capital[p] =
                percentileOf(counts, i, step.trade, in.sequences, kFanPercentiles[p], up, down);
        result.fan.push_back(step);
    }
    return withFinals(std::move(result));
}

SimulationResult resampleRecord(const ResamplingInputs& in) {
    // Largest first, so that the draws do not depend on the order the journal listed them in.
    std::vector<double> factors = in.resultsR;
    std::sort(factors.begin(), factors.end(), std::greater<>());
    for (double& f : factors)
        f = std::max(0.0, 1 + in.riskFraction * f);
    const FanSchedule schedule = fanSchedule(in.trades);
    const auto sequences = static_cast<std::size_t>(in.sequences);
    const auto trades = static_cast<std::uint64_t>(in.trades);
    // The capital of every sequence at every step of the fan, step by step. The sequences are
    // played a trade at a time side by side, each with the draws it would have played alone.
    std::vector<double> atStep(static_cast<std::size_t>(schedule.steps() + 1) * sequences);
    std::fill_n(atStep.begin(), sequences, 1.0);
    std::vector<double> capital(sequences, 1.0), peak(sequences, 1.0), deepest(sequences, 1.0);
    for (int t = 1; t <= in.trades; ++t) {
        for (std::size_t s = 0; s < sequences; ++s) {
            const std::uint64_t draw = drawAt(in.seed, s * trades + static_cast<std::uint64_t>(t));
            const double now = capital[s] * factors[indexOf(draw, factors.size())];
            capital[s] = now;
            peak[s] = std::max(peak[s], now);
            deepest[s] = std::min(deepest[s], now / peak[s]);
        }
        if (const int step = schedule.stepOf[static_cast<std::size_t>(t)]; step >= 0)
            std::copy(capital.begin(), capital.end(),
                      atStep.begin() + static_cast<std::ptrdiff_t>(step) *
                                           static_cast<std::ptrdiff_t>(sequences));
    }
    Falls falls;
    for (std::size_t s = 0; s < sequences; ++s) {
        falls.fell20 += deepest[s] <= 0.8;
        falls.fell50 += deepest[s] <= 0.5;
        falls.below += capital[s] < 1;
    }

    SimulationResult result = shareOf(falls, in.sequences);
    std::vector<double> scratch;
    for (int i = 0; i <= schedule.steps(); ++i) {
        double* first = atStep.data() + static_cast<std::size_t>(i) * sequences;
        result.fan.push_back({schedule.tradeOf[static_cast<std::size_t>(i)],
                              percentilesOf(first, first + sequences, scratch)});
    }
    return withFinals(std::move(result));
}

} // namespace pelorix
