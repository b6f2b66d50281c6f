#pragma once

#include "calc/quote_money.h"
#include "calc/trade_ticket.h"

#include <optional>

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

// The exit price at which the whole position ends with `result` in money after every cost,
// unrounded: unroundedResultAt solved for the price, so a break-even or an R price is where the
// result says it is. The result is linear in the exit price X:
//   long:  (X − E)·v − entry − fixed − rate·X = result
//   short: (E − X)·v − entry − fixed − rate·X = result
// For a pair quoted in another currency the left side is worth q ÷ X of itself, so result·X ÷ q
// takes the place of the result and moves into the slope. None where no price gives the
// result: a commission or a conversion that eats every further move, or a short that would
// have to buy back at a price of 0 or below.
inline std::optional<Real> exitPriceFor(const PositionTerms& t, Real result) {
    const Real costs = t.entryCost + t.exitCostFixed;
    const Real q = t.quotedAt;
    const Real onPrice = q > 0 ? result / q : 0; // the result's part of the slope
    const Real apart = q > 0 ? 0 : result;       // the result's part of the rest
    if (t.side == PositionSide::Long) {
        const Real slope = t.valuePerPrice - t.exitCostPerPrice - onPrice;
        if (slope <= 0) return std::nullopt;
        return (t.entry * t.valuePerPrice + costs + apart) / slope;
    }
    const Real slope = t.valuePerPrice + t.exitCostPerPrice + onPrice;
    if (slope <= 0) return std::nullopt;
    const Real price = (t.entry * t.valuePerPrice - costs - apart) / slope;
    if (price <= 0) return std::nullopt;
    return price;
}

} // namespace pelorix
