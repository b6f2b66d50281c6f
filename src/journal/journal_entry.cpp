#include "journal/journal_entry.h"

namespace pelorix {

TradeResult resultAt(const JournalEntry& entry, Real exitPrice) {
    const Num move = entry.isLong() ? Num(exitPrice) - entry.entry : Num(entry.entry) - exitPrice;
    const Num exitCost = Num(entry.exitCostFixed) + Num(entry.exitCostPerPrice) * exitPrice;
    TradeResult result;
    result.money = (move * entry.valuePerPrice - entry.entryCost - exitCost).value();
    if (entry.riskMoney > 0) result.r = (Num(result.money) / entry.riskMoney).value();
    return result;
}

} // namespace pelorix
