#include "journal/journal_stats.h"
#include "journal_test_entries.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;
using testing::plannedTrade;

// Five closed trades of one R = 50 and one still open, newest first as the window holds them.
// In exit order: +2R, −0,5R, −1R, −1,5R, +3R; the equity 2; 1,5; 0,5; −1; 2 falls 3R from its
// peak; 2 wins of 5; gross profit 250 against a gross loss of 150.
std::vector<JournalEntry> handCheckedJournal() {
    return {plannedTrade("2026-03-06 10:00:00"), closedAt("2026-03-05 10:00:00", 115, "2026-03-15"),
            closedAt("2026-03-04 10:00:00", 92.5, "2026-03-14"),
            closedAt("2026-03-03 10:00:00", 95, "2026-03-13"),
            // Saved last of the earlier ones but closed second: the curve runs by exit date.
            closedAt("2026-03-02 12:00:00", 97.5, "2026-03-12"),
            closedAt("2026-03-02 10:00:00", 110, "2026-03-11")};
}

TEST(JournalStatistics, HandCheckedJournal) {
    const JournalStatistics s = statisticsOf(handCheckedJournal());
    EXPECT_EQ(s.count, 6u);
    EXPECT_EQ(s.closed, 5u);
    EXPECT_DOUBLE_EQ(double(*s.winRatePercent), 40);
    EXPECT_DOUBLE_EQ(double(*s.averageR), 0.4);
    EXPECT_DOUBLE_EQ(double(*s.expectancyR), 0.4);
    EXPECT_DOUBLE_EQ(double(*s.expectancyMoney), 20);
    EXPECT_DOUBLE_EQ(double(*s.profitFactor), 250.0 / 150.0);
    EXPECT_DOUBLE_EQ(double(s.largestDrawdownR), 3);
}

TEST(JournalStatistics, EquityCurveRunsByExitDate) {
    EXPECT_EQ(equityCurve(handCheckedJournal()).describe(','),
              "extent (0; -1) (5; 2)\n"
              "zone #FFCDD2 (1; -1) (4; 2)\n"
              "dashed #9E9E9E (0; 0) (5; 0)\n"
              "line #1565C0 (0; 0) (1; 2) (2; 1,5) (3; 0,5) (4; -1) (5; 2)\n");
}

TEST(JournalStatistics, FiguresWithoutTheTradesTheyNeedAreNone) {
    const JournalStatistics open = statisticsOf({plannedTrade("2026-03-06 10:00:00")});
    EXPECT_EQ(open.count, 1u);
    EXPECT_EQ(open.closed, 0u);
    EXPECT_FALSE(open.winRatePercent || open.averageR || open.expectancyMoney);
    EXPECT_TRUE(equityCurve({plannedTrade("2026-03-06 10:00:00")}).empty());

    // Only winners: no loss to divide by, no drawdown.
    const JournalStatistics winners =
        statisticsOf({closedAt("2026-03-02 10:00:00", 110, "2026-03-11"),
                      closedAt("2026-03-03 10:00:00", 105, "2026-03-12")});
    EXPECT_FALSE(winners.profitFactor);
    EXPECT_DOUBLE_EQ(double(*winners.expectancyR), 1.5);
    EXPECT_EQ(winners.largestDrawdownR, 0);
}

TEST(JournalStatistics, FilterByMarketAndPeriodInclusive) {
    std::vector<JournalEntry> all = handCheckedJournal();
    all.push_back(plannedTrade("2026-03-03 23:59:59", MarketTab::Forex));
    EXPECT_EQ(filtered(all, {MarketTab::Forex, "", ""}).size(), 1u);
    EXPECT_EQ(filtered(all, {std::nullopt, "2026-03-03", "2026-03-04"}).size(), 3u);
    EXPECT_EQ(filtered(all, {MarketTab::Stocks, "2026-03-03", "2026-03-04"}).size(), 2u);
    EXPECT_EQ(filtered(all, {std::nullopt, "", ""}).size(), all.size());
    // By where the trade stands: the two plans not entered, the others closed.
    EXPECT_EQ(filtered(all, {std::nullopt, "", "", EntryState::Plan}).size(), 2u);
    EXPECT_EQ(filtered(all, {MarketTab::Forex, "", "", EntryState::Closed}).size(), 0u);
}

