#include "journal/journal_entry.h"

namespace pelorix {

TradeResult resultAt(const JournalEntry& entry, Real exitPrice) {
    const Num move = entry.isLong() ? Num(exitPrice) - entry.entry : Num(entry.entry) - exitPrice;
    const Num exitCost = Num(entry.exitCostFixed) + Num(entry.exitCostPerPrice) * exitPrice;
    TradeResult result;
    // Money is counted in whole kopecks or cents, as the account is: a price step such as
    // 0,0001 would otherwise leave 100,000000000001 where the trade made 100.
    result.money =
        roundDecimalTo2((move * entry.valuePerPrice - entry.entryCost - exitCost).value());
    if (entry.riskMoney > 0) result.r = (Num(result.money) / entry.riskMoney).value();
    return result;
}

} // namespace pelorix
