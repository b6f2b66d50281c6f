// Times the drawdown simulation of the trade analysis window at its default size: 10,000
// sequences of 100 trades. The window runs it on every change of its inputs, so it has to stay
// well under the time a keystroke may take (goal: 30 ms on the developers' machine).
#include "analysis/drawdown_simulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    pelorix::SimulationInputs in;
    in.riskFraction = 0.02;
    in.rewardToRisk = 2.7;
    in.winRate = 0.37;
    in.trades = 100;
    std::vector<double> ms;
    double checksum = 0;
    for (int i = 0; i < runs; ++i) {
        in.seed = static_cast<std::uint64_t>(i + 1);
        const auto start = std::chrono::steady_clock::now();
        const auto result = pelorix::simulateDrawdowns(in);
        const auto end = std::chrono::steady_clock::now();
        checksum += result.finalMedian;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("drawdown simulation, %d sequences x %d trades, %d runs: median %.2f ms, "
                "best %.2f ms, worst %.2f ms (checksum %.6f)\n",
                in.sequences, in.trades, runs, ms[ms.size() / 2], ms.front(), ms.back(), checksum);
    return 0;
}
