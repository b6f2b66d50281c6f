/*
 * Tests the code that turns an exchange JSON answer into Candle values, pages through answers, and
 * picks candles by day or by time span. readCandles maps each row by its column names. It refuses
 * the whole answer for any bad row, with a message naming the row and the field. CandlePager
 * gathers pages until one comes back empty or repeated.
 */
#include "candle_answers.h"
#include "support/error_of.h"
#include "volatility/candles.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::candleRow;
using testing::candlesJson;
using testing::errorOf;

TEST(Candles, ReadsTheAnswerByColumnNameWhateverTheOrder) {
    // These rows use the default columns of candlesJson. A day given alone comes back with a begin
    // of 00:00:00 and an end of 23:49:59.
    const std::vector<Candle> candles =
        readCandles(candlesJson({candleRow("270", "272.10", "273.5", "269.80", "2026-12-10"),
                                 candleRow("272.1", "268", "272.4", "267", "2026-12-11")}));
    ASSERT_EQ(candles.size(), 2u);
    EXPECT_EQ(candles[0].open, 270);
    EXPECT_EQ(candles[0].close, 272.1);
    EXPECT_EQ(candles[0].high, 273.5);
    EXPECT_EQ(candles[0].low, 269.8);
    EXPECT_EQ(candles[0].begin, "2026-12-10 00:00:00");
    EXPECT_EQ(candles[1].end, "2026-12-11 23:49:59");

    // Here the columns come in another order, with extra volume and value columns. Each price
    // still lands by its name, so 100 is the open and 100.5 the close.
    const std::vector<Candle> moved = readCandles(candlesJson(
        {R"(["2026-12-10 10:00:00", "2026-12-10 10:09:59", 5, 101, 99.5, 100, 100.5, 7])"},
        R"("begin", "end", "volume", "high", "low", "open", "close", "value")"));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].open, 100);
    EXPECT_EQ(moved[0].close, 100.5);
    EXPECT_EQ(moved[0].high, 101);
    EXPECT_EQ(moved[0].low, 99.5);
    // An answer with no rows gives an empty list, not an error.
    EXPECT_TRUE(readCandles(candlesJson({})).empty());
}

// Each case pairs a body with the exact message readCandles gives for it. Rows are counted from 1.
// A price given as null or as a quoted string is refused just like a non-positive one.
TEST(Candles, RefusesAnAnswerWithAnyRowItCannotTrust) {
    const std::string good = candleRow("10", "11", "12", "9", "2026-12-10");
    const struct {
        std::string body, message;
    } cases[] = {
        {"<html>502 Bad Gateway</html>",
         "Сервер биржи ответил не списком свечей (ответ не в формате JSON)"},
        {R"({"candles": {"columns": ["open"], "data": []}} x)",
         "Сервер биржи ответил не списком свечей (ответ не в формате JSON)"},
        {R"({"securities": {"columns": [], "data": []}})",
         "В ответе сервера биржи нет таблицы свечей (candles)"},
        {candlesJson({}, R"("open", "close", "high", "low", "begin")"),
         "В ответе сервера биржи нет столбца end"},
        {candlesJson({good, candleRow("10", "null", "12", "9", "2026-12-11")}),
         "В свече 2 ответа сервера биржи цена close «» — не положительное число"},
        {candlesJson({candleRow("-10", "11", "12", "9", "2026-12-10")}),
         "В свече 1 ответа сервера биржи цена open «-10» — не положительное число"},
        {candlesJson({candleRow("10", "0", "12", "9", "2026-12-10")}),
         "В свече 1 ответа сервера биржи цена close «0» — не положительное число"},
        {candlesJson({candleRow("10", "\"11\"", "12", "9", "2026-12-10")}),
         "В свече 1 ответа сервера биржи цена close «11» — не положительное число"},
        {candlesJson({candleRow("10", "13", "12", "9", "2026-12-10")}),
         "В свече 1 ответа сервера биржи цены открытия и закрытия выходят за минимум и максимум"},
        {candlesJson({candleRow("10", "11", "12", "10.5", "2026-12-10")}),
         "В свече 1 ответа сервера биржи цены открытия и закрытия выходят за минимум и максимум"},
        {candlesJson({candleRow("10", "11", "12", "9", "2026-13-10")}),
         "В свече 1 ответа сервера биржи время begin «2026-13-10 00:00:00» — не дата и время"},
        {candlesJson({good, good}),
         "В свече 2 ответа сервера биржи не позже предыдущей: свечи не по порядку"},
        {candlesJson({"[10, 11, 12, 9]"}),
         "В свече 1 ответа сервера биржи не совпадает со списком столбцов"},
        {candlesJson({R"({"open": 10})"}),
         "В свече 1 ответа сервера биржи не совпадает со списком столбцов"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { readCandles(c.body); }), c.message) << c.body;
}

