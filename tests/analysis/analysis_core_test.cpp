// The analysis of a sized trade: figures checked by hand on the worked examples of each market,
// several targets and their refusals, the price ladder of a long and a short trade, and the
// drawdown simulation's repeatability and laws.
#include "analysis/drawdown_simulation.h"
#include "analysis/price_ladder.h"
#include "analysis/several_targets.h"
#include "analysis/trade_figures.h"
#include "support/grouped_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pelorix {
namespace {

using testing::nbsp;

// The stock example with 0,2 % commission: 1000 shares at 100, stop 95, target 115; the window
// shows a risk of 5390 and a yield of 14570.
SizedTrade stockLong() {
    // A 2 % risk of 100 000 is 2 000, but the position is set by hand: 1000 shares at 0,2 %
    // commission each side, so entry costs 200, exit 190 at the stop and 230 at the target.
    SizedTrade t(MarketTab::Stocks, PositionSide::Long, 100000, 2, 100, 95, 115, "руб.");
    t.requested = t.priced(SizedPosition::shares(1000, 100, 0.2L));
    return t;
}

// Its short twin: stop 105, target 85; risk 5410, yield 14630.
SizedTrade stockShort() {
    // Costs grow with the price for a short too: the stop at 105 costs 210 to leave, so the risk
    // is 5000 + 200 + 210 = 5410 against the long's 5390.
    SizedTrade t(MarketTab::Stocks, PositionSide::Short, 100000, 2, 100, 105, 85, "руб.");
    t.requested = t.priced(SizedPosition::shares(1000, 100, 0.2L));
    return t;
}

// The Forex example: 10000 of a direct pair, 1 usd a point of 0,0001, spread 2 points.
SizedTrade forexLong() {
    // Here the capital of 10 000 is in dollars, and the 0,0002 spread on 10 000 units costs 2 usd,
    // all of it on entry.
    SizedTrade t(MarketTab::Forex, PositionSide::Long, 10000, 2, 1.3L, 1.295L, 1.31L, "usd");
    t.requested = t.priced(SizedPosition::lot(10000, 10000, 0.0002L));
    return t;
}

// The futures example with 5 a contract and side: 3 contracts of 10 a point.
SizedTrade futuresShort() {
    // Three contracts move 30 a point; 30 points from 1500 to 1470 give 900, less 30 of
    // commission, 870.
    SizedTrade t(MarketTab::Futures, PositionSide::Short, 100000, 2, 1500, 1510, 1470, "руб.");
    t.requested = t.priced(SizedPosition::contracts(3, 30, 15));
    return t;
}

// Figures of the requested position with one target: its own yield and exit cost at that target,
// at a 50 % win rate unless told.
PositionFigures figures(const SizedTrade& t, Real winRate = 50) {
    const SizedPosition& p = t.requested;
    return figuresOf(t, p, p.yieldMoney, p.exitCostAt(t.target), winRate);
}

TEST(TradeFigures, StockLongByHand) {
    const SizedTrade t = stockLong();
    const PositionFigures f = figures(t);
    EXPECT_NEAR(f.riskMoney, 5390, 1e-9);
    EXPECT_NEAR(f.yieldMoney, 14570, 1e-9);
    EXPECT_NEAR(*f.rewardToRisk, 14570.0L / 5390, 1e-12);
    // Break-even win rate is risk ÷ (risk + yield): 5390 ÷ (5390 + 14570).
    EXPECT_NEAR(*f.breakEvenWinRate, 5390.0L / 19960 * 100, 1e-12); // 27,004 %
    EXPECT_NEAR(f.expectancyMoney, 4590, 1e-9);                     // (14570 − 5390) ÷ 2
    EXPECT_NEAR(f.expectancyPercent, 4.59L, 1e-12);
    EXPECT_NEAR(f.entryCost, 200, 1e-9);
    EXPECT_NEAR(f.exitCostAtStop, 190, 1e-9);
    EXPECT_NEAR(f.exitCostAtTarget, 230, 1e-9);
    // Costs share counts all three costs a losing trade pays: 200 on entry and 190 at the stop,
    // 390 of the 5390.
    EXPECT_NEAR(*f.costsShareOfRisk, 390.0L / 5390 * 100, 1e-12);
    // 1000·(X − 100) − 200 − 2·X = 0 → X = 100200 ÷ 998.
    EXPECT_NEAR(*f.breakEvenPrice, 100200.0L / 998, 1e-12);
    // The R prices solve the same equation with the result set to R × 5390: 100200 + 5390 = 105590
    // over 998.
    EXPECT_NEAR(*f.rPrices[0], 105590.0L / 998, 1e-12);
    EXPECT_NEAR(*f.rPrices[2], 116370.0L / 998, 1e-12);
    // At each R price the result is exactly that many risks.
    for (int r = 1; r <= 3; ++r)
        EXPECT_NEAR(t.netResultAt(t.requested, *f.rPrices[static_cast<std::size_t>(r - 1)]),
                    r * 5390, 1e-8);
}

TEST(TradeFigures, StockShortByHand) {
    const PositionFigures f = figures(stockShort());
    EXPECT_NEAR(f.riskMoney, 5410, 1e-9);
    EXPECT_NEAR(f.yieldMoney, 14630, 1e-9);
    // 1000·(100 − X) − 200 − 2·X = 0 → X = 99800 ÷ 1002, below the entry.
    EXPECT_NEAR(*f.breakEvenPrice, 99800.0L / 1002, 1e-12);
    // For the short the R prices lie below break-even, each R moving the price by 5410 ÷ 1002.
    EXPECT_NEAR(*f.rPrices[0], (99800.0L - 5410) / 1002, 1e-12);
    EXPECT_NEAR(f.exitCostAtStop, 210, 1e-9);
}

TEST(TradeFigures, FuturesShortAndForexLongByHand) {
    const PositionFigures fut = figures(futuresShort());
    EXPECT_NEAR(fut.riskMoney, 330, 1e-9); // 10 points · 30 + 30
    EXPECT_NEAR(fut.yieldMoney, 870, 1e-9);
    EXPECT_NEAR(*fut.breakEvenPrice, 1499, 1e-9); // a point pays the commission of 30
    EXPECT_NEAR(*fut.rPrices[1], 1477, 1e-9);     // 1499 − 660 ÷ 30
    EXPECT_NEAR(*fut.costsShareOfRisk, 30.0L / 330 * 100, 1e-12);

    const PositionFigures fx = figures(forexLong());
    // 0,005 from entry to stop on 10 000 units is 50, plus the 2 of spread; the target's 0,01 is
    // 100 less 2.
    EXPECT_NEAR(fx.riskMoney, 52, 1e-9);
    EXPECT_NEAR(fx.yieldMoney, 98, 1e-9);
    EXPECT_NEAR(fx.entryCost, 2, 1e-12); // the spread
    EXPECT_NEAR(*fx.breakEvenPrice, 1.3002L, 1e-12);
    // One R above break-even: 1,3002 + 52 ÷ 10 000.
    EXPECT_NEAR(*fx.rPrices[0], 1.3054L, 1e-12);
    EXPECT_NEAR(*fx.breakEvenWinRate, 52.0L / 150 * 100, 1e-12);
}

TEST(TradeFigures, ATradeThatCannotPayHasNoBreakEvenRate) {
    SizedTrade t = stockLong();
    // A negative yield leaves nothing to win, so risk ÷ (risk + yield) has no meaning and no rate
    // is given.
    t.requested.yieldMoney = -10;
    const PositionFigures f = figuresOf(t, t.requested, -10, 0, 50);
    EXPECT_FALSE(f.breakEvenWinRate);
    // The cases show the default win rate as ten points above the break-even rate, capped at 100,
    // and 50 when there is none.
    EXPECT_EQ(defaultWinRate(f.breakEvenWinRate), 50);
    EXPECT_EQ(defaultWinRate(Real(95)), 100);
    EXPECT_NEAR(defaultWinRate(Real(27.5)), 37.5, 1e-12);
}

// Pads the rows typed to kMaxTargets with empty ones, as the window always hands over all of them.
std::vector<TargetText> rows(std::initializer_list<TargetText> filled) {
    std::vector<TargetText> all(filled);
    all.resize(kMaxTargets);
    return all;
}

TEST(SeveralTargets, BlendTheYieldOfEachShare) {
    const SizedTrade t = stockLong();
    // The empty middle row is passed over, not refused: only the two filled rows become legs.
    const TargetsRead read = readTargets(rows({{"110", "50"}, {"", ""}, {"120", "50"}}), t, ',');
    ASSERT_EQ(read.error, "");
    ASSERT_EQ(read.legs.size(), 2u);
    const BlendedExit blend = blendedExit(t, t.requested, read.legs);
    // Half at 110 (gain 10000 − 200 − 220), half at 120 (20000 − 200 − 240).
    EXPECT_NEAR(blend.yieldMoney, (9580.0L + 19560) / 2, 1e-9);
    // The exit cost is the average of the two legs' exit costs: 220 at 110 and 240 at 120.
    EXPECT_NEAR(blend.exitCost, 230, 1e-9);
    EXPECT_EQ(readTargets(rows({}), t, ',').legs.size(), 0u);
}

TEST(SeveralTargets, RefuseWithAMessage) {
    const SizedTrade lng = stockLong();
    const SizedTrade sht = stockShort();
    struct Case {
        const SizedTrade& trade;
        std::vector<TargetText> rows;
        std::string message;
    };
    const std::vector<Case> cases{
        {lng, rows({{"110", "60"}, {"120", "30"}}),
         "Доли целей в сумме дают 90,00 %, а должны давать 100 %."},
        {lng, rows({{"99", "100"}}), "Цель 1 должна быть выше цены входа 100."},
        {sht, rows({{"90", "50"}, {"100", "50"}}), "Цель 2 должна быть ниже цены входа 100."},
        {lng, rows({{"110", ""}}), "Цель 1: укажите долю позиции в процентах."},
        {lng, rows({{"", "100"}}), "Цель 1: укажите цену."},
        {lng, rows({{"11x", "100"}}), "Цель 1: цена «11x» не является числом."},
        {lng, rows({{"110", "0"}, {"120", "100"}}),
         "Доля цели 1 должна быть больше 0 и не больше 100 %."},
    };
    // Each refusal drops every leg, even those read correctly before the faulty row.
    for (const Case& c : cases) {
        const TargetsRead read = readTargets(c.rows, c.trade, ',');
        EXPECT_EQ(read.error, c.message);
        EXPECT_TRUE(read.legs.empty());
    }
    // Thirds typed to the hundredth are a whole.
    EXPECT_EQ(
        readTargets(rows({{"110", "33,33"}, {"115", "33,33"}, {"120", "33,34"}}), lng, ',').error,
        "");
}

TEST(PriceLadder, LongStopBelowTargetsAboveWithMoneyAndR) {
    const SizedTrade t = stockLong();
    const PositionFigures f = figures(t);
    // priceDecimalsOf gives the decimals for the captions, three here, as the break-even caption
    // 100,401 shows.
    const FigureText text{',', priceDecimalsOf(100, 95, 115, ','), "руб."};
    const Drawing d = priceLadder(t, t.requested, f, {}, text);
    // The extent reaches a little below the stop and above 3R; zones and lines end at 0,35 of the
    // width and captions start at 0,37; the dashed lines are break-even and 1R to 3R, each at the
    // prices worked out above.
    EXPECT_EQ(d.describe(','),
              nbsp("extent (0; 93,271743) (1; 118,331463)\n"
                   "zone #FFCDD2 (0; 100) (0,35; 95)\n"
                   "zone #C8E6C9 (0; 100) (0,35; 115)\n"
                   "line #C62828 (0; 95) (0,35; 95)\n"
                   "line #212121 (0; 100) (0,35; 100)\n"
                   "line #2E7D32 (0; 115) (0,35; 115)\n"
                   "dashed #757575 (0; 100,400802) (0,35; 100,400802)\n"
                   "dashed #757575 (0; 105,801603) (0,35; 105,801603)\n"
                   "dashed #757575 (0; 111,202405) (0,35; 111,202405)\n"
                   "dashed #757575 (0; 116,603206) (0,35; 116,603206)\n"
                   "text (0,37; 95) Стоп 95 · -5 390,00 руб. · -1,00R\n"
                   "text (0,37; 100) Вход 100\n"
                   "text (0,37; 115) Цель 115 · +14 570,00 руб. · +2,70R\n"
                   "text (0,37; 100,400802) Безубыток 100,401\n"
                   "text (0,37; 105,801603) 1R 105,802 · +5 390,00 руб. · +1,00R\n"
                   "text (0,37; 111,202405) 2R 111,202 · +10 780,00 руб. · +2,00R\n"
                   "text (0,37; 116,603206) 3R 116,603 · +16 170,00 руб. · +3,00R\n"));
}

TEST(PriceLadder, ShortHasTheLossZoneAboveAndEachTargetWithItsShare) {
    const SizedTrade t = stockShort();
    const std::vector<TargetLeg> legs{{90, 50}, {80, 50}};
    const BlendedExit blend = blendedExit(t, t.requested, legs);
    const PositionFigures f = figuresOf(t, t.requested, blend.yieldMoney, blend.exitCost, 50);
    // Each leg's money is counted on its own shares against the whole risk: half at 90 is 500 × 10
    // − 100 − 90 = 4810, or 4810 ÷ 5410 = 0,89R.
    const Drawing d = priceLadder(t, t.requested, f, legs, {',', 3, "руб."});
    ASSERT_EQ(d.zones.size(), 2u);
    // The loss zone runs from the entry up to the stop, the profit zone down to the lowest target,
    // and the extent frames both.
    EXPECT_EQ(d.zones[0].to.y, 105); // loss up to the stop above
    EXPECT_EQ(d.zones[1].to.y, 80);  // profit down to the farthest target
    EXPECT_LT(d.low.y, 80);
    EXPECT_GT(d.high.y, 105);
    const std::string text = d.describe(',');
    // Each target's caption is the money of the half it closes there, with its costs.
    EXPECT_NE(text.find(nbsp("Цель 1 (50 %) 90 · +4 810,00 руб. · +0,89R")), std::string::npos)
        << text;
    EXPECT_NE(text.find(nbsp("Цель 2 (50 %) 80 · +9 820,00 руб. · +1,82R")), std::string::npos)
        << text;
}

// Only the seed makes the sequences differ, so two runs with the same inputs must agree to the
// last fan figure.
TEST(DrawdownSimulation, TheSeedRepeatsTheResultAndAnotherSeedChangesIt) {
    SimulationInputs in;
    in.riskFraction = 0.02;
    in.rewardToRisk = 2;
    in.winRate = 0.4;
    in.seed = 42;
    const SimulationResult a = simulateDrawdowns(in);
    const SimulationResult b = simulateDrawdowns(in);
    EXPECT_EQ(a.finalMedian, b.finalMedian);
    EXPECT_EQ(a.drawdown20, b.drawdown20);
    // 101 steps: the start and each of the 100 trades the 40-wins-in-100 estimate below assumes.
    ASSERT_EQ(a.fan.size(), 101u);
    for (std::size_t i = 0; i < a.fan.size(); ++i)
        EXPECT_EQ(a.fan[i].capital, b.fan[i].capital);
    in.seed = 43;
    const SimulationResult other = simulateDrawdowns(in);
    // Either figure may happen to match under another seed, so the test asks only that one of them
    // differs.
    EXPECT_TRUE(other.drawdown20 != a.drawdown20 || other.endBelowStart != a.endBelowStart);
    // The median has 40 wins in 100 trades, give or take sampling.
    EXPECT_NEAR(std::log(a.finalMedian), 40 * std::log(1.04) + 60 * std::log(0.98), 0.2);
    for (const auto& step : a.fan)
        EXPECT_TRUE(std::is_sorted(step.capital.begin(), step.capital.end()));
}

TEST(DrawdownSimulation, CertainOutcomesGiveExactFigures) {
    SimulationInputs in;
    in.riskFraction = 0.1;
    in.rewardToRisk = 1;
    in.trades = 10;
    in.sequences = 100;
    // With no chance involved every sequence ends at the same capital, so median and percentiles
    // match exactly.
    in.winRate = 0; // every trade loses: 0,9^10 ≈ 0,349, a fall of 65 %
    SimulationResult all = simulateDrawdowns(in);
    EXPECT_DOUBLE_EQ(all.finalMedian, std::pow(0.9, 10));
    // The drawdown and end-below-start figures are shares of the sequences: every one of them fell
    // past 20 % and 50 %.
    EXPECT_EQ(all.drawdown20, 1);
    EXPECT_EQ(all.drawdown50, 1);
    EXPECT_EQ(all.endBelowStart, 1);
    in.winRate = 1; // every trade wins
    all = simulateDrawdowns(in);
    // Every sequence gains 10 % ten times, so even the fifth percentile is the full 1,1^10.
    EXPECT_DOUBLE_EQ(all.finalP5, std::pow(1.1, 10));
    EXPECT_EQ(all.drawdown20, 0);
    EXPECT_EQ(all.endBelowStart, 0);
}

TEST(DrawdownSimulation, LongRunsSpreadTheFanOverItsSteps) {
    SimulationInputs in;
    in.trades = 10000;
    in.sequences = 50;
    const SimulationResult r = simulateDrawdowns(in);
    ASSERT_EQ(r.fan.size(), static_cast<std::size_t>(kFanSteps + 1));
    EXPECT_EQ(r.fan.front().trade, 0);
    // Long runs are thinned to kFanSteps steps: 10 000 trades over 200 steps put one every 50
    // trades, the last on the final trade.
    EXPECT_EQ(r.fan[1].trade, 50);
    EXPECT_EQ(r.fan.back().trade, 10000);
}

} // namespace
} // namespace pelorix
