// What the calculation tells its followers: the sized trade of every run that ends with figures,
// nothing for one that is refused or fails. Prices and costs checked by hand on the worked
// examples of each market.
#include "calc/calc_harness.h"

#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

class Followed : public ::testing::Test {
protected:
    Followed() {
        follow = harness.form.subscribeCalculations([this](const std::optional<TradePlan>& plan) {
            heard.push_back(plan ? std::optional(plan->sized) : std::nullopt);
            if (plan) lastPlan = plan;
        });
    }
    // The record of one calculation of the ticket.
    std::optional<SizedTrade> calculate(const Ticket& t) {
        harness.enter(t);
        heard.clear();
        harness.press();
        EXPECT_EQ(heard.size(), 1u);
        return heard.empty() ? std::nullopt : heard.back();
    }

    CalcHarness harness;
    std::vector<std::optional<SizedTrade>> heard;
    std::optional<TradePlan> lastPlan;
    Subscription follow;
};

Ticket stocks(const char* side, const char* stop, const char* target) {
    Ticket t;
    t.side = side;
    t.stop = stop;
    t.target = target;
    return t;
}

TEST_F(Followed, StockPositionCarriesItsLossAtTheStopAndTheCommissionOfEachSide) {
    harness.rates.fields["combrspot"] = "0,2";
    const auto trade = calculate(stocks("Лонг", "95", "115"));
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->market, MarketTab::Stocks);
    EXPECT_EQ(trade->currency, "руб.");
    EXPECT_EQ(trade->riskPercent, 2);
    // The whole capital: 1000 shares, 0,2 % of each purchase and sale.
    const SizedPosition& p = trade->requested;
    EXPECT_DOUBLE_EQ(p.size, 1000);
    EXPECT_DOUBLE_EQ(p.entryCost, 200);
    EXPECT_DOUBLE_EQ(p.exitCostAt(95), 190);
    EXPECT_DOUBLE_EQ(p.riskMoney, 5390);   // Edit12
    EXPECT_DOUBLE_EQ(p.yieldMoney, 14570); // Edit13
    // The proposal of 371,06 shares, priced the same way, to the kopeck.
    ASSERT_TRUE(trade->optimal);
    EXPECT_DOUBLE_EQ(trade->optimal->size, 371.06);
    EXPECT_DOUBLE_EQ(trade->optimal->riskMoney, 2000.01); // 371,06 × 5 + 371,06 × 195 × 0,002
    EXPECT_DOUBLE_EQ(trade->optimal->yieldMoney, 5406.34);
}

TEST_F(Followed, WholeCapitalIsTheOptimalStockPosition) {
    harness.rates.fields["combrspot"] = "0,1";
    Ticket t = stocks("Лонг", "97", "110");
    t.risk = "5";
    const auto trade = calculate(t);
    ASSERT_TRUE(trade && trade->optimal);
    EXPECT_DOUBLE_EQ(trade->optimal->size, trade->requested.size);
}

TEST_F(Followed, NoSenseKeepsTheRequestedPositionOnly) {
    harness.rates.fields["combrspot"] = "0,2";
    const auto trade = calculate(stocks("Лонг", "98", "101"));
    ASSERT_TRUE(trade);
    // The loss at the stop with 0,2 % of 100 and of 98 a share; the window shows 2400 and 600,
    // worked from percentages rounded to two decimals.
    EXPECT_DOUBLE_EQ(trade->requested.riskMoney, 2000 + 396);
    EXPECT_DOUBLE_EQ(trade->requested.yieldMoney, 1000 - 402);
    EXPECT_FALSE(trade->optimal);
}

TEST_F(Followed, FuturesContractsPayTheCommissionAtEntryAndExit) {
    harness.rates.fields["combrfut"] = "3";
    harness.rates.fields["comstockfut"] = "2";
    Ticket t;
    t.tab = 1;
    t.entry = "1500";
    t.stop = "1490";
    t.target = "1530";
    const auto trade = calculate(t);
    ASSERT_TRUE(trade);
    // 3 contracts at 10 a point; 5 a contract and side.
    EXPECT_DOUBLE_EQ(trade->requested.valuePerPrice, 30);
    EXPECT_DOUBLE_EQ(trade->requested.entryCost, 15);
    EXPECT_DOUBLE_EQ(trade->requested.exitCostAt(1490), 15);
    EXPECT_DOUBLE_EQ(trade->requested.riskMoney, 330);
    EXPECT_DOUBLE_EQ(trade->requested.yieldMoney, 870);
    // Within risk, long: whole contracts of the optimum 20.
    ASSERT_TRUE(trade->optimal);
    EXPECT_DOUBLE_EQ(trade->optimal->size, 20);
    EXPECT_DOUBLE_EQ(trade->optimal->riskMoney, 20 * 100 + 20 * 10);
}

// A short within the risk shows in the main window the figures of exactly the allowed percent,
// 12,5 contracts; the position proposed is whole contracts.
TEST_F(Followed, AShortWithinTheRiskProposesWholeContracts) {
    Ticket t;
    t.tab = 1;
    t.side = "Шорт";
    t.entry = "1000";
    t.stop = "1016";
    t.target = "950";
    t.margin = "1000";
    t.contracts = "1";
    const auto trade = calculate(t);
    ASSERT_TRUE(trade && trade->optimal);
    EXPECT_EQ(harness.form.Label20.text(), "12500 руб. или 12,5 контр.");
    EXPECT_EQ(harness.form.Label39.text(), "2000 руб.");
    EXPECT_DOUBLE_EQ(trade->optimal->size, 12);
}

