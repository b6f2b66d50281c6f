// Times what a presets' file of 100,000 presets costs the windows' thread: the book read from
// the file the first time it is asked (after the main window is shown), the presets' window
// opened over it, and one preset kept, which writes the whole list again (goal for the read
// and the window: 200 ms on the developers' machine; the names were once compared each with
// every other, 43 s).
#include "bench/silent_seams.h"
#include "formats/csv.h"
#include "presets/presets_window.h"
#include "presets/ticket_preset.h"
#include "storage/atomic_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace pelorix;

std::vector<TicketPreset> manyPresets(int count) {
    std::vector<TicketPreset> presets;
    presets.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        TicketPreset p;
        p.name = "Шаблон " + std::to_string(i);
        p.ticket.market = i % 3 == 0 ? MarketTab::Futures : MarketTab::Stocks;
        p.ticket.ticker = "T" + std::to_string(i % 900);
        p.ticket.riskPercent = "1,5";
        if (p.ticket.market == MarketTab::Futures) {
            p.ticket.margin = "5000";
            p.ticket.contracts = "2";
            p.ticket.pointValue = "10";
        }
        p.targetShares = {"60", "40", "", ""};
        presets.push_back(std::move(p));
    }
    return presets;
}

// The windows' thread's own time, in ms: what the work costs, whatever else the machine runs
// (a shared machine's load stretches the wall clock several times over).
double threadMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class F> double timed(F f) {
    const double start = threadMs();
    f();
    return threadMs() - start;
}

double medianOf(int runs, const std::function<double()>& once) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(once());
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    const int count = 100000;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("pelorix-presets-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string text = presetsText(manyPresets(count), ',');
    writeWholeFile(folder / kPresetsFile, text);

    std::size_t seen = 0;
    const double parse =
        medianOf(runs, [&] { return timed([&] { seen += presetsOfText(text, ',').size(); }); });
    const double csv =
        medianOf(runs, [&] { return timed([&] { seen += readCsv(text).records.size(); }); });
    bench::SilentDialogs dialogs;
    bench::NoShell shell;
    const Environment env{dialogs, shell, folder};
    const double readAndOpen = medianOf(runs, [&] {
        return timed([&] {
            PresetBook book(folder, ',');
            PresetsWindow window(env, book, {});
            window.open();
            seen += book.presets().size() + window.presetsGrid.visible();
        });
    });
    PresetBook book(folder, ',');
    book.presets();
    TicketPreset extra = manyPresets(1).front();
    extra.name = "Ещё один";
    const double keep = medianOf(runs, [&] {
        return timed([&] {
            book.keep(extra);
            book.remove(book.presets().size() - 1);
        });
    });
    std::filesystem::remove_all(folder);
    std::printf("presets: %d (%.1f MB file)\n", count, static_cast<double>(text.size()) / 1e6);
    std::printf("read and the window opened: %.1f ms (goal 200 ms)\n", readAndOpen);
    std::printf("  of it the file's text made presets: %.1f ms, of that read as CSV: %.1f ms\n",
                parse, csv);
    std::printf("one preset kept and taken out again, each written whole: %.1f ms\n", keep);
    return seen == 0 ? 1 : 0;
}
