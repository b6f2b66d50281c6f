/*
 * Checks the edge figures that edgeOf draws from closed trades, and the Russian text edgeText
 * makes of them given the risk percent (or none) and a decimal comma. Each trade from tradesOf
 * exits at 100 + 5r against a risk of 50, so it yields exactly r R.
 */
#include "journal/trading_edge.h"
#include "journal_test_entries.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::closedAt;

// Closed trades whose results in R are `rs` (the plan risks 50 on ten shares from 100).
std::vector<JournalEntry> tradesOf(std::initializer_list<double> rs) {
    std::vector<JournalEntry> trades;
    for (const double r : rs)
        trades.push_back(closedAt("2026-03-02 10:00:00", 100 + r * 5, "2026-03-03"));
    return trades;
}

TEST(TradingEdge, KellyOfAnEvenRecordPayingTwiceItsLoss) {
    // Half the trades win twice the loss: 0,5 − 0,5 / 2 = 0,25, shown below as Kelly 25 % and half
    // 12,5 %.
    EXPECT_EQ(double(kellyFraction(0.5, 2)), 0.25);
    const std::vector<JournalEntry> trades = tradesOf({2, -1, 2, -1, 0});
    const TradingEdge edge = edgeOf(refsTo(trades));
    EXPECT_EQ(edge.trades, 5u);
    EXPECT_EQ(double(*edge.winRate), 0.4); // a trade at 0R is no win
    EXPECT_EQ(double(*edge.averageWinR), 2);
    EXPECT_EQ(double(*edge.averageLossR), 1);
    EXPECT_EQ(double(*edge.payoff), 2);
    // 0,4 − 0,6 / 2 = 0,1, which floating point reaches only approximately, hence the tolerance.
    EXPECT_NEAR(double(*edge.kelly), 0.1, 1e-15);

    const std::vector<JournalEntry> even = tradesOf({2, -1});
    EXPECT_EQ(edgeText(edgeOf(refsTo(even)), 2, ','),
              "Перевес по журналу: средняя прибыль 2,00R, средний убыток 1,00R, отношение 2,00\n"
              "Вы рискуете 2 %, по вашему журналу Келли 25 %, половина 12,5 %\n"
              "Сделок с итогом в R: 2 — меньше 30, пока ненадёжно.");
}

TEST(TradingEdge, SaysWhenTheRecordShowsNoEdgeOrCannotTellOne) {
    const std::vector<JournalEntry> losing = tradesOf({1, -1, -1});
    // One 1R win against two 1R losses gives 1/3 − (2/3) / 1 = −1/3, shown as −33,3 % with no
    // edge; with no risk given, no risk sentence is written.
    EXPECT_EQ(edgeText(edgeOf(refsTo(losing)), std::nullopt, ','),
              "Перевес по журналу: средняя прибыль 1,00R, средний убыток 1,00R, отношение 1,00\n"
              "По вашему журналу Келли -33,3 %: перевеса нет\n"
              "Сделок с итогом в R: 3 — меньше 30, пока ненадёжно.");
    const std::vector<JournalEntry> onlyWins = tradesOf({1, 2});
    // With no losing trade there is no average loss or payoff, so Kelly stays empty.
    EXPECT_FALSE(edgeOf(refsTo(onlyWins)).kelly);
    EXPECT_EQ(edgeText({}, 1, ','), "Перевес по журналу: нет сделок с итогом в R.");

    // Thirty trades are enough to be told without the warning.
    std::vector<JournalEntry> many;
    for (int i = 0; i < 15; ++i)
        for (const JournalEntry& e : tradesOf({2, -1}))
            many.push_back(e);
    // Fifteen pairs make 30 trades, the count at which the unreliability warning is no longer
    // added.
    EXPECT_EQ(edgeText(edgeOf(refsTo(many)), 2, ',').find("ненадёжно"), std::string::npos);
}

} // namespace
} // namespace pelorix
