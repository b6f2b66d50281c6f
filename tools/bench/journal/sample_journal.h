#pragma once

// The benchmarks' journal: a trader's plans over several years.
#include "journal/journal_entry.h"
#include "journal/journal_test_entries.h"

#include <cstdio>
#include <vector>

namespace pelorix::bench {

// Entries over several years and the three markets; four in five closed, from −1,5 to +3 R.
inline std::vector<JournalEntry> sampleJournal(int count) {
    static const MarketTab markets[] = {MarketTab::Stocks, MarketTab::Futures, MarketTab::Forex};
    std::vector<JournalEntry> entries;
    for (int i = 0; i < count; ++i) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "20%02d-%02d-%02d %02d:%02d:00", 20 + i / 20000,
                      1 + i / 1700 % 12, 1 + i / 60 % 28, i / 60 % 24, i % 60);
        // The tests' plan of ten shares, moved to entries from 100 to 149.
        JournalEntry e = testing::plannedTrade(stamp, markets[i % 3],
                                               i % 2 ? PositionSide::Long : PositionSide::Short);
        e.instrument = i % 3 == 2 ? "EUR/USD" : "";
        for (double* price : {&e.entry, &e.stop, &e.target})
            *price += i % 50;
        if (i % 5 != 0) {
            const long double exit =
                e.isLong() ? e.entry - 7.5 + (i * 7 % 23) : e.entry + 7.5 - (i * 7 % 23);
            const auto r = resultAt(e, exit);
            e.exitPrice = exit;
            e.exitDate = e.savedAt.substr(0, 10);
            e.resultMoney = r.money;
            e.resultR = r.r;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace pelorix::bench
