#include "account/trailing_levels.h"
#include "journal/journal_test_entries.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

// 22 days, each 10 wide around a close climbing by 1 from 100: every true range is 10, so the
// ATR is 10 by either method; the highest high is 126 (121 + 5), the lowest low 95.
std::vector<Candle> climbingDays(int count = 22) {
    std::vector<Candle> days;
    for (int d = 0; d < count; ++d) {
        const double close = 100 + d;
        char day[16];
        std::snprintf(day, sizeof day, "2026-02-%02d", d + 1);
        days.push_back({close, close, close + 5, close - 5, std::string(day) + " 00:00:00",
                        std::string(day) + " 23:49:59"});
    }
    return days;
}

JournalEntry openTrade(const std::string& ticker, PositionSide side, double stop) {
    JournalEntry e = testing::plannedTrade("2026-02-20 10:00:00", MarketTab::Stocks, side);
    e.instrument = ticker;
    e.stop = stop;
    e.state = EntryState::Open;
    return e;
}

TEST(TrailingLevels, HangFromTheExtremeOfTheDaysLessTheirAtrs) {
    std::vector<JournalEntry> trades{
        openTrade("LONG", PositionSide::Long, 95), openTrade("SHORT", PositionSide::Short, 130),
        openTrade("NONE", PositionSide::Long, 95), openTrade("FEW", PositionSide::Long, 95)};
    trades.push_back(openTrade("EUR/USD", PositionSide::Long, 1.05));
    trades.back().market = MarketTab::Forex;
    const auto daily = [](const std::vector<std::string>& tickers) {
        std::vector<std::vector<Candle>> candles;
        for (const std::string& ticker : tickers)
            candles.push_back(ticker == "NONE"  ? std::vector<Candle>{}
                              : ticker == "FEW" ? climbingDays(10)
                                                : climbingDays());
        return candles;
    };
    const auto lines = trailingLines(trades, daily, {});
    ASSERT_EQ(lines.size(), 4u); // Forex has no candles of the exchange
    // Long: 126 − 3 × 10 = 96 over the entry at 100: four units of ten shares lost there.
    EXPECT_EQ(lines[0].level, 96);
    EXPECT_EQ(lines[0].moneyThere, -40);
    // Short: 95 + 30 = 125, below the stop at 130, 25 against the entry.
    EXPECT_EQ(lines[1].level, 125);
    EXPECT_EQ(lines[1].moneyThere, -250);
    EXPECT_EQ(lines[2].level, std::nullopt);
    EXPECT_EQ(trailingText(lines, {}, ','),
              "LONG, Лонг: стоп 95, уровень 96, риск там: 40,00 руб.\n"
              "SHORT, Шорт: стоп 130, уровень 125, риск там: 250,00 руб.\n"
              "NONE, Лонг: стоп 95, уровень — нет свечей\n"
              "FEW, Лонг: стоп 95, уровень — мало свечей (10 из 22)");
    // Two ATR and ten days: 126 − 20 = 106, a profit kept; a long stop above the level stays.
    const ChandelierTerms tight{10, 2};
    // The lines point at the trades they were made from: those trades outlive them.
    const std::vector<JournalEntry> longOnly{trades[0]};
    const auto kept = trailingLines(longOnly, daily, tight);
    EXPECT_EQ(kept[0].level, 106);
    EXPECT_EQ(trailingText(kept, tight, ','),
              "LONG, Лонг: стоп 95, уровень 106, риска нет, прибыль не меньше 60,00 руб.");
    trades[0].stop = 97;
    EXPECT_EQ(trailingText(trailingLines({trades[0]}, daily, {}), {}, ','),
              "LONG, Лонг: стоп 97, уровень 96 — ниже стопа, стоп не двигать");
    // A trade without a ticker asks for no candles: the one after it still gets its own.
    const std::vector<JournalEntry> unnamedFirst{openTrade("", PositionSide::Long, 95), trades[3]};
    const auto mixed = trailingLines(unnamedFirst, daily, {});
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].candles, 0u);
    EXPECT_EQ(mixed[1].candles, 10u);

    // The ATR is the trader's own: by a period of 5 ten days give a level (114 − 2 × 10), and
    // by a period of 25 they are too few.
    const std::vector<JournalEntry> fewOnly{trades[3]};
    EXPECT_EQ(trailingLines(fewOnly, daily, {10, 2, 5, AtrMethod::Simple})[0].level, 94);
    const ChandelierTerms longAtr{22, 3, 25, AtrMethod::Wilder};
    EXPECT_EQ(trailingText(trailingLines(fewOnly, daily, longAtr), longAtr, ','),
              "FEW, Лонг: стоп 95, уровень — мало свечей (10 из 26)");
}

} // namespace
} // namespace pelorix
