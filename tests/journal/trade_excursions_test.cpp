/*
 * Tests how a closed journal trade is measured against exchange candles and reported.
 * tradeExcursion keeps the candles of the trade's days and turns the worst and best prices into R,
 * where 1R is the distance from entry to stop. excursionAsk names the ticker, market, candle
 * interval and days to fetch. excursionSkip says why a trade cannot be measured, and
 * excursionStatistics sums measured winners and losers. ExcursionJob asks a CandleSource trade by
 * trade and hands its Report to a callback.
 */
#include "journal/excursion_job.h"
#include "journal/trade_excursions.h"
#include "journal_test_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace pelorix {
namespace {

using testing::closedAt;

// A ten-minute candle of `day` at `time` ("HH:MM").
Candle tenMinutes(const std::string& day, const std::string& time, double low, double high) {
    // The candle opens at the low and closes at the high. Its end keeps the first four characters
    // of the time and adds "9:59", so "10:10" runs to "10:19:59".
    return {low, high, high, low, day + " " + time + ":00", day + " " + time.substr(0, 4) + "9:59"};
}

// Held from the 2nd to the 4th of March: down to 96 first (four fifths of the way to the stop
// at 95), then up to 110, two R above the entry at 100. The candles of the days around it went
// far further and must not count.
const std::vector<Candle> kLongRun{
    tenMinutes("2026-03-01", "18:30", 80, 130),  tenMinutes("2026-03-02", "10:00", 99, 101),
    tenMinutes("2026-03-02", "10:10", 96, 100),  tenMinutes("2026-03-03", "12:00", 98, 104),
    tenMinutes("2026-03-04", "15:40", 104, 110), tenMinutes("2026-03-05", "10:00", 60, 150),
};

// Entry 100, stop 95, so 1R = 5. The low of 96 gives (96 − 100) / 5 = −0,8 R, and the high of 110
// gives (110 − 100) / 5 = +2 R. The candles of the 1st and 5th would give far more, so they must
// be left out.
TEST(TradeExcursions, ALongThatWentFourFifthsDownAndTwoRUp) {
    const JournalEntry e = closedAt("2026-03-02 09:55:00", 108, "2026-03-04");
    const auto x = tradeExcursion(e, kLongRun);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(double(x->maeR), -0.8);
    EXPECT_DOUBLE_EQ(double(x->mfeR), 2);
    EXPECT_EQ(x->worstPrice, 96);
    EXPECT_EQ(x->bestPrice, 110);
    const CandleAsk ask = excursionAsk(e);
    // With no instrument set, the ask carries an empty ticker. A trade over several days asks for
    // ten-minute candles.
    EXPECT_EQ(ask, (CandleAsk{"", MarketTab::Stocks, 10, "2026-03-02", "2026-03-04"}));
}

// Against a short, a rise counts as adverse: (100 − 104) / 5 = −0,8 and (100 − 90) / 5 = +2.
TEST(TradeExcursions, AShortIsMeasuredTheOtherWayUp) {
    // Short at 100, stop 105: the high of 104 is −0,8 R, the low of 90 is +2 R.
    JournalEntry e =
        closedAt("2026-03-02 09:55:00", 92, "2026-03-03", MarketTab::Futures, PositionSide::Short);
    e.instrument = "RIH7";
    const std::vector<Candle> run{tenMinutes("2026-03-02", "10:00", 99, 104),
                                  tenMinutes("2026-03-03", "11:00", 90, 98)};
    const auto x = tradeExcursion(e, run);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(double(x->maeR), -0.8);
    EXPECT_DOUBLE_EQ(double(x->mfeR), 2);
    EXPECT_EQ(excursionAsk(e),
              (CandleAsk{"RIH7", MarketTab::Futures, 10, "2026-03-02", "2026-03-03"}));
}

// Entered and closed on one day, so the ask is for one-minute candles.
TEST(TradeExcursions, ATradeOfOneDayIsMeasuredOnMinutes) {
    JournalEntry e = closedAt("2026-03-02 11:00:00", 103, "2026-03-02");
    e.instrument = "SBER";
    EXPECT_EQ(excursionAsk(e).interval, 1);
    // Minutes of that day only; one that never went against the entry has an MAE of 0.
    const std::vector<Candle> minutes{
        {100, 101, 101, 100, "2026-03-02 11:00:00", "2026-03-02 11:00:59"},
        {101, 103, 103.5, 101, "2026-03-02 11:01:00", "2026-03-02 11:01:59"}};
    const auto x = tradeExcursion(e, minutes);
    ASSERT_TRUE(x);
    // The lowest price equals the entry, so the MAE is 0. It must be a positive zero, not −0, so
    // it never shows with a minus sign.
    EXPECT_EQ(x->maeR, 0);
    EXPECT_FALSE(std::signbit(x->maeR));
    // The high of 103,5 gives 3,5 / 5 = 0,7 R. With no candles there is nothing to measure, so the
    // result is nullopt.
    EXPECT_DOUBLE_EQ(double(x->mfeR), 0.7);
    EXPECT_EQ(tradeExcursion(e, {}), std::nullopt);
}

// Each case changes one field of a measurable stock trade and expects its own reason. An exit
// dated before the entry leaves no days to measure.
TEST(TradeExcursions, TellsWhyATradeCannotBeMeasured) {
    JournalEntry stock = closedAt("2026-03-02 11:00:00", 103, "2026-03-03");
    stock.instrument = "SBER";
    EXPECT_EQ(excursionSkip(stock), ExcursionSkip::Measurable);
    JournalEntry forex = stock;
    forex.market = MarketTab::Forex;
    EXPECT_EQ(excursionSkip(forex), ExcursionSkip::Forex);
    JournalEntry open = testing::plannedTrade("2026-03-02 11:00:00");
    open.instrument = "SBER";
    open.state = EntryState::Open;
    EXPECT_EQ(excursionSkip(open), ExcursionSkip::NotClosed);
    JournalEntry nameless = stock;
    nameless.instrument.clear();
    EXPECT_EQ(excursionSkip(nameless), ExcursionSkip::NoTicker);
    JournalEntry noStop = stock;
    noStop.stop = 0;
    EXPECT_EQ(excursionSkip(noStop), ExcursionSkip::NoStop);
    JournalEntry backwards = stock;
    backwards.exitDate = "2026-03-01";
    EXPECT_EQ(excursionSkip(backwards), ExcursionSkip::NoDays);
}

JournalEntry measured(Real exit, double mae, double mfe) {
    JournalEntry e = closedAt("2026-03-02 11:00:00", exit, "2026-03-03");
    e.maeR = mae;
    e.mfeR = mfe;
    return e;
}

TEST(TradeExcursions, StatisticsOfWinnersAndLosers) {
    // Three winners (−0,8, −0,2, −0,5 R against first), two losers (+1,5 and +0,5 R for first),
    // and a trade never measured, which counts in neither.
    const std::vector<JournalEntry> trades{
        measured(110, -0.8, 2.1), measured(105, -0.2, 1.2),
        measured(103, -0.5, 0.9), measured(95, -1, 1.5),
        measured(97, -0.9, 0.5),  closedAt("2026-03-02 11:00:00", 120, "2026-03-03")};
    // Winners and losers are told apart by exit against the entry at 100. The winners' MAE
    // averages (−0,8 − 0,2 − 0,5) / 3 = −0,5, and the losers' MFE averages (1,5 + 0,5) / 2 = 1.
    const ExcursionStatistics s = excursionStatistics(refsTo(trades));
    EXPECT_EQ(s.measured, 5u);
    EXPECT_EQ(s.winners, 3u);
    EXPECT_EQ(s.losers, 2u);
    EXPECT_DOUBLE_EQ(double(*s.winnersMae), -0.5);
    EXPECT_DOUBLE_EQ(double(*s.losersMfe), 1);
    EXPECT_EQ(s.winnersBelowHalfR, 1u); // −0,5 itself is not below
    EXPECT_EQ(excursionStatisticsText(s, ','),
              "Худший ход прибыльных: -0,50 R, лучший ход убыточных: +1,00 R; прибыльных, "
              "уходивших ниже -0,5 R: 1 из 3 (измерено сделок: 5)");
    // Statistics of no trades give an empty text.
    EXPECT_EQ(excursionStatisticsText(excursionStatistics({}), ','), "");
}

// Candles by ticker, answered at once; a ticker named "DOWN" fails as a lost connection.
class TableSource : public CandleSource {
public:
    std::map<std::string, std::vector<Candle>> candles;
    std::vector<CandleAsk> asked;
    // Answers within fetch itself, so the job's report is already set when start returns.
    void fetch(const CandleAsk& ask, Done done) override {
        asked.push_back(ask);
        if (ask.ticker == "DOWN") return done({{}, "Нет связи с сервером биржи."});
        // operator[] returns an empty list for a ticker not in the table, and that empty list is
        // passed on as the answer.
        done({candles[ask.ticker], {}});
    }
    void cancel() override {}
};

TEST(ExcursionJob, MeasuresEachTradeAndSaysOnceThatForexHasNoCandles) {
    TableSource source;
    source.candles["SBER"] = kLongRun;
    std::vector<JournalEntry> trades(3, closedAt("2026-03-02 09:55:00", 108, "2026-03-04"));
    trades[0].instrument = "SBER";
    trades[1].instrument = "EUR/USD";
    trades[1].market = MarketTab::Forex;
    trades[2].instrument = "GAZP"; // no candles in its days
    ExcursionJob job(source);
    std::optional<ExcursionJob::Report> report;
    job.start(trades, {}, [&](const ExcursionJob::Report& r) { report = r; });
    ASSERT_TRUE(report);
    EXPECT_FALSE(job.running());
    ASSERT_EQ(report->measured.size(), 1u);
    EXPECT_DOUBLE_EQ(*report->measured[0].maeR, -0.8);
    // The Forex trade is never asked for. GAZP is asked but gets no candles, so it is counted as a
    // trade without candles.
    EXPECT_EQ(source.asked.size(), 2u);
    EXPECT_EQ(excursionReportText(*report),
              "Худший и лучший ход измерены у сделок: 1 из 3; без свечей биржи в дни сделки: 1. "
              "У Forex нет свечей биржи: ячейки его сделок (1) пусты.");
}

TEST(ExcursionJob, AFailureEndsTheRunWithWhatWasMeasured) {
    TableSource source;
    source.candles["SBER"] = kLongRun;
    std::vector<JournalEntry> trades(3, closedAt("2026-03-02 09:55:00", 108, "2026-03-04"));
    trades[0].instrument = "SBER";
    trades[1].instrument = "DOWN";
    trades[2].instrument = "SBER";
    ExcursionJob job(source);
    std::optional<ExcursionJob::Report> report;
    job.start(trades, {}, [&](const ExcursionJob::Report& r) { report = r; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->measured.size(), 1u);
    // The failure on the second trade ends the run: the third trade, SBER again, is never asked
    // for, and the one trade measured before it is kept.
    EXPECT_EQ(source.asked.size(), 2u);
    EXPECT_EQ(report->failure, "Нет связи с сервером биржи.");
}

} // namespace
} // namespace pelorix