// By instrument: the beginning of its name in either case, so "si" finds a whole futures series
// and an entry without an instrument shows only when no instrument is asked for.
TEST(JournalStatistics, FilterByTheBeginningOfTheInstrument) {
    std::vector<JournalEntry> all(4, plannedTrade("2026-03-03 10:00:00"));
    all[0].instrument = "SiM4";
    all[1].instrument = "Si-6.24";
    all[2].instrument = "SBER";
    all[3].instrument = "";
    const auto count = [&all](const char* instrument) {
        return filtered(all, {std::nullopt, "", "", std::nullopt, instrument}).size();
    };
    EXPECT_EQ(count("si"), 2u);
    EXPECT_EQ(count("SIM4"), 1u);
    EXPECT_EQ(count("SiM45"), 0u);
    EXPECT_EQ(count("s"), 3u);
    EXPECT_EQ(count(""), 4u);
}

// The filter in words, as the simulation's note names the trades it draws from.
TEST(JournalStatistics, TheFilterInWords) {
    struct Case {
        JournalFilter filter;
        const char* words;
    };
    const Case cases[] = {
        {{}, ""},
        {{MarketTab::Futures, "", ""}, "Фьючерсы"},
        {{std::nullopt, "2026-03-01", ""}, "с 01.03.2026"},
        {{std::nullopt, "", "", EntryState::Closed, "si", "пробой"},
         "состояние «Закрыта», инструмент «si…», тег «пробой»"},
        {{MarketTab::Stocks, "2026-03-01", "2026-03-31", std::nullopt, "SBER"},
         "Акции, инструмент «SBER…», с 01.03.2026 по 31.03.2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterWords(c.filter), c.words);
}

TEST(JournalResult, MoneyAndRAfterThePlansOwnCosts) {
    // Long ten shares at 100, 0,1 % commission each way: in 1, out at 110 pays 1,1.
    JournalEntry stock = plannedTrade("2026-03-02 10:00:00");
    stock.exitCostPerPrice = 10 * 0.1 / 100;
    stock.entryCost = 100 * stock.exitCostPerPrice;
    stock.riskMoney = 50 + 1 + 0.95;
    TradeResult r = resultAt(stock, 110);
    EXPECT_DOUBLE_EQ(double(r.money), 100 - 1 - 1.1);
    EXPECT_DOUBLE_EQ(double(*r.r), (100 - 1 - 1.1) / 51.95);

    // Short: a fall is the gain; futures pay a fixed commission at each side.
    JournalEntry futures =
        plannedTrade("2026-03-02 10:00:00", MarketTab::Futures, PositionSide::Short);
    futures.entryCost = futures.exitCostFixed = 2;
    futures.riskMoney = 54;
    r = resultAt(futures, 90);
    EXPECT_DOUBLE_EQ(double(r.money), 96);
    EXPECT_DOUBLE_EQ(double(*r.r), 96.0 / 54);
    EXPECT_DOUBLE_EQ(double(resultAt(futures, 105).money), -54);

    // R is over the loss at the stop the terms give, whatever risk the entry was handed; a plan
    // whose terms lose nothing there has no R.
    futures.riskMoney = 0;
    EXPECT_DOUBLE_EQ(double(*resultAt(futures, 90).r), 96.0 / 54);
    futures.valuePerPrice = futures.entryCost = futures.exitCostFixed = 0;
    EXPECT_FALSE(resultAt(futures, 90).r);
}

} // namespace
} // namespace pelorix
