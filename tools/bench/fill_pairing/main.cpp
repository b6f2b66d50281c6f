// A hundred thousand fills of a busy year, in 40 instruments of two accounts, paired into trades
// and laid against a thousand plans; the preview's text made; the import written to a journal.
// Reading the statement files is each reader's own bench: here the fills are made in code.
#include "journal/journal_store.h"
#include "statements/statement_import.h"
#include "timings.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace pelorix;

constexpr int kFills = 100000;

StatementRead yearOfFills() {
    StatementRead read;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> lots(1, 20);
    std::uniform_int_distribution<int> ticks(-50, 50);
    std::vector<int> position(40, 0);
    for (int i = 0; i < kFills; ++i) {
        BrokerFill f;
        const int instrument = i % 40;
        f.account = i % 2 ? "7001" : "7002";
        f.tradeNumber = std::to_string(1000000 + i);
        f.instrument = "T" + std::to_string(instrument);
        // A position swings both ways, and through zero now and then.
        const int want = lots(random);
        const bool buy = position[instrument] <= 0 ? (random() % 4 != 0) : (random() % 4 == 0);
        f.side = buy ? FillSide::Buy : FillSide::Sell;
        position[instrument] += buy ? want : -want;
        const int second = i * 300;
        char time[32];
        std::snprintf(time, sizeof time, "2026-%02d-%02d %02d:%02d:%02d", 1 + second / 2592000 % 12,
                      1 + second / 86400 % 28, 10 + second / 3600 % 8, second / 60 % 60,
                      second % 60);
        f.time = time;
        f.price = 100 + ticks(random) * 0.01;
        f.quantity = want;
        f.fees = 0.5;
        f.feeCurrency = "RUB";
        f.line = i + 1;
        read.fills.push_back(f);
    }
    return read;
}

// A thousand fills after the year's, numbered on from its last.
StatementRead nextWeek(const StatementRead& year) {
    StatementRead read;
    for (int i = 0; i < 1000; ++i) {
        BrokerFill f = year.fills[static_cast<std::size_t>(kFills - 1000 + i)];
        f.tradeNumber = std::to_string(2000000 + i);
        f.time = "2027" + f.time.substr(4);
        read.fills.push_back(f);
    }
    return read;
}

std::vector<JournalEntry> plans() {
    std::vector<JournalEntry> journal;
    for (int i = 0; i < 1000; ++i) {
        JournalEntry e;
        e.savedAt = "2026-01-01 09:00:00";
        e.instrument = "T" + std::to_string(i % 40);
        e.side = i % 2 ? PositionSide::Long : PositionSide::Short;
        e.entry = 100;
        e.stop = i % 2 ? 99 : 101;
        e.takenSize = 100;
        e.valuePerPrice = 100;
        journal.push_back(e);
    }
    return journal;
}

} // namespace

int main() {
    const std::vector<StatementRead> reads{yearOfFills()};
    const std::vector<std::string> names{"year.xlsx"};
    const InstrumentLookup lookup = [](std::string_view) {
        return std::optional<InstrumentFacts>(InstrumentFacts{MarketTab::Stocks, 1, 0.01, 1, {}});
    };
    const auto folder = std::filesystem::temp_directory_path() / "pelorix_pairing_bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        JournalStore store(folder);
        std::vector<JournalEntry> saved = plans();
        store.addAll(saved);
        const std::vector<JournalEntry> journal = store.entries();
        NormalizedFills fills;
        bench::reportTimings("100 000 fills put in the journal's terms", 5,
                             [&] { fills = normalizeFills(reads, lookup, {}); });
        bench::reportTimings("paired into trades", 5, [&] { (void)pairFills(fills.fills); });
        StatementImportPlan plan;
        // The processor's time beside the clock's: on a machine shared with builds, the clock
        // measures the others' work too.
        const std::clock_t start = std::clock();
        bench::reportTimings(
            "the whole import: 100 000 fills paired and laid against 1 000 plans", 5,
            [&] { plan = planStatementImport(reads, names, {}, journal, lookup, {}); });
        std::printf("  processor time %.0f ms a run\n",
                    double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC / 5);
        std::printf("trades made: %zu, plans matched: %zu\n", plan.trades.size(),
                    plan.plansMatched);
        bench::reportTimings("the preview's text of them", 5,
                             [&] { (void)previewText(plan, ','); });
        // «Записать» only checks the journal's mark on the windows' thread; the write runs on
        // the check's own connection beside it, refused there if the journal changed meanwhile.
        JournalStore aside(folder);
        const JournalMark checkedAt = aside.mark();
        bench::reportTimings("on the windows' thread at «Записать»: the journal's mark", 5,
                             [&] { (void)store.mark(); });
        bench::reportTimings("written beside it in one transaction", 1,
                             [&] { aside.writeFills(plan.write, &checkedAt); });
        bench::reportTimings("the journal's fills read back", 3, [&] { (void)store.fills(); });
        bench::reportTimings("the same statement again against them", 3, [&] {
            (void)planStatementImport(reads, names, store.fills(), store.entries(), lookup, {});
        });
        // The next statement: each instrument it touches is paired again whole, its trades
        // over the entries they kept.
        const std::vector<StatementRead> next{nextWeek(reads[0])};
        const std::vector<PairedFill> stored = store.fills();
        const std::vector<JournalEntry> entries = store.entries();
        StatementImportPlan more;
        bench::reportTimings("a statement of 1 000 new fills against them", 3, [&] {
            more = planStatementImport(next, names, stored, entries, lookup, {});
        });
        std::printf("trades written again or made: %zu\n", more.trades.size());
    }
    std::filesystem::remove_all(folder);
}
