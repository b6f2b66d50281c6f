#include "journal/journal_entry.h"

namespace pelorix {

namespace {

// Money is counted in whole kopecks or cents, as the account is: a price step such as 0,0001
// would otherwise leave 100,000000000001 where the trade made 100.
Real moneyAt(const JournalEntry& entry, Real exitPrice) {
    const Num move = entry.isLong() ? Num(exitPrice) - entry.entry : Num(entry.entry) - exitPrice;
    const Num exitCost = Num(entry.exitCostFixed) + Num(entry.exitCostPerPrice) * exitPrice;
    return roundDecimalTo2((move * entry.valuePerPrice - entry.entryCost - exitCost).value());
}

} // namespace

Real lossAtStop(const JournalEntry& entry) {
    return -moneyAt(entry, entry.stop);
}

TradeResult resultAt(const JournalEntry& entry, Real exitPrice) {
    TradeResult result;
    result.money = moneyAt(entry, exitPrice);
    if (const Real risk = lossAtStop(entry); risk > 0)
        result.r = (Num(result.money) / risk).value();
    return result;
}

} // namespace pelorix
