// A trade's result is priced by one formula: the calculation's positions, the journal's plans
// and their parts must give the same money to the kopeck on every market and side, and the
// price solved for a result (break-even, 1R…3R) must give that result back.
#include "calc/position_result.h"
#include "calc/sized_trade.h"
#include "journal/journal_entry.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

struct PricedCase {
    const char* name;
    MarketTab market;
    PositionTerms terms;
    Real exitPrice;
    Real sharePercent;
    Real money;
};

// 100 shares at 250 with 0,05 % each way pay 12,50 at entry and 0,05 per unit of exit price;
// 3 futures contracts at 30 a point pay 15 each way; a lot of 10 000 EUR/USD enters 2 points
// against the trader; USD/CHF short, 209 000 francs a point less 3 points of spread, loses
// 2 299 francs at its stop, which are 2 299 ÷ 0,93428 = 2 460,72 dollars there.
const PositionTerms kShares{PositionSide::Long, 250, 100, 12.5L, 0, 0.05L, 0};
const PositionTerms kSharesShort{PositionSide::Short, 250, 100, 12.5L, 0, 0.05L, 0};
const PositionTerms kFutures{PositionSide::Long, 100, 30, 15, 15, 0, 0};
const PositionTerms kFuturesShort{PositionSide::Short, 100, 30, 15, 15, 0, 0};
const PositionTerms kEurUsd{PositionSide::Long, 1.1L, 10000, 2, 0, 0, 0};
const PositionTerms kEurUsdShort{PositionSide::Short, 1.1L, 10000, 2, 0, 0, 0};
// Its money per unit of price and its spread stand at the entry's price, in dollars.
const PositionTerms kUsdChf{.side = PositionSide::Short,
                            .entry = 0.92358L,
                            .valuePerPrice = 209000 / 0.92358L,
                            .entryCost = 62.7L / 0.92358L,
                            .quotedAt = 0.92358L};
PositionTerms longOf(PositionTerms t) {
    t.side = PositionSide::Long;
    return t;
}

const PricedCase kCases[] = {
    {"shares long, target", MarketTab::Stocks, kShares, 260, 100, 974.5L},
    {"shares long, stop", MarketTab::Stocks, kShares, 245, 100, -524.75L},
    {"shares long, half out", MarketTab::Stocks, kShares, 260, 50, 487.25L},
    {"shares short, target", MarketTab::Stocks, kSharesShort, 240, 100, 975.5L},
    {"futures long, target", MarketTab::Futures, kFutures, 110, 100, 270},
    {"futures long, a third out", MarketTab::Futures, kFutures, 110, 33.33L, 89.99L},
    {"futures short, target", MarketTab::Futures, kFuturesShort, 95, 100, 120},
    {"EUR/USD long, 50 points", MarketTab::Forex, kEurUsd, 1.105L, 100, 48},
    {"EUR/USD long, at entry", MarketTab::Forex, kEurUsd, 1.1L, 100, -2},
    {"USD/CHF short, stop", MarketTab::Forex, kUsdChf, 0.93428L, 100, -2460.72L},
    {"USD/CHF short, 40 % out at stop", MarketTab::Forex, kUsdChf, 0.93428L, 40, -984.29L},
};

JournalEntry planWith(MarketTab market, const PositionTerms& t) {
    JournalEntry e;
    e.market = market;
    e.side = t.side;
    e.entry = static_cast<double>(t.entry);
    e.stop = e.entry; // a stop at the entry loses the costs: an R to measure by
    e.valuePerPrice = static_cast<double>(t.valuePerPrice);
    e.entryCost = static_cast<double>(t.entryCost);
    e.exitCostFixed = static_cast<double>(t.exitCostFixed);
    e.exitCostPerPrice = static_cast<double>(t.exitCostPerPrice);
    e.quotedAt = static_cast<double>(t.quotedAt);
    return e;
}

TEST(PositionResult, CalculationAndJournalPriceAlikeToTheKopeck) {
    for (const PricedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultMoneyAt(c.terms, c.exitPrice, c.sharePercent), c.money);

        SizedTrade trade(c.market, c.terms.side, 1000000, std::nullopt, c.terms.entry, 0, 0, "");
        trade.quotedAt = c.terms.quotedAt;
        SizedPosition p;
        p.valuePerPrice = c.terms.valuePerPrice;
        p.entryCost = c.terms.entryCost;
        p.exitCostFixed = c.terms.exitCostFixed;
        p.exitCostPerPrice = c.terms.exitCostPerPrice;
        EXPECT_EQ(trade.moneyAt(p, c.exitPrice, c.sharePercent), c.money);

        // The journal keeps the terms as doubles; the kopecks come out the same.
        const JournalEntry plan = planWith(c.market, c.terms);
        EXPECT_EQ(partResultAt(plan, c.exitPrice, c.sharePercent), c.money);
        if (c.sharePercent == 100) {
            EXPECT_EQ(resultAt(plan, c.exitPrice).money, c.money);
        }
    }
}

struct SolvedCase {
    const char* name;
    PositionTerms terms;
    Real result;
    bool reachable;
};

// A long of 209 000 USD/CHF never makes 209 000 dollars or more, however high the franc price
// climbs, nor does its short lose that much; a short of 100 shares at 250 makes at most
// 25 000 less its costs, where the price would fall to 0.
const SolvedCase kSolved[] = {
    {"shares long, break-even", kShares, 0, true},
    {"shares long, 2R", kShares, 2 * 524.75L, true},
    {"shares long, the stop's loss", kShares, -524.75L, true},
    {"shares short, break-even", kSharesShort, 0, true},
    {"shares short, 3R", kSharesShort, 3 * 525.25L, true},
    {"futures long, break-even", kFutures, 0, true},
    {"futures long, 1R", kFutures, 180, true},
    {"futures short, break-even", kFuturesShort, 0, true},
    {"futures short, 2R", kFuturesShort, 360, true},
    {"EUR/USD long, break-even", kEurUsd, 0, true},
    {"EUR/USD long, 1R", kEurUsd, 52, true},
    {"EUR/USD short, 3R", kEurUsdShort, 156, true},
    {"USD/CHF short, break-even", kUsdChf, 0, true},
    {"USD/CHF short, 1R", kUsdChf, 2460.72L, true},
    {"USD/CHF short, the stop's loss", kUsdChf, -2460.72L, true},
    {"USD/CHF long, break-even", longOf(kUsdChf), 0, true},
    {"USD/CHF long, 5 000 gained", longOf(kUsdChf), 5000, true},
    {"USD/CHF long, more than the lot", longOf(kUsdChf), 250000, false},
    {"USD/CHF short, losing more than the lot", kUsdChf, -250000, false},
    {"shares short, more than the whole price", kSharesShort, 25000, false},
    {"futures short, more than the whole price", kFuturesShort, 3000, false},
};

TEST(PositionResult, PriceSolvedForAResultGivesItBack) {
    for (const SolvedCase& c : kSolved) {
        SCOPED_TRACE(c.name);
        const std::optional<Real> price = exitPriceFor(c.terms, c.result);
        EXPECT_EQ(price.has_value(), c.reachable);
        if (!price) continue;
        EXPECT_GT(*price, 0);
        // Far inside a kopeck: a solving formula that drifted from the rule fails here.
        EXPECT_NEAR(unroundedResultAt(c.terms, *price).value(), c.result, 1e-6);
    }
}

} // namespace
} // namespace pelorix
