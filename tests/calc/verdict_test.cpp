/*
 * Checks the two-way mapping between the verdict sentences the calculation displays and the short
 * codes the journal keeps. Each known sentence, on the market and side that produce it, must parse
 * into a verdict, give its code, and be rebuilt word for word from that code. A sentence of
 * another market or side, one altered by hand, or a code the market cannot give is no verdict, and
 * it passes through storedVerdictOf and shownVerdict unchanged.
 */
#include "calc/verdict.h"

#include <gtest/gtest.h>

#include <string>

namespace pelorix {
namespace {

// The double space before "больше" and the \r breaks belong to the sentence; every check compares
// whole strings, so changing either breaks the round trip.
const std::string kNoSense = "СДЕЛКА НЕ ИМЕЕТ СМЫСЛА!\rПотенциальный риск  больше чем "
                             "доходность!\rРекомендуем либо отказаться от сделки, либо изменить "
                             "параметры сделки.";
const std::string kStocksOverRisk =
    "Риск по позиции больше ожидаемого уровня - всем капиталом входить нельзя!";
// The "e" after "соотв" is the Latin letter.
const std::string kWholeCapital = "Риск по позиции соотв"
                                  "e"
                                  "тствует ожидаемому уровню - можно входить всем капиталом!";
const std::string kFuturesOverRisk = "Риск по позиции больше ожидаемого уровня - заданным "
                                     "количеством контрактов входить нельзя!";
const std::string kForexOverRisk =
    "Риск по позиции больше ожидаемого уровня - заданным количеством лотов входить нельзя!";
const std::string kForexWithin = "При заданной величине лота риск по позиции меньше ожидаемого "
                                 "уровня - можно входить лотом";
const std::string kRiskAfter = "  или оптимизировать позицию до ожидаемого риска.";
// The contract count goes in as text, just as it was shown, so a fractional count keeps its comma,
// as in "2,5".
std::string futuresWithin(const std::string& contracts) {
    return "При заданном количестве контрактов риск по позиции меньше ожидаемого уровня - можно "
           "входить " +
           contracts + " контр. или оптимизировать позицию до ожидаемого риска.";
}

constexpr auto kLong = PositionSide::Long;
constexpr auto kShort = PositionSide::Short;

// Each sentence the calculation has ever shown, on the market and side that show it, and the code
// the journal keeps for it.
struct Said {
    MarketTab market;
    PositionSide side;
    std::string sentence;
    std::string code;
};

// On stocks, the long and short sentences differ only by a leading space, and the two forex
// within-risk sentences differ only by the space before the lot. The last row shows that an empty
// sentence is a verdict whose code is empty.
const Said kSaid[] = {
    {MarketTab::Stocks, kLong, " " + kNoSense, "no_sense"},
    {MarketTab::Stocks, kShort, kNoSense, "no_sense"},
    {MarketTab::Stocks, kLong, " " + kStocksOverRisk, "over_risk"},
    {MarketTab::Stocks, kShort, kStocksOverRisk, "over_risk"},
    {MarketTab::Stocks, kLong, " " + kWholeCapital, "whole_capital"},
    {MarketTab::Stocks, kShort, kWholeCapital, "whole_capital"},
    {MarketTab::Futures, kLong, kNoSense, "no_sense"},
    {MarketTab::Futures, kShort, kFuturesOverRisk, "over_risk"},
    {MarketTab::Futures, kLong, futuresWithin("3"), "within_risk:3"},
    {MarketTab::Futures, kShort, futuresWithin("2,5"), "within_risk:2,5"},
    {MarketTab::Forex, kShort, kNoSense, "no_sense"},
    {MarketTab::Forex, kLong, kForexOverRisk, "over_risk"},
    {MarketTab::Forex, kLong, kForexWithin + " 10000" + kRiskAfter, "within_risk:10000"},
    {MarketTab::Forex, kShort, kForexWithin + "10000" + kRiskAfter, "within_risk:10000"},
    {MarketTab::Stocks, kLong, "", ""},
};

TEST(Verdict, EverySentenceTheCalculationShowsHasItsCodeAndComesBackWordForWord) {
    for (const Said& s : kSaid) {
        const auto verdict = verdictOfSentence(s.sentence, s.market, s.side);
        // This is an ASSERT, not an EXPECT, because the next line dereferences the verdict, and an
        // empty one must stop the test first.
        ASSERT_TRUE(verdict) << s.sentence;
        EXPECT_EQ(verdictText(*verdict), s.sentence);
        EXPECT_EQ(verdictCode(*verdict), s.code) << s.sentence;
        // storedVerdictOf must reach the same code straight from the sentence. shownVerdict must
        // turn it back into the exact sentence: for example, "within_risk:2,5" on futures short
        // gives futuresWithin("2,5").
        EXPECT_EQ(storedVerdictOf(s.sentence, s.market, s.side), s.code);
        EXPECT_EQ(shownVerdict(s.code, s.market, s.side), s.sentence) << s.code;
    }
}

// The words tell the market and the side apart: a sentence of another market, side or one
// retyped by hand is no verdict, and the journal keeps it as it is.
TEST(Verdict, ASentenceOfAnotherMarketSideOrHandIsKeptAsItIs) {
    const Said foreign[] = {
        {MarketTab::Stocks, kShort, " " + kNoSense, {}},
        {MarketTab::Stocks, kLong, kNoSense, {}},
        {MarketTab::Futures, kLong, " " + kWholeCapital, {}},
        {MarketTab::Futures, kLong, kForexOverRisk, {}},
        {MarketTab::Forex, kLong, kForexWithin + "10000" + kRiskAfter, {}},
        {MarketTab::Forex, kShort, kForexWithin + kRiskAfter, {}},
        {MarketTab::Futures, kLong, futuresWithin("3") + " ", {}},
        {MarketTab::Stocks, kLong, "Сделка соответствует правилам", {}},
    };
    for (const Said& s : foreign) {
        // Each case fails on spacing or words. The stocks no-sense sentence with a leading space
        // is the long one, the forex lot sentence without the space before 10000 is the short one,
        // and a trailing space is enough to reject the futures sentence.
        EXPECT_FALSE(verdictOfSentence(s.sentence, s.market, s.side)) << s.sentence;
        EXPECT_EQ(storedVerdictOf(s.sentence, s.market, s.side), s.sentence);
        EXPECT_EQ(shownVerdict(s.sentence, s.market, s.side), s.sentence);
    }
}

TEST(Verdict, ACodeTheMarketNeverGivesOrMalformedIsNoVerdict) {
    const Said codes[] = {
        {MarketTab::Stocks, kLong, {}, "within_risk:3"},
        {MarketTab::Futures, kLong, {}, "whole_capital"},
        {MarketTab::Futures, kLong, {}, "within_risk"},
        {MarketTab::Futures, kLong, {}, "over_risk:3"},
        {MarketTab::Forex, kLong, {}, ":10000"},
        {MarketTab::Forex, kLong, {}, "no_sense "},
    };
    for (const Said& c : codes) {
        // Stocks never give within_risk and futures never give whole_capital. A within_risk code
        // needs a count after its colon, over_risk takes none, and a code with no name or with a
        // trailing space is refused.
        EXPECT_FALSE(verdictOfCode(c.code, c.market, c.side)) << c.code;
        EXPECT_EQ(shownVerdict(c.code, c.market, c.side), c.code);
    }
}

} // namespace
} // namespace pelorix
