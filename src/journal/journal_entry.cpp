/*
 * Works out an entry's money and R from the terms the plan was sized with. termsOf copies the
 * entry's side, entry price, point value and costs into PositionTerms. Every result, and the 1R
 * from lossAtStop, goes through the same calculation on those terms, so a close at the stop comes
 * out at exactly −1R. For a trade closed in parts, each part is rounded to the kopeck on its own.
 * Once the parts cover the whole position, the last part absorbs what rounding left over.
 */
#include "journal/journal_entry.h"

#include <algorithm>

namespace pelorix {

namespace {

Num unroundedAt(const JournalEntry& entry, Real exitPrice, Real sharePercent = 100) {
    return unroundedResultAt(termsOf(entry), exitPrice, sharePercent);
}

Real moneyAt(const JournalEntry& entry, Real exitPrice, Real sharePercent = 100) {
    return resultMoneyAt(termsOf(entry), exitPrice, sharePercent);
}

// No R when the stop loses nothing, or the plan would even gain at its stop, since dividing by
// that risk would mean nothing.
std::optional<Real> rOf(const JournalEntry& entry, Real money) {
    if (const Real risk = lossAtStop(entry); risk > 0) return (Num(money) / risk).value();
    return std::nullopt;
}

} // namespace

PositionTerms termsOf(const JournalEntry& e) {
    return {.side = e.side,
            .entry = e.entry,
            .valuePerPrice = e.valuePerPrice,
            .entryCost = e.entryCost,
            .exitCostFixed = e.exitCostFixed,
            .exitCostPerPrice = e.exitCostPerPrice,
            .quotedAt = e.quotedAt};
}

Real lossAtStop(const JournalEntry& entry) {
    // Negated because the result at the stop is a negative sum, while 1R is kept as a positive
    // loss.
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
        // `before` adds up the parts already rounded, excluding the current one, so at the end it
        // holds every part but the last.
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
    // The rounded parts are summed in the extended type and rounded again, so that binary error
    // from adding them does not show in the total.
    const Real money = roundDecimalTo2(sum.value());
    return {money, rOf(entry, money)};
}

Real openSharePercent(const JournalEntry& entry) {
    // A trade with its outcome recorded has nothing open, whatever its parts say.
    if (entry.exitPrice) return 0;
    Num out = 0;
    for (const PartialExit& part : entry.exits)
        out = out + part.sharePercent;
    // Shares such as 33,33 + 33,33 + 33,34 add up to the whole with a trace of binary error.
    const Real rest = (Num(100) - out).value();
    // A negative remainder, from parts beyond 100 %, also counts as nothing open.
    return rest < kWholeShareTolerance ? 0 : rest;
}

} // namespace pelorix
