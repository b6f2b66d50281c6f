#pragma once

#include "base/drawing.h"
#include "base/say.h"
#include "journal/journal_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// Which entries the journal window shows: one market or all (none), one state or all, the days
// saved from and to, inclusive ("YYYY-MM-DD"; empty for no bound), and one tag or all (empty).
struct JournalFilter {
    std::optional<MarketTab> market;
    std::string from;
    std::string to;
    std::optional<EntryState> state = std::nullopt;
    // The instrument's name begins so, letters in either case: "si" shows SiM4 and Si-6.24.
    std::string instrument = {};
    std::string tag = {};
    std::string account = {}; // one account's trades; all when empty
    bool shows(const JournalEntry& entry) const;
    bool operator==(const JournalFilter&) const = default;
};
std::vector<JournalEntry> filtered(const std::vector<JournalEntry>& entries,
                                   const JournalFilter& filter);
// The choice of every account where one account may be chosen.
inline constexpr const char* kEveryAccount = SAY_NOOP("Journal", "Все счета");
// The accounts the entries' trades came from, each once, in order; a trade typed by hand names
// none.
std::vector<std::string> accountsIn(const std::vector<JournalEntry>& entries);
// The filter as the trader chose it, in words: «Фьючерсы, тег «пробой», с 01.03.2026»; empty for
// one that lets the whole journal through.
std::string filterWords(const JournalFilter& filter);

// Entries as a window shows them: pointers into the journal it read, so that filtering and
// sorting a large journal never copies an entry.
using EntryRefs = std::vector<const JournalEntry*>;
EntryRefs refsTo(const std::vector<JournalEntry>& entries);

// What the shown entries say about the trader's rules. Only closed entries (an outcome recorded)
// count in the figures; a figure without the trades it needs is none.
struct JournalStatistics {
    std::size_t count = 0;  // entries shown
    std::size_t closed = 0; // of them with an outcome
    std::optional<Real> winRatePercent;
    std::optional<Real> averageR;    // mean result in R of the closed trades with a risk
    std::optional<Real> expectancyR; // win rate × average win − loss rate × average loss, in R
    std::optional<Real> expectancyMoney; // the same in money
    std::optional<Real> profitFactor;    // gross profit ÷ gross loss; none without a loss
    Real largestDrawdownR = 0;           // deepest fall of the equity curve from a peak, ≥ 0
};
JournalStatistics statisticsOf(const EntryRefs& shown);
// The same of `shownCount` entries whose closed ones are `closed`, as closedInOrder lists them:
// the statistics and the curve of one journal share that list, made once.
JournalStatistics statisticsOfClosed(std::size_t shownCount, const EntryRefs& closed);
inline JournalStatistics statisticsOf(const std::vector<JournalEntry>& shown) {
    return statisticsOf(refsTo(shown));
}

// The closed trades oldest first (by exit date, then as saved), as the equity curve runs. An entry
// with a value the file did not hold as a number is left out: its figures are unknown.
EntryRefs closedInOrder(const EntryRefs& shown);

// The equity curve in R: the running sum of the closed trades' R against the trade number,
// starting at 0 before the first trade, with the zero line and the deepest drawdown marked.
Drawing equityCurve(const EntryRefs& shown);
Drawing equityCurveOfClosed(const EntryRefs& closed);
inline Drawing equityCurve(const std::vector<JournalEntry>& shown) {
    return equityCurve(refsTo(shown));
}

} // namespace pelorix
