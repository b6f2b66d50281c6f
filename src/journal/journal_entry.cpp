#include "journal/journal_entry.h"

#include "calc/quote_money.h"

#include <algorithm>

namespace pelorix {

namespace {

// The money `sharePercent` of the position makes closed at `exitPrice`, before it is rounded.
// A part of the position pays its share of every cost, as its own fill would.
Num unroundedAt(const JournalEntry& entry, Real exitPrice, Real sharePercent = 100) {
    const Num move = entry.isLong() ? Num(exitPrice) - entry.entry : Num(entry.entry) - exitPrice;
    const Num exitCost = Num(entry.exitCostFixed) + Num(entry.exitCostPerPrice) * exitPrice;
    const Num whole = atExitPrice(move * entry.valuePerPrice - entry.entryCost - exitCost,
                                  entry.quotedAt, exitPrice);
    return sharePercent == 100 ? whole : whole * sharePercent / 100;
}

// Money is counted in whole kopecks or cents, as the account is, rounded from the figure in
// decimal: a price step such as 0,0001 would otherwise leave 100,000000000001 where the trade
// made 100, and a half kopeck would go the way its binary form leans.
Real moneyAt(const JournalEntry& entry, Real exitPrice, Real sharePercent = 100) {
    return roundDecimalTo2(unroundedAt(entry, exitPrice, sharePercent).value());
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

std::vector<Real> partResults(const JournalEntry& entry, const std::vector<PartialExit>& exits) {
    std::vector<Real> money;
    Num exact = 0, before = 0, out = 0;
    for (const PartialExit& part : exits) {
        const Num partMoney = unroundedAt(entry, part.price, part.sharePercent);
        exact = exact + partMoney;
        out = out + part.sharePercent;
        if (!money.empty()) before = before + money.back();
        money.push_back(roundDecimalTo2(partMoney.value()));
    }
    // Rounded once for the whole trade: the whole result less what the earlier parts booked.
    if (!money.empty() && (Num(100) - out).value() < kWholeShareTolerance)
        money.back() = roundDecimalTo2((Num(roundDecimalTo2(exact.value())) - before).value());
    return money;
}

TradeResult resultOfExits(const JournalEntry& entry, const std::vector<PartialExit>& exits) {
    Num sum = 0;
    for (const Real part : partResults(entry, exits))
        sum = sum + part;
    const Real money = roundDecimalTo2(sum.value());
    return {money, rOf(entry, money)};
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
