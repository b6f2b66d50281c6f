// Times the drawdown simulation of the trade analysis window at its default size: 10,000
// sequences of 100 trades. The window runs it on every change of its inputs, so it has to stay
// well under the time a keystroke may take (goal: 30 ms on the developers' machine). The same
// for the simulation drawn from a journal of 200 closed trades.
#include "analysis/drawdown_simulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The median, best and worst of `runs` timings of `simulate(seed)`.
template <class Simulate> void timeRuns(const char* what, int runs, Simulate simulate) {
    std::vector<double> ms;
    double checksum = 0;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const auto result = simulate(static_cast<std::uint64_t>(i + 1));
        const auto end = std::chrono::steady_clock::now();
        checksum += result.finalMedian;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s, 10000 sequences x 100 trades, %d runs: median %.2f ms, best %.2f ms, "
                "worst %.2f ms (checksum %.6f)\n",
                what, runs, ms[ms.size() / 2], ms.front(), ms.back(), checksum);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    pelorix::SimulationInputs in;
    in.riskFraction = 0.02;
    in.rewardToRisk = 2.7;
    in.winRate = 0.37;
    timeRuns("drawdown simulation", runs, [&](std::uint64_t seed) {
        in.seed = seed;
        return pelorix::simulateDrawdowns(in);
    });
    pelorix::ResamplingInputs record;
    for (int i = 0; i < 200; ++i)
        record.resultsR.push_back(i % 3 == 0 ? 2.7 - i / 100.0 : -1 + i / 400.0);
    timeRuns("resampling of 200 results", runs, [&](std::uint64_t seed) {
        record.seed = seed;
        return pelorix::resampleRecord(record);
    });
    return 0;
}
