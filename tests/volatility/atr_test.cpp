#include "support/error_of.h"
#include "volatility/atr.h"
#include "volatility/atr_stop.h"
#include "volatility/excursion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pelorix {
namespace {

Candle candle(double open, double close, double high, double low, int day = 1) {
    const std::string date = "2026-11-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
    return {open, close, high, low, date + " 00:00:00", date + " 23:49:59"};
}

// Six days worked by hand. True ranges from the second: 2 (high − low), 2 (high − low), 4 (a gap
// up: high − previous close), 1,5 (high − low), 2 (a gap down: previous close − low).
// Wilder over 3: 8/3, then (8/3·2 + 1,5)/3 = 41/18, then (41/18·2 + 2)/3 = 59/27 = 2,185185…
// Simple over 3: (4 + 1,5 + 2)/3 = 2,5.
const std::vector<Candle> kSixDays = {
    candle(10, 10, 11, 9, 2),    candle(10, 11, 12, 10, 3),   candle(11, 10, 11.5, 9.5, 4),
    candle(13, 13, 14, 12.5, 5), candle(13, 12, 13.5, 12, 6), candle(10, 10.5, 11, 10, 9),
};

TEST(Atr, TrueRangesCountTheGapFromThePreviousClose) {
    const std::vector<Real> ranges = trueRanges(kSixDays);
    ASSERT_EQ(ranges.size(), 5u);
    const Real expected[] = {2, 2, 4, 1.5, 2};
    for (std::size_t i = 0; i < ranges.size(); ++i)
        EXPECT_EQ(ranges[i], expected[i]) << i;
    EXPECT_TRUE(trueRanges(std::span(kSixDays).first(1)).empty());
}

TEST(Atr, BothMethodsMatchTheFiguresWorkedByHand) {
    const Atr wilder = averageTrueRange(kSixDays, AtrMethod::Wilder, 3, 10.5);
    ASSERT_TRUE(wilder.enough);
    EXPECT_NEAR(static_cast<double>(wilder.value), 59.0 / 27, 1e-12);
    EXPECT_FALSE(wilder.floored);
    EXPECT_EQ(atrText(wilder, ','), "ATR 3 (Уайлдер): 2,19 руб.");

    const Atr simple = averageTrueRange(kSixDays, AtrMethod::Simple, 3, 10.5);
    EXPECT_EQ(simple.value, 2.5);
    EXPECT_EQ(atrText(simple, ','), "ATR 3 (простая): 2,50 руб.");

    // With exactly period + 1 candles both methods are the mean of all the true ranges.
    const Atr five = averageTrueRange(kSixDays, AtrMethod::Wilder, 5, 10.5);
    EXPECT_NEAR(static_cast<double>(five.value), 11.5 / 5, 1e-12);
    EXPECT_EQ(averageTrueRange(kSixDays, AtrMethod::Simple, 5, 10.5).value, five.value);
    EXPECT_EQ(atrText(five, '.'), "ATR 5 (Уайлдер): 2.30 руб.");
}

TEST(Atr, FewerCandlesThanThePeriodAndOneGiveNoFigure) {
    const Atr few = averageTrueRange(kSixDays, AtrMethod::Wilder, 14, 10.5);
    EXPECT_FALSE(few.enough);
    EXPECT_EQ(few.candles, 6u);
    EXPECT_EQ(atrText(few, ','), "Для ATR 14 нужно свечей: 15, есть: 6");
    EXPECT_FALSE(averageTrueRange(kSixDays, AtrMethod::Simple, 6, 10.5).enough);
    EXPECT_EQ(atrText(averageTrueRange({}, AtrMethod::Simple, 14, 10.5), ','),
              "Для ATR 14 нужно свечей: 15, есть: 0");
    EXPECT_EQ(testing::errorOf([] { averageTrueRange(kSixDays, AtrMethod::Wilder, 0, 10.5); }),
              "Период ATR должен быть не меньше 1");
}

TEST(Atr, AnAtrBelowHalfAPercentOfThePriceIsFlooredWithAMark) {
    // A limit-locked share: true ranges of 0,1 at a price of 100, floored at 0,5.
    std::vector<Candle> locked;
    for (int day = 1; day <= 5; ++day)
        locked.push_back(candle(100, 100, 100.05, 99.95, day));
    const Atr atr = averageTrueRange(locked, AtrMethod::Wilder, 3, 100);
    EXPECT_TRUE(atr.floored);
    EXPECT_NEAR(static_cast<double>(atr.measured), 0.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(atr.value), 0.5, 1e-15);
    EXPECT_EQ(atrText(atr, ','),
              "ATR 3 (Уайлдер): 0,50 руб. — поднят до 0,5 % цены (по свечам 0,10)");
    // A share priced in kopecks: its ATR keeps two significant digits, never 0,00.
    std::vector<Candle> kopecks;
    for (int day = 1; day <= 4; ++day)
        kopecks.push_back(candle(0.02345, 0.02345, 0.0237, 0.02326, day));
    const Atr small = averageTrueRange(kopecks, AtrMethod::Simple, 3, 0.02345);
    EXPECT_EQ(atrText(small, ','), "ATR 3 (простая): 0,00044 руб.");
    kopecks.push_back(candle(0.02345, 0.02345, 0.0237, 0.0137, 5));
    EXPECT_EQ(atrText(averageTrueRange(kopecks, AtrMethod::Simple, 1, 0.02345), ','),
              "ATR 1 (простая): 0,010 руб.");
    // At a lower price the same candles are no floor.
    EXPECT_FALSE(averageTrueRange(locked, AtrMethod::Wilder, 3, 10).floored);
}

TEST(AtrStop, RoundsAwayFromTheEntryOnEveryStep) {
    const struct {
        Real entry, k, atr;
        const char* step;
        const char* longStop;
        const char* shortStop;
    } cases[] = {
        {100, 2, 2.4567L, "0.01", "95.08", "104.92"},
        {100, 2, 2.5, "0.01", "95", "105"},   // on the grid: no step further away
        {0.3L, 1, 0.1L, "0.1", "0.2", "0.4"}, // 0,3 − 0,1 is 0,19999… in binary
        {100.005L, 1, 1, "0.01", "99", "101.01"},
        {250, 1.5L, 3.3L, "0.5", "245", "255"},
        {250, 1, 3.3L, "0.5", "246.5", "253.5"},
        {131870, 2, 2345.6L, "10", "127170", "136570"},
        {131870, 2, 2345, "10", "127180", "136560"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atrStop(c.entry, PositionSide::Long, c.k, c.atr, c.step), c.longStop)
            << static_cast<double>(c.entry) << " " << c.step;
        EXPECT_EQ(atrStop(c.entry, PositionSide::Short, c.k, c.atr, c.step), c.shortStop)
            << static_cast<double>(c.entry) << " " << c.step;
    }
}

TEST(AtrStop, NoStopBelowZeroOrWithoutADistance) {
    EXPECT_EQ(atrStop(1, PositionSide::Long, 3, 0.5L, "0.01"), std::nullopt);
    EXPECT_EQ(atrStop(1, PositionSide::Long, 2, 0.5L, "0.01"), std::nullopt);
    EXPECT_EQ(atrStop(100, PositionSide::Long, 0, 2, "0.01"), std::nullopt);
    EXPECT_EQ(atrStop(100, PositionSide::Short, 2, 0, "0.01"), std::nullopt);
    EXPECT_EQ(atrStop(100, PositionSide::Short, 2, 1, "abc"), std::nullopt);
}

TEST(AtrStop, TheChandelierHangsFromTheExtremeOfItsDays) {
    // The last three days: highs 14, 13,5, 11; lows 12,5, 12, 10.
    EXPECT_EQ(chandelierLevel(kSixDays, 3, 3, 0.5L, PositionSide::Long), 12.5);
    EXPECT_EQ(chandelierLevel(kSixDays, 3, 3, 0.5L, PositionSide::Short), 11.5);
    EXPECT_EQ(chandelierLevel(kSixDays, 6, 1, 1, PositionSide::Short), 10);
    EXPECT_EQ(chandelierLevel(kSixDays, 7, 3, 0.5L, PositionSide::Long), std::nullopt);
    EXPECT_EQ(levelOnStep(12.37L, PositionSide::Long, "0.5"), "12");
    EXPECT_EQ(levelOnStep(12.37L, PositionSide::Short, "0.5"), "12.5");
}

TEST(Excursion, MeasuresTheWorstAndBestMoveInR) {
    // A long from 100 with its stop at 95: down to 96 (−0,8 R) before up to 110 (+2 R).
    const std::vector<Candle> longRun = {candle(100, 98, 101, 98), candle(98, 97, 99, 96),
                                         candle(97, 109, 110, 97)};
    const auto l = excursion(longRun, PositionSide::Long, 100, 95);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->worstPrice, 96);
    EXPECT_EQ(l->bestPrice, 110);
    EXPECT_NEAR(static_cast<double>(l->maeR), -0.8, 1e-15);
    EXPECT_EQ(l->mfeR, 2);

    // A short from 100 with its stop at 104: up to 102 (−0,5 R), down to 97 (+0,75 R).
    const std::vector<Candle> shortRun = {candle(100, 101, 102, 99.5), candle(101, 98, 101, 97)};
    const auto s = excursion(shortRun, PositionSide::Short, 100, 104);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->maeR, -0.5);
    EXPECT_EQ(s->mfeR, 0.75);

    // Never against the entry: MAE 0, and no negative zero in a column.
    const std::vector<Candle> straightUp = {candle(100, 103, 104, 100), candle(103, 106, 107, 102)};
    const auto up = excursion(straightUp, PositionSide::Long, 100, 98);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->maeR, 0);
    EXPECT_FALSE(std::signbit(up->maeR));
    EXPECT_EQ(up->mfeR, 3.5);

    EXPECT_EQ(excursion({}, PositionSide::Long, 100, 95), std::nullopt);
    EXPECT_EQ(excursion(longRun, PositionSide::Long, 100, 100), std::nullopt);
}

} // namespace
} // namespace pelorix
