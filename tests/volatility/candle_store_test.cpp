#include "exchange/instrument_store.h"
#include "support/error_of.h"
#include "support/temp_folder.h"
#include "volatility/candle_store.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelorix {
namespace {

using testing::TempFolder;

Candle day(const std::string& date, double close) {
    return {close - 1, close, close + 1.5, close - 2.25, date + " 00:00:00", date + " 23:49:59"};
}

TEST(CandleStore, KeepsEachTickersCandlesBesideTheInstruments) {
    TempFolder folder;
    {
        CandleStore store(folder.path());
        EXPECT_TRUE(store.daily("SBER").empty());
        EXPECT_EQ(store.fetchedOn("SBER"), std::nullopt);
        EXPECT_FALSE(folder.exists("instruments.db")) << "a look creates no file";
        store.put("SBER", {day("2026-12-10", 270.1), day("2026-12-11", 268.3)}, "2026-12-14");
        store.put("GAZP", {day("2026-12-11", 120.07)}, "2026-12-13");
    }
    ExchangeInstrument share;
    share.ticker = "SBER";
    share.name = "Сбербанк";
    share.market = ExchangeMarket::Shares;
    share.priceStep = "0.01";
    share.lotSize = "10";
    InstrumentStore instruments(folder.path());
    instruments.put({share});
    ASSERT_TRUE(instruments.find("SBER"));

    CandleStore reopened(folder.path());
    const std::vector<Candle> sber = reopened.daily("sber");
    ASSERT_EQ(sber.size(), 2u);
    EXPECT_EQ(sber[0].begin, "2026-12-10 00:00:00");
    EXPECT_EQ(sber[0].end, "2026-12-10 23:49:59");
    EXPECT_EQ(sber[0].close, 270.1);
    EXPECT_DOUBLE_EQ(sber[0].open, 269.1);
    EXPECT_DOUBLE_EQ(sber[1].high, 269.8);
    EXPECT_DOUBLE_EQ(sber[1].low, 266.05);
    EXPECT_EQ(reopened.fetchedOn("Sber"), "2026-12-14");
    EXPECT_EQ(reopened.daily("GAZP").size(), 1u);

    // A new fetch replaces the ticker's candles, and only its own.
    reopened.put("SBER", {day("2026-12-14", 271)}, "2026-12-15");
    ASSERT_EQ(reopened.daily("SBER").size(), 1u);
    EXPECT_EQ(reopened.daily("SBER")[0].close, 271);
    EXPECT_EQ(reopened.fetchedOn("SBER"), "2026-12-15");
    EXPECT_EQ(reopened.daily("GAZP").size(), 1u);
}

TEST(CandleStore, AFailedWriteKeepsWhatWasStored) {
    TempFolder folder;
    CandleStore store(folder.path());
    store.put("SBER", {day("2026-12-10", 270.1)}, "2026-12-14");
    // The same day twice breaks the table's key halfway through the write.
    const std::string error = testing::errorOf([&] {
        store.put("SBER", {day("2026-12-11", 1), day("2026-12-11", 2)}, "2026-12-15");
    });
    EXPECT_EQ(error.rfind("Свечи биржи не сохранены: ", 0), 0u) << error;
    ASSERT_EQ(store.daily("SBER").size(), 1u);
    EXPECT_EQ(store.daily("SBER")[0].close, 270.1);
    EXPECT_EQ(store.fetchedOn("SBER"), "2026-12-14");
}

TEST(CandleStore, ReadsManyTickersAtOnceInTheirOrder) {
    TempFolder folder;
    CandleStore store(folder.path());
    const std::vector<std::string> asked{"gazp", "NONE", "SBER", "GAZP"};
    const auto none = store.daily(asked);
    EXPECT_EQ(none.size(), 4u);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](const auto& c) { return c.empty(); }))
        << "no file, no candles";
    EXPECT_FALSE(folder.exists("instruments.db")) << "a look creates no file";
    store.put("SBER", {day("2026-12-10", 270.1), day("2026-12-11", 268.3)}, "2026-12-14");
    store.put("GAZP", {day("2026-12-11", 120.07)}, "2026-12-13");

    const auto all = store.daily(asked);
    ASSERT_EQ(all.size(), 4u);
    // Each ticker's own, in the order asked, whatever the letter case; none for one not stored.
    const auto closes = [](const std::vector<Candle>& candles) {
        std::vector<std::string> seen;
        for (const Candle& c : candles)
            seen.push_back(c.begin + " " + c.end + " " + std::to_string(c.close));
        return seen;
    };
    EXPECT_EQ(closes(all[0]), closes(store.daily("GAZP")));
    EXPECT_EQ(all[0].size(), 1u);
    EXPECT_TRUE(all[1].empty());
    EXPECT_EQ(closes(all[2]), closes(store.daily("SBER")));
    EXPECT_EQ(closes(all[3]), closes(all[0]));
    ASSERT_EQ(all[2].size(), 2u);
    EXPECT_EQ(all[2][1].begin, "2026-12-11 00:00:00");
    EXPECT_EQ(all[2][1].end, "2026-12-11 23:49:59");

    // The prices alone: the same figures, no times.
    const auto prices = store.daily(asked, CandleStore::Times::Skip);
    ASSERT_EQ(prices[2].size(), 2u);
    EXPECT_EQ(prices[2][1].close, 268.3);
    EXPECT_DOUBLE_EQ(prices[2][1].low, 266.05);
    EXPECT_TRUE(prices[2][1].begin.empty() && prices[2][1].end.empty());

    // The reads leave the file free for the next write.
    store.put("SBER", {day("2026-12-14", 271)}, "2026-12-15");
    EXPECT_EQ(store.daily(asked)[2].size(), 1u);
}

} // namespace
} // namespace pelorix
