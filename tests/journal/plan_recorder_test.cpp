#include "journal/plan_recorder.h"
#include "support/error_of.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// A Forex short: 0,5 lot of 50000 units, 2 points of spread at 0,0001.
SizedTrade forexShort() {
    SizedTrade t(MarketTab::Forex, PositionSide::Short, 10000, 1, 1.1, 1.11, 1.08, "$");
    t.unit = SizedPosition::lot(1, 100000, 0.0002);
    t.requested = t.priced(SizedPosition::lot(0.5, 50000, 0.0002));
    t.optimal = t.priced(SizedPosition::lot(0.18, 18000, 0.0002));
    return t;
}

// The plan taken at the requested size.
TradePlan planOf(const SizedTrade& trade, const std::string& pair) {
    TicketInputs inputs;
    inputs.market = trade.market;
    inputs.pair = pair;
    const Verdict within{VerdictCode::WithinRisk, trade.market, trade.side, "50000"};
    return {inputs, trade, {}, within, trade.requested.size};
}

TEST(PlanRecorder, SavesTheCurrentPlanWithItsCostsAtTheProgramsClock) {
    testing::TempFolder folder;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    FixedClock clock("2026-03-02 10:15:00");
    const Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
    JournalStore store(folder.path());
    CurrentPlan plan;
    PlanRecorder recorder(store, env, plan);

    EXPECT_EQ(testing::errorOf([&] { recorder.save(); }), kNothingToSave);
    plan.calculated(planOf(forexShort(), "EUR/USD"));
    const SavedPlan saved = recorder.save();
    const std::int64_t id = saved.id;
    // The success is the caller's to show in its window; no box interrupts the trader.
    EXPECT_EQ(saved.report, kPlanSaved);
    EXPECT_TRUE(dialogs.boxes.empty());

    const JournalEntry e = store.entries().at(0);
    EXPECT_EQ(e.id, id);
    EXPECT_EQ(e.savedAt, "2026-03-02 10:15:00");
    EXPECT_EQ(e.market, MarketTab::Forex);
    EXPECT_EQ(e.instrument, "EUR/USD");
    EXPECT_EQ(e.side, PositionSide::Short);
    EXPECT_EQ(e.verdict, "within_risk:50000"); // the journal keeps the verdict's code
    EXPECT_DOUBLE_EQ(double(e.takenSize), 0.5);
    EXPECT_DOUBLE_EQ(double(*e.optimalSize), 0.18);
    // Prices such as 1,11 have no exact binary form: the figures agree to far more than shown.
    // Stop 0,01 against at 50000 per unit of price, plus the spread of 10: a risk of 510.
    EXPECT_NEAR(double(e.riskMoney), 510, 1e-9);
    EXPECT_NEAR(double(e.riskPercent), 5.1, 1e-12);
    EXPECT_NEAR(double(e.yieldMoney), 990, 1e-9);
    // The outcome comes from the plan's own terms: closed at the stop it is −1 R exactly.
    EXPECT_NEAR(double(*resultAt(e, 1.11).r), -1, 1e-12);

    // A calculation that was refused leaves nothing to save, not the plan before it.
    plan.calculated(std::nullopt);
    EXPECT_EQ(testing::errorOf([&] { recorder.save(); }), kNothingToSave);
    EXPECT_EQ(store.entries().size(), 1u);
}

TEST(PlanRecorder, TheInstrumentBelongsToForexOnlyAndTheTargetsGoWithThePlan) {
    SizedTrade stocks(MarketTab::Stocks, PositionSide::Long, 100000, 2, 100, 95, 110, "руб.");
    stocks.unit = SizedPosition::shares(1, 100, 0.05);
    stocks.requested = stocks.priced(SizedPosition::shares(40, 100, 0.05));
    TradePlan plan = planOf(stocks, "EUR/USD");
    plan.targets = {{105.5, 60}, {110, 40}};
    const JournalEntry e = planEntry(plan, "2026-03-02 10:15:00");
    EXPECT_EQ(e.market, MarketTab::Stocks);
    EXPECT_EQ(e.instrument, "");
    ASSERT_EQ(e.targets.size(), 2u);
    EXPECT_EQ(double(e.targets[0].price), 105.5);
    EXPECT_EQ(double(e.targets[1].sharePercent), 40);
    EXPECT_DOUBLE_EQ(double(e.exitCostPerPrice), 0.02);
    EXPECT_DOUBLE_EQ(double(e.entryCost), 2);
}