TEST_F(Followed, ForexLotPaysTheSpreadAtEntry) {
    Ticket t;
    t.tab = 2;
    t.capital = "10000";
    t.entry = "1,3";
    t.stop = "1,295";
    t.target = "1,31";
    harness.enter(t);
    harness.form.Edit14.setText("1"); // the lookup's dollar value of a point of 10000
    heard.clear();
    harness.press();
    ASSERT_EQ(heard.size(), 1u);
    const auto& trade = heard.back();
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->currency, "usd");
    EXPECT_NEAR(trade->requested.valuePerPrice, 10000, 1e-9);
    EXPECT_NEAR(trade->requested.entryCost, 2, 1e-9); // two points of 1 usd
    EXPECT_DOUBLE_EQ(trade->requested.riskMoney, 52);
    EXPECT_DOUBLE_EQ(trade->requested.yieldMoney, 98);
    ASSERT_TRUE(trade->optimal);
    EXPECT_DOUBLE_EQ(trade->optimal->size, 38000);
    // As Label39 and Label40 show it: 197,6 and 372,4 usd.
    EXPECT_NEAR(trade->optimal->riskMoney, 197.6, 1e-9);
    EXPECT_NEAR(trade->optimal->yieldMoney, 372.4, 1e-9);
}

TEST_F(Followed, RefusedStoppedAndFailedRunsTellNothingSized) {
    Ticket refused = stocks("Лонг", "105", "115"); // stop above the entry
    EXPECT_FALSE(calculate(refused));
    Ticket silent = stocks("Лонг", "", "115"); // no stop: ends without a word
    EXPECT_FALSE(calculate(silent));
    harness.rates.fields["combrspot"] = std::string(FakeCommissionRow::kNull);
    EXPECT_FALSE(calculate(stocks("Лонг", "95", "115"))); // the data layer's error
    EXPECT_EQ(harness.dialogs.boxes.size(), 2u);
}

TEST_F(Followed, MarginLimitTellsNothingSized) {
    Ticket t;
    t.tab = 1;
    t.entry = "1500";
    t.stop = "1490";
    t.target = "1530";
    t.contracts = "30";
    EXPECT_FALSE(calculate(t));
}

// The position taken unless the trader says otherwise: the optimal one cut to whole shares,
// contracts or thousands of a lot, within the risk with its costs and within the margin the
// capital pays. The main window's own proposal may be more (it leaves costs out, and the margin).
TEST_F(Followed, TheDefaultPositionIsWholeWithinTheRiskWithCostsAndTheMargin) {
    struct Case {
        const char* name;
        Ticket ticket;
        const char* rateField; // the commission the case pays
        const char* rate;
        Real taken;
    };
    Ticket advice = stocks("Лонг", "240", "280"); // 400 shares is the whole capital
    advice.entry = "250";
    Ticket margin;
    margin.tab = 1;
    margin.stop = "99";
    margin.target = "110";
    margin.margin = "3000";
    margin.contracts = "1";
    Ticket shortWithin = margin; // the main window proposes 1096,3 contracts
    shortWithin.side = "Шорт";
    shortWithin.capital = "109630";
    shortWithin.risk = "1";
    shortWithin.stop = "101";
    shortWithin.target = "90";
    shortWithin.margin = "10";
    shortWithin.pointValue = "1";
    const Case cases[] = {
        {"advice of 200 shares", advice, "combrspot", "0", 200},
        {"no proposal: 2000 ÷ (2 + 0,2 % of 100 and 98)", stocks("Лонг", "98", "101"), "combrspot",
         "0,2", 834},
        {"at most capital ÷ margin contracts, not 200", margin, "combrfut", "0", 33},
        {"1096,3 contracts less the commission of 1 a side: 1096,3 ÷ 3", shortWithin, "combrfut",
         "1", 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness.rates.fields = {
            {"combrspot", "0"}, {"comstockspot", "0"}, {"combrfut", "0"}, {"comstockfut", "0"}};
        harness.rates.fields[c.rateField] = c.rate;
        ASSERT_TRUE(calculate(c.ticket));
        ASSERT_TRUE(lastPlan);
        EXPECT_EQ(lastPlan->takenSize, c.taken);
        EXPECT_TRUE(lastPlan->sized.fits(c.taken));
        EXPECT_FALSE(lastPlan->sized.fits(c.taken + 1));
    }
}

TEST_F(Followed, TheDefaultLotIsWholeThousandsWithinTheRiskWithTheSpread) {
    Ticket t;
    t.tab = 2;
    t.capital = "10000";
    t.entry = "1,3";
    t.stop = "1,295";
    t.target = "1,31";
    harness.enter(t);
    harness.form.Edit14.setText("1");
    harness.press();
    ASSERT_TRUE(lastPlan);
    EXPECT_EQ(lastPlan->takenSize, 38000);
    EXPECT_NEAR(lastPlan->taken().riskMoney, 197.6, 1e-9); // within 200 with the spread
    EXPECT_FALSE(lastPlan->sized.fits(39000));
}

// The share count typed on the stock tab is the size taken; the window's figures stay those of
// the whole capital.
TEST_F(Followed, SharesTypedOnTheStockTabAreTheSizeTaken) {
    harness.form.takenSharesEdit.setText("150");
    ASSERT_TRUE(calculate(stocks("Лонг", "95", "115")));
    EXPECT_EQ(lastPlan->takenSize, 150);
    EXPECT_DOUBLE_EQ(lastPlan->sized.requested.size, 1000);
    EXPECT_EQ(harness.form.Edit12.text(), "5000 руб.");

    harness.form.takenSharesEdit.setText("1,5");
    EXPECT_FALSE(calculate(stocks("Лонг", "95", "115")));
    ASSERT_FALSE(harness.dialogs.boxes.empty());
    EXPECT_NE(harness.dialogs.boxes.back().find("«Беру, акций»"), std::string::npos);
}

} // namespace
} // namespace pelorix::testing
