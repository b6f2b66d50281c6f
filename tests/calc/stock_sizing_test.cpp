#include "calc_harness.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pelorix::testing {
namespace {

using Texts = std::map<std::string, std::string>;

const std::string kNoSense = "СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!\rПотенциальный риск  больше чем "
                             "доходность!\rРекомендуем либо отказаться от сделки, либо изменить "
                             "параметры сделки.";
const std::string kPartOfCapital =
    "Риск по позиции больше ожидаемого уровня - всем капиталом входить нельзя!";
const std::string kWholeCapital = "Риск по позиции соотв\x65тствует ожидаемому уровню - можно "
                                  "входить всем капиталом!";

struct StockCase {
    const char* name;
    Ticket ticket;
    std::string brokerRate;
    std::string exchangeRate;
    Texts expected;
};

Ticket stock(const char* side, const char* capital, const char* risk, const char* entry,
             const char* stop, const char* target) {
    Ticket t;
    t.side = side;
    t.tab = 0;
    t.capital = capital;
    t.risk = risk;
    t.entry = entry;
    t.stop = stop;
    t.target = target;
    return t;
}

// The worked examples and their short twins: same distances mirrored around the entry.
const StockCase kCases[] = {
    {"LongPartOfCapitalNoCommission",
     stock("Лонг", "100000", "2", "100", "95", "115"),
     "0",
     "0",
     {{"Edit7", "5"},
      {"Edit8", "15"},
      {"Edit13", "15000 руб."},
      {"Edit12", "5000 руб."},
      {"Label17", " " + kPartOfCapital},
      {"Label20", "40000 руб. или 40 % от капитала."},
      {"Label24", "6%"},
      {"Label23", "2%"},
      {"Label39", "2000 руб."},
      {"Label40", "6000 руб."},
      {"Label42", "или 400 акций по цене: 100 руб."}}},
    {"ShortPartOfCapitalNoCommission",
     stock("Шорт", "100000", "2", "100", "105", "85"),
     "0",
     "0",
     {{"Edit7", "5"},
      {"Edit8", "15"},
      {"Edit13", "15000 руб."},
      {"Edit12", "5000 руб."},
      {"Label17", kPartOfCapital},
      {"Label20", "40000 руб. или 40 % от капитала."},
      {"Label24", "6 %"},
      {"Label23", "2 %"},
      {"Label39", "2000 руб."},
      {"Label40", "6000 руб."},
      {"Label42", "или 400 акций по цене: 100 руб."}}},
    {"LongPartOfCapitalWithCommission",
     stock("Лонг", "100000", "2", "100", "95", "115"),
     "0,15",
     "0,05",
     {{"Edit7", "5,39"},
      {"Edit8", "14,57"},
      {"Edit13", "14570 руб."},
      {"Edit12", "5390 руб."},
      {"Label17", " " + kPartOfCapital},
      {"Label20", "37105,75 руб. или 37,11 % от капитала."},
      {"Label24", "5,83%"},
      {"Label23", "2%"},
      {"Label39", "2000 руб."},
      {"Label40", "5828 руб."},
      {"Label42", "или 371,06 акций по цене: 100 руб."}}},
    {"ShortPartOfCapitalWithCommissionKeepsTwoDecimals",
     stock("Шорт", "100000", "2", "100", "105", "85"),
     "0,15",
     "0,05",
     {{"Edit7", "5,41"},
      {"Edit8", "14,63"},
      {"Edit13", "14630 руб."},
      {"Edit12", "5410 руб."},
      {"Label17", kPartOfCapital},
      {"Label20", "36968,58 руб. или 36,97 % от капитала."},
      {"Label24", "5,41 %"},
      {"Label23", "2 %"},
      {"Label39", "2000 руб."},
      {"Label40", "5408,5 руб."},
      {"Label42", "или 369,69 акций по цене: 100 руб."}}},
    {"LongWholeCapital",
     stock("Лонг", "100000", "5", "100", "97", "110"),
     "0,1",
     "0",
     {{"Edit7", "3,2"},
      {"Edit8", "9,79"},
      {"Edit13", "9790 руб."},
      {"Edit12", "3200 руб."},
      {"Label17", " " + kWholeCapital},
      {"Label20", "100000 руб. или 100% от капитала."},
      {"Label24", "9,79%"},
      {"Label23", "3,2%"},
      {"Label39", "3200 руб."},
      {"Label40", "9790 руб."},
      {"Label42", "или 1562,5 акций по цене: 100 руб."}}},
    {"ShortWholeCapital",
     stock("Шорт", "100000", "5", "100", "103", "90"),
     "0,1",
     "0",
     {{"Edit7", "3,2"},
      {"Edit8", "9,81"},
      {"Edit13", "9810 руб."},
      {"Edit12", "3200 руб."},
      {"Label17", kWholeCapital},
      {"Label20", "100000 руб. или 100 % от капитала."},
      {"Label24", "9,81%"},
      {"Label23", "3,2%"},
      {"Label39", "3200 руб."},
      {"Label40", "9810 руб."},
      {"Label42", "или 1562,5 акций по цене: 100 руб."}}},
    // Long money amounts are not rounded and Label20 repeats the capital as typed; the short
    // side rounds the money and formats the capital.
    {"LongWholeCapitalKeepsTypedCapitalAndUnroundedMoney",
     stock("Лонг", "100000,50", "5", "100", "97", "110"),
     "0,1",
     "0",
     {{"Edit7", "3,2"},
      {"Edit8", "9,79"},
      {"Edit13", "9790,04895 руб."},
      {"Edit12", "3200,016 руб."},
      {"Label17", " " + kWholeCapital},
      {"Label20", "100000,50 руб. или 100% от капитала."},
      {"Label24", "9,79%"},
      {"Label23", "3,2%"},
      {"Label39", "3200,016 руб."},
      {"Label40", "9790,04895 руб."},
      {"Label42", "или 1562,51 акций по цене: 100 руб."}}},
    {"ShortWholeCapitalFormatsCapitalAndRoundsMoney",
     stock("Шорт", "100000,50", "5", "100", "103", "90"),
     "0,1",
     "0",
     {{"Edit7", "3,2"},
      {"Edit8", "9,81"},
      {"Edit13", "9810,05 руб."},
      {"Edit12", "3200,02 руб."},
      {"Label17", kWholeCapital},
      {"Label20", "100000,5 руб. или 100 % от капитала."},
      {"Label24", "9,81%"},
      {"Label23", "3,2%"},
      {"Label39", "3200,02 руб."},
      {"Label40", "9810,05 руб."},
      {"Label42", "или 1562,51 акций по цене: 100 руб."}}},
    // No sense: the proposal labels are emptied, the share count is left alone.
    {"LongNoSense",
     stock("Лонг", "100000", "2", "100", "98", "101"),
     "0,2",
     "0",
     {{"Edit7", "2,4"},
      {"Edit8", "0,6"},
      {"Edit13", "600 руб."},
      {"Edit12", "2400 руб."},
      {"Label17", " " + kNoSense},
      {"Label20", ""},
      {"Label24", ""},
      {"Label23", ""},
      {"Label39", ""},
      {"Label40", ""},
      {"Label42", "прежнее"}}},
    {"ShortNoSense",
     stock("Шорт", "100000", "2", "100", "102", "99"),
     "0,2",
     "0",
     {{"Edit7", "2,4"},
      {"Edit8", "0,6"},
      {"Edit13", "600 руб."},
      {"Edit12", "2400 руб."},
      {"Label17", kNoSense},
      {"Label20", ""},
      {"Label24", ""},
      {"Label23", ""},
      {"Label39", ""},
      {"Label40", ""},
      {"Label42", "прежнее"}}},
    // Market risk equal to the yield makes sense; a price risk equal to the accepted risk lets
    // the whole capital in.
    {"RiskEqualToYieldAndPriceRiskEqualToAcceptedRisk",
     stock("Лонг", "100000", "5", "100", "95", "105"),
     "0",
     "0",
     {{"Edit7", "5"},
      {"Edit8", "5"},
      {"Edit13", "5000 руб."},
      {"Edit12", "5000 руб."},
      {"Label17", " " + kWholeCapital},
      {"Label20", "100000 руб. или 100% от капитала."},
      {"Label24", "5%"},
      {"Label23", "5%"},
      {"Label39", "5000 руб."},
      {"Label40", "5000 руб."},
      {"Label42", "или 1000 акций по цене: 100 руб."}}},
};

void PrintTo(const StockCase& c, std::ostream* os) {
    *os << c.name;
}

class StockSizing : public ::testing::TestWithParam<StockCase> {};

TEST_P(StockSizing, WritesEveryResultOfTheOutcome) {
    const StockCase& c = GetParam();
    CalcHarness h;
    h.rates.fields["combrspot"] = c.brokerRate;
    h.rates.fields["comstockspot"] = c.exchangeRate;
    h.rates.fields["combrfut"] = "7"; // the futures rates play no part in stocks
    h.enter(c.ticket);
    h.markResults();

    h.press();

    EXPECT_EQ(h.results(), c.expected);
    EXPECT_TRUE(h.dialogs.boxes.empty()) << h.dialogs.boxes.front();
    EXPECT_EQ(h.form.Label11.text(), "");
    EXPECT_EQ(h.form.Label43.text(), "");
    EXPECT_TRUE(h.form.Label21.visible());
    EXPECT_TRUE(h.form.Label22.visible());
    // Only a proposal shows the share count; the no-sense outcome leaves it as it was.
    EXPECT_EQ(h.form.Label42.visible(), c.expected.at("Label42") != "прежнее");
}

INSTANTIATE_TEST_SUITE_P(Examples, StockSizing, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A stop so near the entry that the market risk shows as 0 leaves no optimal amount: the whole
// capital figures stand, the share count stays empty and the user is told why.
TEST(StockSizingZeroMarketRisk, ExplainsInsteadOfFailingAndKeepsTheWholeCapitalFigures) {
    CalcHarness h;
    h.enter(stock("Лонг", "100000", "2", "100000", "99999,5", "100100"));
    h.markResults();

    h.press();

    EXPECT_EQ(h.results(), (Texts{{"Edit7", "0"},
                                  {"Edit8", "0,1"},
                                  {"Edit13", "100 руб."},
                                  {"Edit12", "0 руб."},
                                  {"Label17", " " + kWholeCapital},
                                  {"Label20", "100000 руб. или 100% от капитала."},
                                  {"Label24", "0,1%"},
                                  {"Label23", "0%"},
                                  {"Label39", "0 руб."},
                                  {"Label40", "100 руб."},
                                  {"Label42", ""}}));
    EXPECT_EQ(h.dialogs.boxes,
              std::vector<std::string>{
                  info("Рыночный риск округлился до нуля: оптимальный размер позиции рассчитать "
                       "нельзя. Увеличьте расстояние до стоп-лосса или размер позиции.")});
}

// A pasted negative risk sends a zero market risk into the smaller-position outcome; nothing of
// the previous ticket may stay beside the new figures.
TEST(StockSizingZeroMarketRisk, SmallerPositionLeavesNoEarlierProposal) {
    CalcHarness h;
    h.enter(stock("Шорт", "100000", "-1", "100000", "100000,4", "99900"));
    h.markResults();

    h.press();

    EXPECT_EQ(h.results(), (Texts{{"Edit7", "0"},
                                  {"Edit8", "0,1"},
                                  {"Edit13", "100 руб."},
                                  {"Edit12", "0 руб."},
                                  {"Label17", kPartOfCapital},
                                  {"Label20", ""},
                                  {"Label24", ""},
                                  {"Label23", ""},
                                  {"Label39", ""},
                                  {"Label40", ""},
                                  {"Label42", ""}}));
    ASSERT_EQ(h.dialogs.boxes.size(), 1u);
    EXPECT_EQ(h.dialogs.boxes[0].rfind("info: Рыночный риск округлился до нуля", 0), 0u);
}

// With the lot known the optimal position is the most whole lots that both the capital and the
// risk allow, the commission counted; the line says what that position itself risks and earns,
// or why not one lot is proposed. The lines above it keep the figures of the optimal amount, and
// the plan for the analysis and the journal carries the same count.
TEST(StockSizingInLots, TheLotLineProposesWholeLotsWithinCapitalAndRiskWithTheirOwnFigures) {
    const struct {
        const char* name;
        Ticket ticket;
        const char* commission;
        const char* lot;
        const char* line;
        double shares;
    } cases[] = {
        {"lot 10", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "10",
         "или 400 акций (40 лотов) по цене: 100 руб.\nриск 2 % (2000 руб.), доходность 6 % "
         "(6000 руб.)",
         400},
        {"lot 7", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "7",
         "или 399 акций (57 лотов) по цене: 100 руб.\nриск 2 % (1995 руб.), доходность 5,98 % "
         "(5985 руб.)",
         399},
        {"lot 19", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "19",
         "или 399 акций (21 лот) по цене: 100 руб.\nриск 2 % (1995 руб.), доходность 5,98 % "
         "(5985 руб.)",
         399},
        {"lot 18", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "18",
         "или 396 акций (22 лота) по цене: 100 руб.\nриск 1,98 % (1980 руб.), доходность 5,94 % "
         "(5940 руб.)",
         396},
        {"lot 1000", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "1000",
         "меньше одного лота: риск лота 5000 руб. больше допустимых 2000", 0},
        {"no lot", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "",
         "или 400 акций по цене: 100 руб.", 400},
        {"no whole lot", stock("Лонг", "100000", "2", "100", "95", "115"), "0", "2,5",
         "или 400 акций по цене: 100 руб.", 400},
        // 1670 shares would cost 509 350 and lose 5 010: more than the capital and the risk.
        {"SBER within capital", stock("Лонг", "500000", "1", "305", "302", "320"), "0", "10",
         "или 1630 акций (163 лота) по цене: 305 руб.\nриск 0,98 % (4890 руб.), доходность "
         "4,89 % (24450 руб.)",
         1630},
        // The figures above are those of 285,71 shares; the trader buys 280.
        {"285,71 shares", stock("Лонг", "100000", "2", "100", "93", "130"), "0", "10",
         "или 280 акций (28 лотов) по цене: 100 руб.\nриск 1,96 % (1960 руб.), доходность 8,4 % "
         "(8400 руб.)",
         280},
        // 200,004 lost at the stop is 200 to the kopeck: the lot fits, though 200 ÷ 20,0004
        // is a hair below 10 shares.
        {"exactly the allowed kopecks", stock("Лонг", "10000", "2", "100", "79,9996", "200"), "0",
         "10",
         "или 10 акций (1 лот) по цене: 100 руб.\nриск 2 % (200 руб.), доходность 10 % (1000 руб.)",
         10},
        {"one lot risks too much", stock("Лонг", "10000", "2", "100", "54,5", "200"), "0", "10",
         "меньше одного лота: риск лота 455 руб. больше допустимых 200", 0},
        {"one lot costs too much", stock("Лонг", "10000", "2", "100", "99,9", "101"), "0", "1000",
         "меньше одного лота: лот стоит 100000 руб. больше капитала 10000", 0},
        // 5,205 a share lost at the stop with the commission of buying and selling.
        {"short with commission", stock("Шорт", "100000", "2", "100", "105", "85"), "0,1", "10",
         "или 380 акций (38 лотов) по цене: 100 руб.\nриск 1,98 % (1977,9 руб.), доходность "
         "5,63 % (5629,7 руб.)",
         380},
    };
    for (const auto& c : cases) {
        CalcHarness h;
        h.rates.fields["combrspot"] = "0";
        h.rates.fields["comstockspot"] = c.commission;
        h.enter(c.ticket);
        h.form.lotSizeEdit.setText(c.lot);
        std::optional<TradePlan> plan;
        const Subscription following =
            h.form.subscribeCalculations([&](const std::optional<TradePlan>& p) { plan = p; });

        h.press();

        EXPECT_EQ(h.form.Label42.text(), c.line) << c.name;
        ASSERT_TRUE(plan && plan->sized.optimal) << c.name;
        EXPECT_DOUBLE_EQ(double(plan->sized.optimal->size), c.shares) << c.name;
        EXPECT_DOUBLE_EQ(double(plan->sized.defaultTakenSize()), c.shares) << c.name;
    }
}

// The lines above the lot line are the optimal amount's, whole lots or not.
TEST(StockSizingInLots, TheLinesAboveTheLotLineKeepTheOptimalAmountsFigures) {
    CalcHarness h;
    h.enter(stock("Лонг", "100000", "2", "100", "93", "130"));
    h.form.lotSizeEdit.setText("10");
    h.press();
    EXPECT_EQ(h.form.Label20.text(), "28571,43 руб. или 28,57 % от капитала.");
    EXPECT_EQ(h.form.Label23.text(), "2%");
    EXPECT_EQ(h.form.Label39.text(), "2000 руб.");
    EXPECT_EQ(h.form.Label24.text(), "8,57%");
    EXPECT_EQ(h.form.Label40.text(), "8571 руб.");
}

// The position taken by default keeps within the risk with the commission counted, and with
// the lot known it stays whole lots: 2000 руб. over 5,195 руб. a share with 0,1 % each way is
// 384,98 shares, so 384 single shares or 38 lots of 10.
TEST(StockSizingInLots, TheDefaultTakenPositionIsWholeLotsWithinTheRiskWithCosts) {
    for (const auto& [lot, taken] : {std::pair{"", 384.0}, std::pair{"10", 380.0}}) {
        CalcHarness h;
        h.rates.fields["combrspot"] = "0";
        h.rates.fields["comstockspot"] = "0,1";
        h.enter(stock("Лонг", "100000", "2", "100", "95", "115"));
        h.form.lotSizeEdit.setText(lot);
        std::optional<TradePlan> plan;
        const Subscription following =
            h.form.subscribeCalculations([&](const std::optional<TradePlan>& p) { plan = p; });

        h.press();

        ASSERT_TRUE(plan) << lot;
        EXPECT_DOUBLE_EQ(double(plan->sized.defaultTakenSize()), taken) << lot;
    }
}

} // namespace
} // namespace pelorix::testing