// Daily candles that all share one set of prices (open 10, close 11, high 12, low 9), so only
// their dates differ.
std::vector<Candle> days(std::initializer_list<const char*> dates) {
    std::vector<Candle> candles;
    for (const char* d : dates)
        candles.push_back(
            {10, 11, 12, 9, std::string(d) + " 00:00:00", std::string(d) + " 23:49:59"});
    return candles;
}

// start() is the count of rows taken so far and serves as the offset of the next request: 0, then
// 2 after two rows, then 3. An empty page ends the paging.
TEST(Candles, PagesByTheRowsReceivedUntilAnEmptyAnswer) {
    CandlePager pager;
    EXPECT_EQ(pager.start(), 0u);
    EXPECT_EQ(pager.take(days({"2026-11-03", "2026-11-04"})), CandlePager::Next::Ask);
    EXPECT_EQ(pager.start(), 2u);
    EXPECT_EQ(pager.take(days({"2026-11-05"})), CandlePager::Next::Ask);
    EXPECT_EQ(pager.start(), 3u);
    EXPECT_EQ(pager.take({}), CandlePager::Next::Done);
    ASSERT_EQ(pager.candles().size(), 3u);
    EXPECT_EQ(pager.candles()[2].begin, "2026-11-05 00:00:00");
}

// A page whose first candle does not come after the last one kept stops the paging as Repeated,
// and none of its rows is added. This holds whether the page is the same or overlaps by one day.
TEST(Candles, AServerThatRepeatsItsAnswerEndsThePaging) {
    CandlePager pager;
    ASSERT_EQ(pager.take(days({"2026-11-03", "2026-11-04"})), CandlePager::Next::Ask);
    EXPECT_EQ(pager.take(days({"2026-11-03", "2026-11-04"})), CandlePager::Next::Repeated);
    EXPECT_EQ(pager.take(days({"2026-11-04", "2026-11-05"})), CandlePager::Next::Repeated);
    EXPECT_EQ(pager.candles().size(), 2u);
}

// With 2026-12-14 as today, a candle after today is always dropped. Today's own candle is dropped
// only while the market still trades.
TEST(Candles, TodaysCandleIsLeftOutWhileTheMarketTrades) {
    // substr(5, 5) of a begin such as 2026-12-10 00:00:00 keeps only 12-10.
    const auto kept = [](bool trades) {
        std::string dates;
        for (const Candle& c :
             finishedCandles(days({"2026-12-10", "2026-12-11", "2026-12-14", "2026-12-15"}),
                             "2026-12-14", trades))
            dates += c.begin.substr(5, 5) + " ";
        return dates;
    };
    EXPECT_EQ(kept(true), "12-10 12-11 ");
    EXPECT_EQ(kept(false), "12-10 12-11 12-14 ");
}

// Ten-minute candles, each ending at second 59 of its tenth minute. A trade from 10:12:30 to
// 10:20:00 overlaps the 10:10 candle and touches the 10:20 candle at its begin, and both count.
// The 10:00 and 10:30 candles fall outside.
TEST(Candles, TheHeldCandlesAreThoseOverlappingTheTrade) {
    std::vector<Candle> tens;
    // substr(0, 4) of 10:10 is 10:1, so the end becomes 10:19:59.
    for (const char* at : {"10:00", "10:10", "10:20", "10:30"})
        tens.push_back({1, 1, 1, 1, std::string("2026-12-10 ") + at + ":00",
                        std::string("2026-12-10 ") + std::string(at).substr(0, 4) + "9:59"});
    const auto held = candlesBetween(tens, "2026-12-10 10:12:30", "2026-12-10 10:20:00");
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held.front().begin, "2026-12-10 10:10:00");
    EXPECT_EQ(held.back().begin, "2026-12-10 10:20:00");
    EXPECT_TRUE(candlesBetween(tens, "2026-12-11 10:00:00", "2026-12-11 11:00:00").empty());
}

} // namespace
} // namespace pelorix
