#include "journal/journal_entry.h"

#include "calc/quote_money.h"

#include <algorithm>

namespace pelorix {

namespace {

// Money is counted in whole kopecks or cents, as the account is: a price step such as 0,0001
// would otherwise leave 100,000000000001 where the trade made 100.
// A part of the position pays its share of every cost, as its own fill would.
Real moneyAt(const JournalEntry& entry, Real exitPrice, Real sharePercent = 100) {
    const Num move = entry.isLong() ? Num(exitPrice) - entry.entry : Num(entry.entry) - exitPrice;
    const Num exitCost = Num(entry.exitCostFixed) + Num(entry.exitCostPerPrice) * exitPrice;
    const Num whole = atExitPrice(move * entry.valuePerPrice - entry.entryCost - exitCost,
                                  entry.quotedAt, exitPrice);
    return roundDecimalTo2((sharePercent == 100 ? whole : whole * sharePercent / 100).value());
}

std::optional<Real> rOf(const JournalEntry& entry, Real money) {
    if (const Real risk = lossAtStop(entry); risk > 0) return (Num(money) / risk).value();
    return std::nullopt;
}

} // namespace

Real lossAtStop(const JournalEntry& entry) {
    return -moneyAt(entry, entry.stop);
}

TradeResult resultAt(const JournalEntry& entry, Real exitPrice) {
    const Real money = moneyAt(entry, exitPrice);
    return {money, rOf(entry, money)};
}

Real partResultAt(const JournalEntry& entry, Real exitPrice, Real sharePercent) {
    return moneyAt(entry, exitPrice, sharePercent);
}

TradeResult resultOfExits(const JournalEntry& entry, const std::vector<PartialExit>& exits) {
    Num money = 0;
    for (const PartialExit& part : exits)
        money = money + moneyAt(entry, part.price, part.sharePercent);
    return {money.value(), rOf(entry, money.value())};
}

Real openSharePercent(const JournalEntry& entry) {
    if (entry.exitPrice) return 0;
    Num out = 0;
    for (const PartialExit& part : entry.exits)
        out = out + part.sharePercent;
    // Shares such as 33,33 + 33,33 + 33,34 add up to the whole with a trace of binary error.
    const Real rest = (Num(100) - out).value();
    return rest < kWholeShareTolerance ? 0 : rest;
}

} // namespace pelorix
