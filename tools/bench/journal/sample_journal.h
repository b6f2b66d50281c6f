#pragma once

// The benchmarks' journal: a trader's plans over several years.
#include "journal/journal_entry.h"

#include <cstdio>
#include <vector>

namespace pelorix::bench {

// Entries over several years and the three markets; four in five closed, from −1,5 to +3 R.
inline std::vector<JournalEntry> sampleJournal(int count) {
    static const char* markets[] = {"Акции", "Фьючерсы", "Forex"};
    std::vector<JournalEntry> entries;
    for (int i = 0; i < count; ++i) {
        JournalEntry e;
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
