#pragma once

#include "base/say.h"
#include "journal/journal_entry.h"
#include "statements/fill_pairing.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelorix {

// What the journal keeps of a trade made of fills: the codes of JournalEntry::byFills.
inline constexpr const char* kJoinedPlan = "plan";
inline constexpr const char* kWithoutPlan = "noplan";
inline constexpr const char* kWithoutPlanWord = SAY_NOOP("Statements", "без плана");

// The plans a trade may join, by instrument and side: the journal's plans and open trades not
// joined by fills yet nor given an exit by hand. A journal of a hundred thousand entries is gone
// through once, not once a trade.
class PlanIndex {
public:
    explicit PlanIndex(const std::vector<JournalEntry>& journal);
    // The plan the trade joins: of its instrument and side, not in `taken`, the one saved last
    // before the trade's first fill; none when there is no such plan.
    std::optional<std::size_t> planOf(const PairedTrade& trade,
                                      const std::vector<PairedFill>& fills,
                                      const std::set<std::int64_t>& taken) const;

private:
    const std::vector<JournalEntry>& journal_;
    std::unordered_map<std::string, std::vector<std::size_t>> open_;
};

// The journal's entry of the trade: `plan` (its terms kept as the trader saved them) with the
// fills' exits, result and how they kept it, or, without a plan, a new entry «без плана» with the
// fills' money and no R.
JournalEntry entryOfTrade(const PairedTrade& trade, const std::vector<PairedFill>& fills,
                          const JournalEntry* plan);

// How the trades shown kept their plans, summed: the entry's slippage in price steps on average,
// the size filled against the size planned, the stop kept in how many of the closed ones.
struct PlanKeeping {
    std::size_t trades = 0; // joined to a plan
    std::optional<Real> averageEntrySlipSteps;
    std::optional<Real> averageSizePercent;
    std::size_t stopKept = 0;
    std::size_t closed = 0;
};
PlanKeeping planKeepingOf(const std::vector<const JournalEntry*>& shown);
// «вход хуже плана в среднем на 1,3 шага; объём 95 % плана; стоп соблюдён в 18 из 20»; empty
// when no trade shown joined a plan.
std::string planKeepingWords(const PlanKeeping& keeping, char sep);

// An exit beyond the stop by no more than this many price steps still kept it: a stop order
// filled a step away is the market's doing, not the trader's.
inline constexpr double kStopKeptWithinSteps = 1;

} // namespace pelorix
