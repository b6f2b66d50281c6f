// A trade's result is priced by one formula: the calculation's positions, the journal's plans
// and their parts must give the same money to the kopeck on every market and side.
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
// Its money per unit of price and its spread stand at the entry's price, in dollars.
const PositionTerms kUsdChf{.side = PositionSide::Short,
                            .entry = 0.92358L,
                            .valuePerPrice = 209000 / 0.92358L,
                            .entryCost = 62.7L / 0.92358L,
                            .quotedAt = 0.92358L};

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
} // namespace
} // namespace pelorix