// The journal prices a plan on the size taken, and its 1R is the loss at the stop of that size
// with every cost, to the kopeck: closed at the stop, each market's trade is −1R exactly, even
// where the costs leave fractions of a kopeck or the percent of the capital rounds to 0.
TEST(PlanRecorder, ThePositionTakenClosedAtItsStopIsMinusOneR) {
    struct Case {
        const char* name;
        SizedTrade trade;
        Real taken;
        Real risk; // the loss at the stop by hand
    };
    SizedTrade stocks(MarketTab::Stocks, PositionSide::Long, 100000, 2, 250, 240, 280, "руб.");
    stocks.unit = SizedPosition::shares(1, 250, 0);
    stocks.requested = stocks.positionOf(400); // the whole capital
    SizedTrade commissioned(MarketTab::Stocks, PositionSide::Short, 100000, 2, 100.37, 103.11, 95,
                            "руб.");
    commissioned.unit = SizedPosition::shares(1, 100.37, 0.043);
    SizedTrade futures(MarketTab::Futures, PositionSide::Long, 1000000, 2, 100, 99.3, 104, "руб.");
    futures.unit = SizedPosition::contracts(1, 10, 0);
    SizedTrade futuresCosts(MarketTab::Futures, PositionSide::Short, 100000, 2, 1500, 1510, 1470,
                            "руб.");
    futuresCosts.unit = SizedPosition::contracts(1, 10, 2.35);
    SizedTrade forex(MarketTab::Forex, PositionSide::Long, 10000, 2, 1.3, 1.295, 1.31, "usd");
    forex.unit = SizedPosition::lot(1, 1, 0.0002);
    const Case cases[] = {
        {"advice of 200 shares, not the whole capital", stocks, 200, 2000},
        {"short with a commission of 0,043 %", commissioned, 137,
         137 * (2.74 + 0.043 / 100 * (100.37 + 103.11))},
        {"one contract, 0,0007 % of a large capital", futures, 1, 7},
        {"contracts paying each side", futuresCosts, 12, 12 * (100 + 2 * 2.35)},
        {"lot of 38000 with its spread", forex, 38000, 197.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradePlan plan = planOf(c.trade, "");
        plan.takenSize = c.taken;
        const JournalEntry e = planEntry(plan, "2026-03-02 10:15:00");
        EXPECT_DOUBLE_EQ(e.takenSize, double(c.taken));
        EXPECT_DOUBLE_EQ(e.riskMoney, double(roundDecimalTo2(c.risk)));
        EXPECT_NEAR(e.riskPercent, double(roundDecimalTo2(c.risk) / c.trade.capital * 100), 1e-12);
        const TradeResult atStop = resultAt(e, e.stop);
        EXPECT_DOUBLE_EQ(double(atStop.money), -e.riskMoney);
        ASSERT_TRUE(atStop.r);
        EXPECT_EQ(*atStop.r, -1);
    }
}

TEST(PlanRecorder, APlanWithNothingTakenIsNotSaved) {
    testing::TempFolder folder;
    testing::RecordingDialogs dialogs;
    testing::RecordingShell shell;
    FixedClock clock("2026-03-02 10:15:00");
    const Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
    JournalStore store(folder.path());
    CurrentPlan plan;
    PlanRecorder recorder(store, env, plan);
    TradePlan nothing = planOf(forexShort(), "EUR/USD");
    nothing.takenSize = 0;
    plan.calculated(nothing);
    EXPECT_EQ(testing::errorOf([&] { recorder.save(); }), kNoRiskToSave);
    EXPECT_TRUE(store.entries().empty());
}

} // namespace
} // namespace pelorix
