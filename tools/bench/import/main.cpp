// Times the check an import runs before its preview shows: the journal's and the instruments'
// files read from memory and checked line by line, as the preview's thread does. Files: a
// million refused lines (3 MB, each "x" on a line of its own), and a journal's own export of a
// hundred thousand entries checked against the same journal (every line already held) and
// against an empty one.
#include "forex/instrument_csv.h"
#include "journal/journal_csv.h"
#include "journal/journal_import.h"
#include "journal/sample_journal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 3;

// The median time of `kRuns` runs of `step`, in milliseconds.
double medianMs(const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = Clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

std::string headerOf(const std::string& file) {
    return file.substr(0, file.find("\r\n") + 2);
}

} // namespace

int main() {
    using namespace pelorix;
    const std::vector<JournalEntry> journal = bench::sampleJournal(100000);
    const std::string exported = journalCsv(journal, ',');
    const std::string header = headerOf(exported);

    std::string refused = header;
    for (int i = 0; i < 1000000; ++i)
        refused += "x\r\n";
    std::string instruments = "Инструмент;Тип;Шаг цены;Спред\r\n";
    for (int i = 0; i < 1000000; ++i)
        instruments += "x\r\n";

    std::size_t lines = 0;
    const double refusedMs =
        medianMs([&] { lines = planJournalImport(refused, ',', journal).refused.size(); });
    std::printf("journal, %zu refused lines (%.1f MB), against 100000 entries: %.0f ms\n", lines,
                refused.size() / 1e6, refusedMs);
    JournalImportPlan plan;
    const double heldMs = medianMs([&] { plan = planJournalImport(exported, ',', journal); });
    std::printf("journal, its own export of %zu entries (%.1f MB) read back: %.0f ms "
                "(%zu held, %zu refused)\n",
                journal.size(), exported.size() / 1e6, heldMs, plan.alreadyHeld,
                plan.refused.size());
    const double emptyMs = medianMs([&] { plan = planJournalImport(exported, ',', {}); });
    std::printf("journal, the same export into an empty journal: %.0f ms (%zu to add)\n", emptyMs,
                plan.added.size());
    const double instrumentsMs =
        medianMs([&] { lines = planInstrumentImport(instruments, ',', {}).refused.size(); });
    std::printf("instruments, %zu refused lines (%.1f MB): %.0f ms\n", lines,
                instruments.size() / 1e6, instrumentsMs);
    return 0;
}
