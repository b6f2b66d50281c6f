#pragma once

#include "calc/trade_ticket.h"

#include <optional>
#include <string>

namespace pelorix {

// One position as the calculation sized it, priced so that its result can be found at any exit
// price. Every cost the calculation counts is proportional to the size and, for the stock
// commission, to the price of each purchase and sale.
struct SizedPosition {
    Real size = 0;             // shares, contracts or lot units
    Real valuePerPrice = 0;    // money the whole position makes per unit of price in its favour
    Real entryCost = 0;        // commission at entry, or the Forex spread, in money
    Real exitCostFixed = 0;    // commission at exit that does not depend on the price (futures)
    Real exitCostPerPrice = 0; // commission at exit per unit of the exit price (stocks)
    Real riskMoney = 0;        // loss at the stop, costs included
    Real yieldMoney = 0;       // gain at the target, costs included

    Real exitCostAt(Real price) const { return exitCostFixed + exitCostPerPrice * price; }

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

    SizedTrade(MarketTab market, PositionSide side, Real capital, std::optional<Real> riskPercent,
               Real entry, Real stop, Real target, std::string currency)
        : market(market), side(side), capital(capital), riskPercent(riskPercent), entry(entry),
          stop(stop), target(target), currency(std::move(currency)) {}

    bool isLong() const { return side == PositionSide::Long; }
    // The position's result when it is closed at `price`, after every cost: positive is a gain.
    Real netResultAt(const SizedPosition& p, Real price) const {
        const Real move = isLong() ? price - entry : entry - price;
        return move * p.valuePerPrice - p.entryCost - p.exitCostAt(price);
    }
    // Fills the position's risk and yield from its prices and costs.
    SizedPosition priced(SizedPosition p) const {
        p.riskMoney = -netResultAt(p, stop);
        p.yieldMoney = netResultAt(p, target);
        return p;
    }
};

} // namespace pelorix
