// Times the trade journal at 100,000 entries: reading them all (the store alone), the journal
// window opening over them — read, filtered, sorted, its statistics and curve, the first screen
// of cells formatted — (goal 150 ms) and opening again with nothing written since, the statistics
// and the equity curve of all of them (goal 50 ms), a click on a column title, and the CSV export
// (goal 1 s). Each figure is the median of several runs, in wall time and beside it in the CPU
// time of the bench's thread, which other programs on a busy machine disturb far less. The journal
// is built once in a scratch folder given as the first argument (default
// /tmp/pelorix-journal-bench) and reused by later runs.
#include "../silent_seams.h"
#include "sample_journal.h"

#include "import/import_preview.h"
#include "journal/journal_csv.h"
#include "journal/journal_stats.h"
#include "journal/journal_store.h"
#include "journal_window/journal_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kRuns = 7;

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

// The median times of `kRuns` runs of `step`, in milliseconds: wall, then CPU.
struct Times {
    double wall = 0;
    double cpu = 0;
};

// `after` runs after each timed step, untimed: what the user does not wait for.
Times medianMs(const std::function<void()>& step, const std::function<void()>& after = {}) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        const double startCpu = cpuMs();
        step();
        cpu.push_back(cpuMs() - startCpu);
        wall.push_back(msSince(start));
        if (after) after();
    }
    return {median(wall), median(cpu)};
}

// The cells of the lines a window of the usual size shows first.
std::size_t firstScreen(const pelorix::Grid& grid) {
    std::size_t bytes = 0;
    for (int row = 0; row < std::min(grid.rowCount(), 40); ++row)
        for (std::size_t column = 0; column < grid.columns.size(); ++column)
            bytes += grid.cellText(row, column).size();
    return bytes;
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
            auto entries = pelorix::bench::sampleJournal(kEntries);
            const auto start = Clock::now();
            fresh.addAll(entries);
            std::printf("import of %d entries in one transaction: %.0f ms\n", kEntries,
                        msSince(start));
        }
    }
    pelorix::JournalStore store(folder);
    std::vector<pelorix::JournalEntry> entries;
    const Times read = medianMs([&] { entries = store.entries(); });

    pelorix::bench::SilentDialogs dialogs;
    pelorix::bench::NoShell shell;
    pelorix::FixedClock clock("2026-03-20 12:00:00");
    const pelorix::Environment env{dialogs, shell, folder, ',', "Pelorix", {}, clock};
    pelorix::ImportPreviewWindow preview(env);
    std::size_t cellBytes = 0;
    // A window that has not read the journal yet: everything from the file to the first screen.
    // Putting the window away afterwards is no part of opening it.
    std::optional<pelorix::JournalWindow> fresh;
    const Times open = medianMs(
        [&] {
            fresh.emplace(env, store, preview);
            fresh->open();
            cellBytes = firstScreen(fresh->entriesGrid);
        },
        [&] { fresh.reset(); });
    // Opened again with nothing written since: what it read still stands.
    pelorix::JournalWindow window(env, store, preview);
    window.open();
    const Times again = medianMs([&] {
        window.hide();
        window.open();
        cellBytes = firstScreen(window.entriesGrid);
    });
    // A click on the title of the result column (each run reverses the order of the one before).
    const Times sort = medianMs([&] { window.entriesGrid.clickColumn(13); });

    pelorix::JournalStatistics stats;
    pelorix::Drawing curve;
    // As the window makes them: the closed trades put in order once, for both.
    const pelorix::EntryRefs all = pelorix::refsTo(entries);
    const Times statistics = medianMs([&] {
        const pelorix::EntryRefs closed = pelorix::closedInOrder(all);
        stats = pelorix::statisticsOfClosed(all.size(), closed);
        curve = pelorix::equityCurveOfClosed(closed);
    });

    std::string csv;
    const Times exportMs = medianMs([&] { csv = pelorix::journalCsv(entries, ','); });

    std::printf("journal of %zu entries, medians of %d runs, wall and CPU:\n"
                "  store read            %7.1f ms %7.1f ms\n"
                "  window opened         %7.1f ms %7.1f ms (goal 150; read, filtered, sorted, "
                "figures, first screen of %zu bytes)\n"
                "  opened again          %7.1f ms %7.1f ms (nothing written since)\n"
                "  column sort           %7.1f ms %7.1f ms\n"
                "  statistics and curve  %7.1f ms %7.1f ms (goal 50)\n"
                "  CSV export            %7.1f ms %7.1f ms (goal 1000) for %zu bytes\n"
                "%zu closed, drawdown %.2f R, %zu curve points\n",
                entries.size(), kRuns, read.wall, read.cpu, open.wall, open.cpu, cellBytes,
                again.wall, again.cpu, sort.wall, sort.cpu, statistics.wall, statistics.cpu,
                exportMs.wall, exportMs.cpu, csv.size(), stats.closed,
                double(stats.largestDrawdownR),
                curve.lines.empty() ? 0 : curve.lines.back().points.size());
    return 0;
}
