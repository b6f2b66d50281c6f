// Times the trade journal at 100,000 entries: reading them all as the journal window does when
// it opens (goal 300 ms), the statistics and the equity curve of all of them (goal 50 ms), and
// the CSV export (goal 1 s). The journal is built once in a scratch folder given as the first
// argument (default /tmp/pelorix-journal-bench) and reused by later runs.
#include "journal/journal_csv.h"
#include "journal/journal_stats.h"
#include "journal/journal_store.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
    auto start = Clock::now();
    pelorix::JournalStore store(folder);
    const auto entries = store.entries();
    const double open = msSince(start);

    start = Clock::now();
    const auto stats = pelorix::statisticsOf(entries);
    const auto curve = pelorix::equityCurve(entries);
    const double statistics = msSince(start);

    start = Clock::now();
    const std::string csv = pelorix::journalCsv(entries, ',');
    const double exportMs = msSince(start);

    std::printf("journal of %zu entries: open %.1f ms (goal 300), statistics and curve %.1f ms "
                "(goal 50), CSV export %.1f ms for %zu bytes (goal 1000); %zu closed, "
                "drawdown %.2f R, %zu curve points\n",
                entries.size(), open, statistics, exportMs, csv.size(), stats.closed,
                double(stats.largestDrawdownR),
                curve.lines.empty() ? 0 : curve.lines.back().points.size());
    return 0;
}
