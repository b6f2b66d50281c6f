// Times the trade journal at 100,000 entries: reading them all (the store alone), the journal
// window opening over them — read, filtered, sorted, its statistics and curve, the first screen
// of cells formatted — (goal 300 ms), the statistics and the equity curve of all of them (goal
// 50 ms), a click on a column title, and the CSV export (goal 1 s). Each figure is the median of
// several runs. The journal is built once in a scratch folder given as the first argument
// (default /tmp/pelorix-journal-bench) and reused by later runs.
#include "journal/journal_csv.h"
#include "journal/journal_stats.h"
#include "journal/journal_store.h"
#include "journal/journal_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int kRuns = 7;

// The median time of `kRuns` runs of `step`, in milliseconds.
double medianMs(const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        step();
        times.push_back(msSince(start));
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// The boxes of a run nobody watches.
class SilentDialogs : public pelorix::Dialogs {
public:
    void information(const std::string&) override {}
    void plain(const std::string&) override {}
    void error(const std::string&, const std::string&) override {}
    bool confirm(const std::string&) override { return false; }
};

class NoShell : public pelorix::Shell {
public:
    bool open(const std::string&) override { return false; }
};

// The cells of the lines a window of the usual size shows first.
std::size_t firstScreen(const pelorix::Grid& grid) {
    std::size_t bytes = 0;
    for (int row = 0; row < std::min(grid.rowCount(), 40); ++row)
        for (std::size_t column = 0; column < grid.columns.size(); ++column)
            bytes += grid.cellText(row, column).size();
    return bytes;
}

// Entries over several years and the three markets; four in five closed, from −1,5 to +3 R.
std::vector<pelorix::JournalEntry> sampleEntries(int count) {
    static const char* markets[] = {"Акции", "Фьючерсы", "Forex"};
    std::vector<pelorix::JournalEntry> entries;
    for (int i = 0; i < count; ++i) {
        pelorix::JournalEntry e;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "20%02d-%02d-%02d %02d:%02d:00", 20 + i / 20000,
                      1 + i / 1700 % 12, 1 + i / 60 % 28, i / 60 % 24, i % 60);
        e.savedAt = stamp;
        e.market = markets[i % 3];
        e.instrument = i % 3 == 2 ? "EUR/USD" : "";
        e.side = i % 2 ? "Лонг" : "Шорт";
        e.entry = 100 + i % 50;
        e.stop = e.side == "Лонг" ? e.entry - 5 : e.entry + 5;
        e.target = e.side == "Лонг" ? e.entry + 10 : e.entry - 10;
        e.requestedSize = 10;
        e.riskPercent = 0.5;
        e.riskMoney = 50;
        e.yieldPercent = 1;
        e.yieldMoney = 100;
        e.currency = "руб.";
        e.verdict = "Сделка соответствует правилам";
        e.valuePerPrice = 10;
        if (i % 5 != 0) {
            const long double exit =
                e.side == "Лонг" ? e.entry - 7.5 + (i * 7 % 23) : e.entry + 7.5 - (i * 7 % 23);
            const auto r = pelorix::resultAt(e, exit);
            e.exitPrice = exit;
            e.exitDate = e.savedAt.substr(0, 10);
            e.resultMoney = r.money;
            e.resultR = r.r;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/pelorix-journal-bench";
    constexpr int kEntries = 100000;
    std::filesystem::create_directories(folder);
    {
        pelorix::JournalStore store(folder);
        if (store.entries().size() != kEntries) {
            std::filesystem::remove(store.file());
            pelorix::JournalStore fresh(folder);
            auto entries = sampleEntries(kEntries);
            const auto start = Clock::now();
            fresh.addAll(entries);
            std::printf("import of %d entries in one transaction: %.0f ms\n", kEntries,
                        msSince(start));
        }
    }
    pelorix::JournalStore store(folder);
    std::vector<pelorix::JournalEntry> entries;
    const double read = medianMs([&] { entries = store.entries(); });

    SilentDialogs dialogs;
    NoShell shell;
    const pelorix::Environment env{dialogs, shell, folder, ','};
    pelorix::JournalWindow window(env, store, [] { return std::string("2026-03-20 12:00:00"); });
    std::size_t cellBytes = 0;
    const double open = medianMs([&] {
        window.open();
        cellBytes = firstScreen(window.entriesGrid);
    });
    // A click on the title of the result column (each run reverses the order of the one before).
    const double sort = medianMs([&] { window.entriesGrid.clickColumn(13); });

    pelorix::JournalStatistics stats;
    pelorix::Drawing curve;
    const double statistics = medianMs([&] {
        stats = pelorix::statisticsOf(entries);
        curve = pelorix::equityCurve(entries);
    });

    std::string csv;
    const double exportMs = medianMs([&] { csv = pelorix::journalCsv(entries, ','); });

    std::printf("journal of %zu entries, medians of %d runs:\n"
                "  store read            %7.1f ms\n"
                "  window opened         %7.1f ms (goal 300; read, filtered, sorted, figures, "
                "first screen of %zu bytes)\n"
                "  column sort           %7.1f ms\n"
                "  statistics and curve  %7.1f ms (goal 50)\n"
                "  CSV export            %7.1f ms (goal 1000) for %zu bytes\n"
                "%zu closed, drawdown %.2f R, %zu curve points\n",
                entries.size(), kRuns, read, open, cellBytes, sort, statistics, exportMs,
                csv.size(), stats.closed, double(stats.largestDrawdownR),
                curve.lines.empty() ? 0 : curve.lines.back().points.size());
    return 0;
}
