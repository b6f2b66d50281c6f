/*
 * Tests CandleStore, which keeps daily candles and a fetch day for each ticker in instruments.db
 * inside the folder it is given. The checks cover four things. A read creates no file. Tickers
 * match whatever their letter case. A put replaces only its own ticker's candles, and a refused
 * put keeps what was stored. Tables in an older one-row-a-day layout are read back and then
 * dropped. A last test reads many tickers in one call, in the order asked.
 */
#include "exchange/instrument_store.h"
#include "support/error_of.h"
#include "support/temp_folder.h"
#include "volatility/candle_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::TempFolder;

// Builds a consistent daily candle from its close alone. For a close of 268.3 the open is 267.3,
// the high 269.8 and the low 266.05, and the day runs from 00:00:00 to 23:49:59.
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
        // The second put is for another ticker with its own fetch day, so each ticker must keep
        // its own candles and date.
        store.put("SBER", {day("2026-12-10", 270.1), day("2026-12-11", 268.3)}, "2026-12-14");
        store.put("GAZP", {day("2026-12-11", 120.07)}, "2026-12-13");
    }
    // Instruments are written into the same folder after the candles, so the reopened store below
    // shows that writing instruments leaves the candles in place.
    ExchangeInstrument share;
    share.ticker = "SBER";
    share.name = "Сбербанк";
    share.market = ExchangeMarket::Shares;
    share.priceStep = "0.01";
    share.lotSize = "10";
    InstrumentStore instruments(folder.path());
    instruments.put({share});
    ASSERT_TRUE(instruments.find("SBER"));

    // A new store over the same folder shows the candles reached the file and were not only held
    // in memory. The lowercase and mixed-case tickers below show that lookups ignore letter case.
    CandleStore reopened(folder.path());
    const std::vector<Candle> sber = reopened.daily("sber");
    ASSERT_EQ(sber.size(), 2u);
    EXPECT_EQ(sber[0].begin, "2026-12-10 00:00:00");
    EXPECT_EQ(sber[0].end, "2026-12-10 23:49:59");
    // The close is stored as given, so it is compared exactly. Open, high and low come from
    // arithmetic in day, so they are compared with DOUBLE_EQ.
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

// Both lists are refused: the first repeats a day, and the second goes back a day. After each
// refusal, the one candle and the fetch day of the earlier put must still be there.
TEST(CandleStore, RefusedCandlesKeepWhatWasStored) {
    TempFolder folder;
    CandleStore store(folder.path());
    store.put("SBER", {day("2026-12-10", 270.1)}, "2026-12-14");
    for (const auto& refused : {std::vector<Candle>{day("2026-12-11", 1), day("2026-12-11", 2)},
                                std::vector<Candle>{day("2026-12-12", 1), day("2026-12-11", 2)}}) {
        const std::string error =
            testing::errorOf([&] { store.put("SBER", refused, "2026-12-15"); });
        EXPECT_EQ(error, "Свечи биржи не сохранены: свечи тикера SBER не по порядку дней.");
        ASSERT_EQ(store.daily("SBER").size(), 1u);
        EXPECT_EQ(store.daily("SBER")[0].close, 270.1);
        EXPECT_EQ(store.fetchedOn("SBER"), "2026-12-14");
    }
}

// Writes the old one-row-a-day tables by hand, with SBER's rows out of day order and a fetch for
// LKOH that has no candles at all. Opening CandleStore must read all of them back and drop both
// tables.
TEST(CandleStore, MovesCandlesStoredARowADayIntoARowATicker) {
    TempFolder folder;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.path() / "instruments.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(
            db,
            "CREATE TABLE daily_candles (ticker TEXT NOT NULL COLLATE NOCASE, begin TEXT NOT "
            "NULL, end TEXT NOT NULL, open REAL NOT NULL, close REAL NOT NULL, high REAL NOT "
            "NULL, low REAL NOT NULL, PRIMARY KEY (ticker, begin)) WITHOUT ROWID;"
            "CREATE TABLE candle_fetches (ticker TEXT PRIMARY KEY COLLATE NOCASE, fetched_on "
            "TEXT NOT NULL) WITHOUT ROWID;"
            "INSERT INTO daily_candles VALUES"
            " ('SBER', '2026-12-11 00:00:00', '2026-12-11 23:49:59', 269.3, 268.3, 269.8, 266.05),"
            " ('SBER', '2026-12-10 00:00:00', '2026-12-10 23:49:59', 269.1, 270.1, 271.6, 267.85),"
            " ('GAZP', '2026-12-11 00:00:00', '2026-12-11 23:49:59', 119.07, 120.07, 121.57, "
            "117.82);"
            "INSERT INTO candle_fetches VALUES ('SBER', '2026-12-14'), ('GAZP', '2026-12-13'),"
            " ('LKOH', '2026-12-12');",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    // Prints each candle through std::to_string, which rounds to six decimals. One price is
    // therefore also compared exactly below.
    const auto text = [](const std::vector<Candle>& candles) {
        std::string seen;
        for (const Candle& c : candles)
            seen += c.begin + " " + c.end + " " + std::to_string(c.open) + " " +
                    std::to_string(c.close) + " " + std::to_string(c.high) + " " +
                    std::to_string(c.low) + "\n";
        return seen;
    };
    // SBER comes back sorted by begin, 10 December first, although its rows were inserted with 11
    // December first.
    CandleStore store(folder.path());
    EXPECT_EQ(text(store.daily("SBER")),
              text({day("2026-12-10", 270.1),
                    {269.3, 268.3, 269.8, 266.05, "2026-12-11 00:00:00", "2026-12-11 23:49:59"}}));
    EXPECT_EQ(store.daily("SBER")[1].low, 266.05) << "a price comes back exactly";
    EXPECT_EQ(text(store.daily("GAZP")), text({day("2026-12-11", 120.07)}));
    EXPECT_EQ(store.fetchedOn("SBER"), "2026-12-14");
    EXPECT_EQ(store.fetchedOn("LKOH"), "2026-12-12") << "a fetch that found none stays one";
    EXPECT_TRUE(store.daily("LKOH").empty());

    // Reopens the file with plain sqlite, after the store is done with it, to count what is left
    // of the old tables in sqlite_master.
    ASSERT_EQ(sqlite3_open((folder.path() / "instruments.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* left = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT count(*) FROM sqlite_master WHERE name IN ('daily_candles', "
                       "'candle_fetches')",
                       -1, &left, nullptr);
    ASSERT_EQ(sqlite3_step(left), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(left, 0), 0) << "the old tables are gone";
    sqlite3_finalize(left);
    sqlite3_close(db);
}

// Reading by a list answers one vector per name asked, so the repeated GAZP and the unknown NONE
// each get their own place.
TEST(CandleStore, ReadsManyTickersAtOnceInTheirOrder) {
    TempFolder folder;
    CandleStore store(folder.path());
    const std::vector<std::string> asked{"gazp", "NONE", "SBER", "GAZP"};
    // Before any put there is no file, yet the answer still has four entries, all empty.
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
    // Times::Skip returns the same prices but leaves begin and end empty.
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
