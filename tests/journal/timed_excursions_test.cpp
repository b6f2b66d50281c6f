// A trade made from the broker's fills is measured between its first opening fill and its last
// closing one, to the second, not from the start of its first day to the end of its last.
#include "journal/excursion_job.h"
#include "journal/trade_excursions.h"
#include "journal_test_entries.h"
#include "statements/held_times.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelorix {
namespace {

using testing::closedAt;

Candle tenMinutes(const std::string& at, double open, double close, double high, double low) {
    return {open,
            close,
            high,
            low,
            "2026-03-02 " + at + ":00",
            "2026-03-02 " + at.substr(0, 4) + "9:59"};
}

// A long at 100, the stop at 95 (1R = 5), entered at 10:03:30 and left at 14:24:10 at 108:
// within the day it went down to 96 (−0,8 R) and then up to 110 (+2 R). Before the entry, in
// its own candle, the price had been at 90; after the exit, in its candle, at 115 and 85; the
// days around went further still. None of that is the trade's.
const std::vector<Candle> kDay{
    {80, 120, 130, 80, "2026-03-01 18:30:00", "2026-03-01 18:39:59"},
    tenMinutes("10:00", 99, 99.5, 101, 90),
    tenMinutes("10:10", 99.5, 97, 100, 96),
    tenMinutes("13:00", 105, 109, 110, 104),
    tenMinutes("14:20", 108, 86, 115, 85),
    {100, 100, 150, 60, "2026-03-03 10:00:00", "2026-03-03 10:09:59"},
};

JournalEntry longAt100(double exit) {
    JournalEntry e = closedAt("2026-03-02 09:30:00", exit, "2026-03-02");
    e.instrument = "SBER";
    return e;
}

TEST(TimedExcursions, CountOnlyThePricesTheTradeLivedThrough) {
    struct Case {
        const char* what;
        PositionSide side;
        double stop;
        const char* entered;
        const char* exited;
        double exit;
        std::optional<std::pair<double, double>> maeMfe;
    };
    const Case cases[] = {
        {"a long: −0,8 R, then +2 R", PositionSide::Long, 95, "10:03:30", "14:24:10", 108,
         std::pair{-0.8, 2.0}},
        {"a short the other way up", PositionSide::Short, 105, "10:03:30", "14:24:10", 108,
         std::pair{-2.0, 0.8}},
        {"entered as its candle began: the whole candle", PositionSide::Long, 95, "10:00:00",
         "14:24:10", 108, std::pair{-2.0, 2.0}},
        {"left as its candle ended: the whole candle", PositionSide::Long, 95, "10:03:30",
         "14:29:59", 86, std::pair{-3.0, 3.0}},
        {"in and out within one candle: the two fills alone", PositionSide::Long, 95, "10:12:00",
         "10:15:00", 98, std::pair{-0.4, 0.0}},
        {"no candle in its time", PositionSide::Long, 95, "11:00:00", "12:00:00", 101,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimedTrade trade{c.side,
                               100,
                               c.stop,
                               100,
                               c.exit,
                               std::string("2026-03-02 ") + c.entered,
                               std::string("2026-03-02 ") + c.exited};
        const auto x = excursion(kDay, trade);
        ASSERT_EQ(x.has_value(), c.maeMfe.has_value());
        if (!x) continue;
        EXPECT_DOUBLE_EQ(double(x->maeR), c.maeMfe->first);
        EXPECT_DOUBLE_EQ(double(x->mfeR), c.maeMfe->second);
    }
}

TEST(TimedExcursions, ATradeWithTimesIsAskedAndMeasuredByThem) {
    JournalEntry e = longAt100(108);
    e.filledEntry = 100;
    const HeldTimes held{"2026-03-02 10:03:30", "2026-03-02 14:24:10"};
    EXPECT_EQ(excursionAsk(e, &held),
              (CandleAsk{"SBER", MarketTab::Stocks, 1, "2026-03-02", "2026-03-02"}));
    const auto x = tradeExcursion(e, kDay, &held);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(double(x->maeR), -0.8);
    EXPECT_DOUBLE_EQ(double(x->mfeR), 2);
    // Typed by hand, the same trade counts its whole day.
    const auto day = tradeExcursion(e, kDay);
    ASSERT_TRUE(day);
    EXPECT_DOUBLE_EQ(double(day->maeR), -3);

    // Less than a day over midnight still wants minutes; a day or more, ten-minute candles.
    const HeldTimes overnight{"2026-03-02 18:00:00", "2026-03-03 17:59:59"};
    EXPECT_EQ(excursionAsk(e, &overnight),
              (CandleAsk{"SBER", MarketTab::Stocks, 1, "2026-03-02", "2026-03-03"}));
    const HeldTimes wholeDay{"2026-03-02 18:00:00", "2026-03-03 18:00:00"};
    EXPECT_EQ(excursionAsk(e, &wholeDay).interval, 10);

    // The job asks by the times of the trades that have them.
    struct Source : CandleSource {
        std::vector<CandleAsk> asked;
        void fetch(const CandleAsk& ask, Done done) override {
            asked.push_back(ask);
            done({kDay, {}});
        }
        void cancel() override {}
    } source;
    e.id = 7;
    JournalEntry typed = e;
    typed.id = 8;
    ExcursionJob job(source);
    std::optional<ExcursionJob::Report> report;
    job.start({e, typed}, {}, [&](const ExcursionJob::Report& r) { report = r; }, {{7, held}});
    ASSERT_TRUE(report);
    ASSERT_EQ(report->measured.size(), 2u);
    EXPECT_DOUBLE_EQ(*report->measured[0].maeR, -0.8);
    EXPECT_DOUBLE_EQ(*report->measured[1].maeR, -3);
    ASSERT_EQ(source.asked.size(), 2u);
    EXPECT_EQ(source.asked[0].interval, 1);
}

PairedFill fillOf(std::int64_t entry, FillSide side, std::string time, std::int64_t rest = 0,
                  StatementSource source = StatementSource::TBank) {
    PairedFill f;
    f.account = "7001";
    f.side = side;
    f.statementTime = "2026-03-02 " + std::move(time);
    f.time = "not the exchange's clock";
    f.source = source;
    f.entry = entry;
    f.restEntry = rest;
    return f;
}

TEST(TimedExcursions, ATradeIsHeldFromItsFirstOpeningFillToItsLastClosingOne) {
    JournalEntry bought = longAt100(108);
    bought.id = 7;
    JournalEntry sold = bought;
    sold.id = 8;
    sold.side = PositionSide::Short;
    JournalEntry open = bought;
    open.id = 9;
    JournalEntry onMetaTrader = bought;
    onMetaTrader.id = 10;
    const std::vector<PairedFill> fills{
        fillOf(7, FillSide::Buy, "11:00:00"), // added to, after the first
        fillOf(7, FillSide::Buy, "10:03:30"),
        fillOf(7, FillSide::Sell, "12:00:00"),
        fillOf(7, FillSide::Sell, "14:24:10", 8), // through zero: closes 7, opens the short 8
        fillOf(8, FillSide::Buy, "15:00:00"),
        fillOf(9, FillSide::Buy, "10:00:00"),
        // A server two hours east of UTC: an hour behind Moscow.
        fillOf(10, FillSide::Buy, "09:00:00", 0, StatementSource::MetaTrader5),
        fillOf(10, FillSide::Sell, "13:00:00", 0, StatementSource::MetaTrader5),
    };
    const HeldTimesById held =
        heldTimes(fills, {bought, sold, open, onMetaTrader}, {{"7001", 120}});
    EXPECT_EQ(held, (HeldTimesById{{7, {"2026-03-02 10:03:30", "2026-03-02 14:24:10"}},
                                   {8, {"2026-03-02 14:24:10", "2026-03-02 15:00:00"}},
                                   {10, {"2026-03-02 10:00:00", "2026-03-02 14:00:00"}}}));
    EXPECT_TRUE(heldTimes(fills, {}, {}).empty());
}

} // namespace
} // namespace pelorix
