#pragma once

#include "calc/position_result.h"
#include "calc/trade_ticket.h"

#include <optional>
#include <string>

namespace pelorix {

// One position as the calculation sized it, priced so that its result can be found at any exit
// price. Every cost the calculation counts is proportional to the size and, for the stock
// commission, to the price of each purchase and sale. For a Forex pair quoted in another
// currency than the dollar its money is as it stands at the trade's `quotedAt` price.
struct SizedPosition {
    Real size = 0;             // shares, contracts or lot units
    Real valuePerPrice = 0;    // money the whole position makes per unit of price in its favour
    Real entryCost = 0;        // commission at entry, or the Forex spread, in money
    Real exitCostFixed = 0;    // commission at exit that does not depend on the price (futures)
    Real exitCostPerPrice = 0; // commission at exit per unit of the exit price (stocks)
    Real riskMoney = 0;        // loss at the stop, costs included
    Real yieldMoney = 0;       // gain at the target, costs included

    Real exitCostAt(Real price) const { return exitCostFixed + exitCostPerPrice * price; }

    // `count` times this position (of one unit), unpriced: every figure of it but the risk and
    // the yield grows with the size.
    SizedPosition times(Real count) const {
        SizedPosition p;
        p.size = size * count;
        p.valuePerPrice = valuePerPrice * count;
        p.entryCost = entryCost * count;
        p.exitCostFixed = exitCostFixed * count;
        p.exitCostPerPrice = exitCostPerPrice * count;
        return p;
    }

    // `count` shares, with a commission of `percent` of each purchase and sale at `entry`.
    static SizedPosition shares(Real count, Real entry, Real percent) {
        SizedPosition p;
        p.size = count;
        p.valuePerPrice = count;
        p.exitCostPerPrice = count * percent / 100;
        p.entryCost = entry * p.exitCostPerPrice;
        return p;
    }
    // `count` contracts worth `valuePerPrice` together, paying `costPerSide` at entry and exit.
    static SizedPosition contracts(Real count, Real valuePerPrice, Real costPerSide) {
        SizedPosition p;
        p.size = count;
        p.valuePerPrice = valuePerPrice;
        p.entryCost = costPerSide;
        p.exitCostFixed = costPerSide;
        return p;
    }
    // A lot worth `valuePerPrice`, entered `spread` (in price) against the trader.
    static SizedPosition lot(Real size, Real valuePerPrice, Real spread) {
        SizedPosition p;
        p.size = size;
        p.valuePerPrice = valuePerPrice;
        p.entryCost = spread * valuePerPrice;
        return p;
    }
};

// What a calculation that ran to its end sized: the ticket's numbers as it read them, the
// requested position and, when the calculation proposed one, the optimal position.
struct SizedTrade {
    MarketTab market = MarketTab::Stocks;
    PositionSide side = PositionSide::Long;
    Real capital = 0;
    // Edit2: percent of the capital accepted to lose in one trade; none when its text is no number
    // (the calculation itself may not need it).
    std::optional<Real> riskPercent;
    Real entry = 0;
    Real stop = 0;
    Real target = 0;
    std::string currency; // as the window appends it to money amounts
    SizedPosition requested;
    std::optional<SizedPosition> optimal;
    // One share, one contract or one unit of currency of a lot, with its costs: whatever size
    // the trader takes is a multiple of it.
    SizedPosition unit;
    Real sizeStep = 1;          // the position is taken in multiples of this (a lot: 1000)
    Real marginPerContract = 0; // futures: the capital one contract ties up
    // Forex, a pair quoted in another currency: the price the positions' money stands at
    // (atExitPrice); 0 where the money is the account's own.
    Real quotedAt = 0;

    SizedTrade(MarketTab onMarket, PositionSide onSide, Real ofCapital,
               std::optional<Real> riskShare, Real entryPrice, Real stopPrice, Real targetPrice,
               std::string inCurrency)
        : market(onMarket), side(onSide), capital(ofCapital), riskPercent(riskShare),
          entry(entryPrice), stop(stopPrice), target(targetPrice), currency(std::move(inCurrency)) {
    }

    bool isLong() const { return side == PositionSide::Long; }
    // How position `p` of this trade turns a price into money.
    PositionTerms termsOf(const SizedPosition& p) const {
        return {.side = side,
                .entry = entry,
                .valuePerPrice = p.valuePerPrice,
                .entryCost = p.entryCost,
                .exitCostFixed = p.exitCostFixed,
                .exitCostPerPrice = p.exitCostPerPrice,
                .quotedAt = quotedAt};
    }
    // The position's result when it is closed at `price`, after every cost: positive is a gain.
    Real netResultAt(const SizedPosition& p, Real price) const {
        return unroundedResultAt(termsOf(p), price).value();
    }
    // The money `sharePercent` of the position makes closed at `price`, to the kopeck.
    Real moneyAt(const SizedPosition& p, Real price, Real sharePercent = 100) const {
        return resultMoneyAt(termsOf(p), price, sharePercent);
    }
    // Fills the position's risk and yield from its prices and costs, to the kopeck (or cent):
    // the risk is the money lost when the stop closes the position, the trade's 1R.
    SizedPosition priced(SizedPosition p) const {
        p.riskMoney = roundDecimalTo2(-netResultAt(p, stop));
        p.yieldMoney = moneyAt(p, target);
        return p;
    }
    // The position of `size` shares, contracts or lot units, priced.
    SizedPosition positionOf(Real size) const { return priced(unit.times(size)); }
    // Whether a position of `size` keeps within the risk the trader accepts (costs counted) and
    // within what the capital can hold: the shares it buys, the margin of its contracts, the
    // largest lot the program allows.
    bool fits(Real size) const;
    // The position taken unless the trader says otherwise: the optimal one (without one, the
    // largest that fits) cut to whole shares, contracts or lot steps that fit.
    Real defaultTakenSize() const;
    // The most whole shares, contracts or lot steps, up to `bound`, that the risk the trader
    // accepts and the capital both allow, costs counted; 0 when not even one step does.
    Real largestFitting(Real bound) const;
};

} // namespace pelorix
