// Times the open risk of an account of 10,000 trades in the market: the figures the «Риск
// счёта» window and every calculation with a limit set make from the journal in memory (goal:
// 20 ms on the developers' machine), and the same after the journal changed and is read again
// from its file.
#include "account/account_risk.h"
#include "bench/silent_seams.h"
#include "journal/journal_test_entries.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace pelorix;

// Builds count planned futures trades over instruments I0 to I59. Two trades in three are long,
// risk money runs from 10 to 16, every tenth trade stays a plan and every 500th has no stop. For
// 11112 trades the plans are 0, 10, …, 11110, which is 1112 of them, leaving 10000 open.
std::vector<JournalEntry> openTrades(int count) {
    std::vector<JournalEntry> trades;
    for (int i = 0; i < count; ++i) {
        JournalEntry e = testing::plannedTrade("2026-03-02 10:00:00", MarketTab::Futures,
                                               i % 3 ? PositionSide::Long : PositionSide::Short);
        e.instrument = "I" + std::to_string(i % 60);
        e.riskMoney = 10 + i % 7;
        e.margin = 1000;
        e.state = i % 10 ? EntryState::Open : EntryState::Plan;
        if (i % 500 == 0) e.stop = 0;
        trades.push_back(e);
    }
    return trades;
}

// Runs once the given number of times and returns the middle time after sorting. For 30 runs that
// is index 15, the sixteenth fastest.
double medianOf(int runs, const std::function<double()>& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(once());
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

template <class F> double timed(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    const int count = 11112; // 10,000 of them open
    const std::vector<JournalEntry> trades = openTrades(count);
    std::vector<InstrumentGroup> groups;
    // Six groups of ten instruments: group 0 holds I0, I6, …, I54, and so on, so every instrument
    // is in exactly one group.
    for (int g = 0; g < 6; ++g) {
        groups.push_back({"группа " + std::to_string(g), {}});
        for (int i = g; i < 60; i += 6)
            groups.back().instruments.push_back("I" + std::to_string(i));
    }
    const RiskLimits limits{.totalRisk = 5, .instrumentRisk = 1, .groupRisk = 2, .margin = 50};
    // Breaches are summed over every run and printed at the end, so each run's result is used.
    std::size_t breaches = 0;
    const double inMemory = medianOf(runs, [&] {
        return timed([&] {
            const OpenRisk risk = openRiskOf(trades, "руб.", groups);
            const RealizedLoss loss = realizedLossOf(trades, "руб.", "2026-03-05");
            breaches += breachesOf(risk, loss, limits, 1000000).size();
        });
    });

    // The process id keeps one run's folder apart from another's.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-account-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    double withRead = 0;
    {
        JournalStore store(folder);
        std::vector<JournalEntry> stored = trades;
        store.addAll(stored);
        FixedClock clock("2026-03-05 10:00:00");
        bench::SilentDialogs dialogs;
        bench::NoShell shell;
        const Environment env{dialogs, shell, folder, ',', "Pelorix", {}, clock};
        // Uses a fifth as many runs as the in-memory timing, but at least three: 6 for the default
        // 30. Only picture is timed; the AccountRisk is built before the clock starts.
        withRead = medianOf(std::max(3, runs / 5), [&] {
            AccountRisk risk(store, env); // a journal never read: read whole
            return timed([&] {
                breaches += risk.picture({1000000, "руб."}, nullptr).breaches.size();
            });
        });
    }
    // Removed only after the block above has closed the store.
    std::filesystem::remove_all(folder);
    std::printf("open risk of 10000 open trades (%d in the journal), %d runs: median %.2f ms in "
                "memory, %.2f ms with the journal read from its file (breaches %zu)\n",
                count, runs, inMemory, withRead, breaches);
    return 0;
}
