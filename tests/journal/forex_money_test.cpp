// One rule for Forex money: a result made in the quote currency is turned into dollars at the
// price where it happens — the loss at the stop at the stop price, each exit at its own price, a
// cross pair also through the base currency's dollar rate typed on the ticket. The figures below
// are worked by hand from the lot, the prices and the spread, never from the program:
//   quote result = (exit − entry with spread) × lot for a long, (entry with spread − exit) × lot
//   for a short; dollars = that for …/USD, that ÷ exit for USD/…, that × rate ÷ exit for a cross.
#include "analysis/trade_figures.h"
#include "calc/calc_harness.h"
#include "journal/journal_csv.h"
#include "journal/plan_recorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pelorix::testing {
namespace {

struct Exit {
    const char* price;
    double money; // the whole position closed there
    double half;  // half of it closed there, as its own fill
};

struct MoneyCase {
    const char* name;
    const char* pair;
    const char* side;
    const char* lot;
    const char* entry;
    const char* stop;
    const char* target;
    const char* rate; // the base currency's dollar rate of a cross pair
    double oneR;      // the loss at the stop
    double atTarget;
    Exit between;
};

// Steps and spreads as shipped: USD/CHF 0,0001 and 3, USD/JPY 0,01 and 2, EUR/GBP 0,0001 and 3,
// EUR/USD 0,0001 and 2.
const MoneyCase kCases[] = {
    // The trader's case: the stop loses 0,011 × 209 000 = 2 299 francs, at 0,93428 a dollar.
    {"USD/CHF short",
     "USD/CHF",
     "Шорт",
     "209000",
     "0,92358",
     "0,93428",
     "0,90358",
     "",
     2460.72,
     4556.65,
     {"0,92", 745.13, 372.57}},
    // 1 030 francs lost at 0,89; 1 970 won at 0,92.
    {"USD/CHF long",
     "USD/CHF",
     "Лонг",
     "100000",
     "0,9",
     "0,89",
     "0,92",
     "",
     1157.30,
     2141.30,
     {"0,91", 1065.93, 532.97}},
    // 10 200 yen lost at 151; 29 800 won at 147.
    {"USD/JPY short",
     "USD/JPY",
     "Шорт",
     "10000",
     "150",
     "151",
     "147",
     "",
     67.55,
     202.72,
     {"149,5", 32.11, 16.05}},
    {"USD/JPY long",
     "USD/JPY",
     "Лонг",
     "10000",
     "150",
     "149",
     "153",
     "",
     68.46,
     194.77,
     {"151", 64.90, 32.45}},
    // 1 030 pounds lost, each worth 1,3 ÷ 0,79 dollars at the stop.
    {"EUR/GBP long",
     "EUR/GBP",
     "Лонг",
     "100000",
     "0,8",
     "0,79",
     "0,82",
     "1,3",
     1694.94,
     3123.17,
     {"0,81", 1556.79, 778.40}},
    {"EUR/GBP short",
     "EUR/GBP",
     "Шорт",
     "100000",
     "0,8",
     "0,81",
     "0,78",
     "1,3",
     1653.09,
     3283.33,
     {"0,79", 1596.20, 798.10}},
    // Quoted in dollars: nothing to convert, the worked example of the main window.
    {"EUR/USD long",
     "EUR/USD",
     "Лонг",
     "10000",
     "1,3",
     "1,295",
     "1,31",
     "",
     52,
     98,
     {"1,305", 48, 24}},
    {"EUR/USD short",
     "EUR/USD",
     "Шорт",
     "10000",
     "1,3",
     "1,305",
     "1,29",
     "",
     52,
     98,
     {"1,295", 48, 24}},
};

// The ticket calculated in the main window, and the plan it made taken at the ticket's own lot.
TradePlan calculated(CalcHarness& h, const MoneyCase& c) {
    Ticket t;
    t.tab = 2;
    t.side = c.side;
    t.capital = "100000";
    t.entry = c.entry;
    t.stop = c.stop;
    t.target = c.target;
    t.instrument = c.pair;
    t.lot = c.lot;
    t.usdRate = c.rate;
    t.usdRateShown = *c.rate != '\0';
    h.enter(t);
    std::optional<TradePlan> plan;
    const Subscription following =
        h.form.subscribeCalculations([&](const std::optional<TradePlan>& p) { plan = p; });
    h.press();
    EXPECT_TRUE(h.dialogs.boxes.empty()) << c.name;
    if (!plan) throw AppError(std::string("no plan for ") + c.name);
    plan->takenSize = plan->sized.requested.size;
    return *plan;
}

Real price(const char* text) {
    return parseNumber(text, ',');
}

TEST(ForexMoney, EveryResultIsTurnedIntoDollarsAtThePriceWhereItHappens) {
    for (const MoneyCase& c : kCases) {
        CalcHarness h;
        const JournalEntry e = planEntry(calculated(h, c), "2026-03-02 10:00:00");

        EXPECT_DOUBLE_EQ(e.riskMoney, c.oneR) << c.name;
        EXPECT_DOUBLE_EQ(double(lossAtStop(e)), c.oneR) << c.name;
        EXPECT_DOUBLE_EQ(e.yieldMoney, c.atTarget) << c.name;
        const TradeResult atStop = resultAt(e, e.stop);
        EXPECT_DOUBLE_EQ(double(atStop.money), -c.oneR) << c.name;
        EXPECT_EQ(double(*atStop.r), -1) << c.name;
        EXPECT_DOUBLE_EQ(double(resultAt(e, e.target).money), c.atTarget) << c.name;
        EXPECT_DOUBLE_EQ(double(resultAt(e, price(c.between.price)).money), c.between.money)
            << c.name;
        EXPECT_DOUBLE_EQ(double(partResultAt(e, price(c.between.price), 50)), c.between.half)
            << c.name;
    }
}

// The analysis prices the same position by the same rule: its risk is the journal's 1R, and the
// prices it names for break-even and 1R, 2R, 3R give exactly those results.
TEST(ForexMoney, TheAnalysisPricesAndNamesExitsByTheSameRule) {
    for (const MoneyCase& c : kCases) {
        CalcHarness h;
        const TradePlan plan = calculated(h, c);
        const SizedPosition taken = plan.taken();
        EXPECT_DOUBLE_EQ(double(taken.riskMoney), c.oneR) << c.name;
        EXPECT_DOUBLE_EQ(double(taken.yieldMoney), c.atTarget) << c.name;

        const PositionFigures f = figuresOf(plan.sized, taken, taken.yieldMoney, 0, 50);
        ASSERT_TRUE(f.breakEvenPrice) << c.name;
        EXPECT_NEAR(double(plan.sized.netResultAt(taken, *f.breakEvenPrice)), 0, 1e-9) << c.name;
        for (int r = 1; r <= 3; ++r) {
            const auto at = f.rPrices[static_cast<std::size_t>(r - 1)];
            ASSERT_TRUE(at) << c.name << " " << r << "R";
            EXPECT_NEAR(double(plan.sized.netResultAt(taken, *at)), r * c.oneR, 1e-8)
                << c.name << " " << r << "R";
        }
    }
}

// The proposed lot keeps within the accepted risk as the stop price counts it. USD/CHF long at
// 0,9, stop 0,89: the main window's optimal lot of 175 000 loses 1 802,5 francs, 2 025,28 usd at
// 0,89, more than the 2 000 of 2 % of 100 000; 172 000 lose 1 990,56.
TEST(ForexMoney, TheProposedLotKeepsWithinTheRiskAtTheStopPrice) {
    CalcHarness h;
    const TradePlan plan = calculated(h, kCases[1]);
    ASSERT_TRUE(plan.sized.optimal);
    EXPECT_EQ(double(plan.sized.optimal->size), 175000);
    EXPECT_DOUBLE_EQ(double(plan.sized.optimal->riskMoney), 2025.28);
    const Real proposed = plan.sized.defaultTakenSize();
    EXPECT_EQ(double(proposed), 172000);
    EXPECT_DOUBLE_EQ(double(plan.sized.positionOf(proposed).riskMoney), 1990.56);
}

// Out to CSV and back, a trade closed at its stop keeps the price its money is counted at, and
// with it its −1R: the import works the result out again and agrees.
TEST(ForexMoney, ATradeGoesOutToCsvAndComesBackWithItsMoney) {
    CalcHarness h;
    JournalEntry e = planEntry(calculated(h, kCases[0]), "2026-03-02 10:00:00");
    EXPECT_EQ(e.quotedAt, 0.92358);
    const TradeResult atStop = resultAt(e, e.stop);
    e.exitPrice = e.stop;
    e.exitDate = "2026-03-03";
    e.resultMoney = static_cast<double>(atStop.money);
    e.resultR = static_cast<double>(*atStop.r);
    e.state = EntryState::Closed;

    const JournalImport read = readJournalCsv(journalCsv(std::vector{e}, ','), ',');
    ASSERT_EQ(read.accepted.size(), 1u);
    const JournalEntry& back = read.accepted[0];
    EXPECT_EQ(back.quotedAt, e.quotedAt);
    EXPECT_DOUBLE_EQ(*back.resultMoney, -2460.72);
    EXPECT_EQ(*back.resultR, -1);
}

} // namespace
} // namespace pelorix::testing
