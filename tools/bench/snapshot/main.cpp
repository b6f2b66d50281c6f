// The memory and the time of the journal in the windows that show or count it, at 10,000
// entries: the journal window opened, then the account-risk window's picture, the drawdown
// simulation's closed results and the tags the analysis window completes from — each the first
// after the program started (a journal store opened afresh). Memory is the heap in use after
// all four, less the heap before. Times are medians of several fresh starts.
#include "../silent_seams.h"
#include "sample_journal.h"

#include "account/account_risk.h"
#include "import/import_preview.h"
#include "journal/closed_results.h"
#include "journal/journal_store.h"
#include "journal/tag_field.h"
#include "journal_window/journal_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

using namespace pelorix;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

struct Run {
    double journalMs = 0;
    double othersMs = 0;
    std::size_t heapBytes = 0;
};

Run openAll(const std::filesystem::path& folder) {
    bench::SilentDialogs dialogs;
    bench::NoShell shell;
    FixedClock clock("2026-03-20 12:00:00");
    const Environment env{dialogs, shell, folder, ',', "Pelorix", {}, clock};
    const std::size_t before = heapInUse();
    Run run;
    JournalStore store(folder);
    ImportPreviewWindow preview(env);
    JournalWindow window(env, store, preview);
    AccountRisk risk(store, env);
    ClosedResults results(store);
    JournalTags tags(store);
    auto start = Clock::now();
    window.open();
    run.journalMs = msSince(start);
    start = Clock::now();
    std::size_t seen = risk.picture({1000000, "руб."}, nullptr).breaches.size();
    seen += results.of(JournalFilter{}).size();
    seen += tags.list().size();
    run.othersMs = msSince(start);
    run.heapBytes = heapInUse() - before;
    if (seen == 0) std::printf("nothing seen\n");
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    constexpr int kEntries = 10000;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-snapshot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        JournalStore store(folder);
        std::vector<JournalEntry> entries = bench::sampleJournal(kEntries);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (i % 4 == 0) entries[i].tags = i % 8 ? "пробой" : "тренд, откат";
        store.addAll(entries);
    }
    std::vector<double> journal, others, heap;
    for (int i = 0; i < runs; ++i) {
        const Run run = openAll(folder);
        journal.push_back(run.journalMs);
        others.push_back(run.othersMs);
        heap.push_back(static_cast<double>(run.heapBytes));
    }
    std::filesystem::remove_all(folder);
    std::printf("journal of %d entries, medians of %d fresh starts:\n"
                "  journal window opened                    %7.1f ms\n"
                "  then account risk, simulation, tags       %7.1f ms\n"
                "  heap held by the four                     %7.2f MB\n",
                kEntries, runs, median(journal), median(others), median(heap) / 1e6);
    return 0;
}
