#pragma once

#include "calc/quote_money.h"
#include "calc/trade_ticket.h"

namespace pelorix {

// How a position turns an exit price into money: the side and entry, the money per unit of
// price in the trade's favour (shares, a futures point value, a Forex lot), the commissions or
// the spread, and for a Forex pair quoted in another currency the price its money stands at.
// The calculation sizes a position with these terms and the journal keeps them, so that a
// trade's result is one formula wherever it is shown, counted or stored.
struct PositionTerms {
    PositionSide side = PositionSide::Long;
    Real entry = 0;
    Real valuePerPrice = 0;    // money per unit of price in the trade's favour
    Real entryCost = 0;        // commission at entry, or the Forex spread, in money
    Real exitCostFixed = 0;    // commission at exit that does not depend on the price (futures)
    Real exitCostPerPrice = 0; // commission at exit per unit of the exit price (stocks)
    Real quotedAt = 0;         // 0 where the money is the account's own (atExitPrice)
};

// The money `sharePercent` of the position makes closed at `exitPrice`, after every cost,
// before it is rounded: positive is a gain. A part of the position pays its share of every
// cost, as its own fill would.
inline Num unroundedResultAt(const PositionTerms& t, Real exitPrice, Real sharePercent = 100) {
    const Num move =
        t.side == PositionSide::Long ? Num(exitPrice) - t.entry : Num(t.entry) - exitPrice;
    const Num exitCost = Num(t.exitCostFixed) + Num(t.exitCostPerPrice) * exitPrice;
    const Num whole =
        atExitPrice(move * t.valuePerPrice - t.entryCost - exitCost, t.quotedAt, exitPrice);
    return sharePercent == 100 ? whole : whole * sharePercent / 100;
}

// The same in whole kopecks or cents, as the account counts money, rounded from the figure in
// decimal: a price step such as 0,0001 would otherwise leave 100,000000000001 where the trade
// made 100, and a half kopeck would go the way its binary form leans.
inline Real resultMoneyAt(const PositionTerms& t, Real exitPrice, Real sharePercent = 100) {
    return roundDecimalTo2(unroundedResultAt(t, exitPrice, sharePercent).value());
}

} // namespace pelorix
