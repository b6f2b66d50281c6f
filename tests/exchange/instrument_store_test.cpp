/*
 * Tests the instrument store, which keeps exchange instruments in an instruments.db SQLite file
 * inside a given folder. Two builders, futures and share, make instruments with fixed figures.
 * Each test writes them, reads them back and compares whole instruments for equality. The tests
 * cover: the file created only on the first write, lookups that ignore case, prefix suggestions
 * per market, a full replace versus a single put, opening a hand-written user_version 1 file, the
 * trader's own figures outliving every list, and a write refused under another connection's
 * exclusive lock.
 */
#include "exchange/instrument_store.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace pelorix {
namespace {

using testing::TempFolder;

// Every figure is a string, so an equality check proves the store gives back the exact text it was
// given. The margin parameter lets a test write RIZ6 again with another margin, such as 40000, to
// see a put overwrite it.
ExchangeInstrument futures(std::string ticker, std::string margin = "31345.81") {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.market = ExchangeMarket::Futures;
    i.name = "RTS-12.26";
    i.priceStep = "10";
    i.stepPrice = "18.47002";
    i.pointValue = "1.847002";
    i.margin = std::move(margin);
    i.lotVolume = "1";
    i.lastTradeDate = "2026-12-17";
    i.fetchedAt = "2026-12-12 19:05:00";
    i.longName = "Фьючерсный контракт RTS-12.26";
    i.marginSetAt = "2026-12-11 18:45:00";
    i.prevSettlePrice = "101250";
    i.highLimit = "106320";
    i.lowLimit = "96180";
    i.exchangeFee = "2.52";
    return i;
}

// The market is left at the struct's default, and the prefix test expects these rows under
// ExchangeMarket::Shares. The futures-only fields stay empty.
ExchangeInstrument share(std::string ticker) {
    ExchangeInstrument i;
    i.ticker = std::move(ticker);
    i.name = "Сбербанк";
    i.decimals = 2;
    i.priceStep = "0.01";
    i.lotSize = "10";
    i.fetchedAt = "2026-12-12 19:05:00";
    return i;
}

TEST(InstrumentStore, CreatesItsFileOnlyWhenFirstUsedAndKeepsFiguresAsWritten) {
    TempFolder folder;
    {
        InstrumentStore store(folder.path());
        // Looking in a store never fetched into finds nothing and writes nothing.
        EXPECT_FALSE(store.find("RIZ6"));
        EXPECT_TRUE(store.tickersStartingWith("R", ExchangeMarket::Futures, 10).empty());
        // find and tickersStartingWith on a folder with no file return empty results without
        // creating the file; only replaceAll creates it.
        EXPECT_FALSE(folder.exists("instruments.db"));
        store.replaceAll({futures("RIZ6"), futures("SiZ6"), share("SBER")});
        EXPECT_TRUE(folder.exists("instruments.db"));
    }
    // The first store is destroyed when the inner scope ends, so this new instance can only get
    // its figures from the file.
    InstrumentStore reopened(folder.path());
    EXPECT_EQ(reopened.find("RIZ6"), futures("RIZ6"));
    // The lookup ignores case, but it returns the ticker as stored, SiZ6, not as typed.
    EXPECT_EQ(reopened.find("siz6")->ticker, "SiZ6"); // typed in any case
    EXPECT_EQ(reopened.find("SBER"), share("SBER"));
    EXPECT_FALSE(reopened.find("GAZP"));
}

TEST(InstrumentStore, OffersTheTickersOfTheTabsMarketBeginningWithWhatIsTyped) {
    TempFolder folder;
    InstrumentStore store(folder.path());
    store.replaceAll({futures("SiZ6"), futures("SiH7"), futures("SRZ6"), futures("RIZ6"),
                      share("SBER"), share("SBERP"), share("SIBN")});
    using M = ExchangeMarket;
    // "si" matches SiH7 and SiZ6 but not SRZ6 or RIZ6, and the share SIBN is excluded by market.
    // The order is alphabetical, so H comes before Z.
    EXPECT_EQ(store.tickersStartingWith("si", M::Futures, 10),
              (std::vector<std::string>{"SiH7", "SiZ6"}));
    // Three shares start with S (SBER, SBERP, SIBN). The limit of 2 keeps the first two in order.
    EXPECT_EQ(store.tickersStartingWith("S", M::Shares, 2),
              (std::vector<std::string>{"SBER", "SBERP"}));
    // An empty prefix matches all four futures.
    EXPECT_EQ(store.tickersStartingWith("", M::Futures, 10).size(), 4u);
    EXPECT_TRUE(store.tickersStartingWith("GAZ", M::Shares, 10).empty());
}

TEST(InstrumentStore, AFullListReplacesEverythingAndOneTickerOnlyItself) {
    TempFolder folder;
    InstrumentStore store(folder.path());
    store.replaceAll({futures("RIZ6"), futures("SiZ6"), share("SBER")});
    // put touches only its own ticker: RIZ6's margin changes and the other two rows stay, so the
    // count is still 3.
    store.put({futures("RIZ6", "40000")});
    EXPECT_EQ(store.find("RIZ6")->margin, "40000");
    EXPECT_EQ(store.count(), 3u);
    // replaceAll drops every row not in the new list, here SiZ6 and SBER.
    store.replaceAll({futures("RIH7")});
    EXPECT_EQ(store.count(), 1u);
    EXPECT_FALSE(store.find("SBER"));
}

// A file written before the full name, the margin's time, the limits and the fee were kept.
void writeFirstVersionFile(const TempFolder& folder) {
    // Builds the older layout with raw SQL: the same table without the columns for long name,
    // margin time, limits and fee, marked user_version 1.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("instruments.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE instruments (ticker TEXT PRIMARY KEY COLLATE NOCASE, market INTEGER NOT "
        "NULL, name TEXT NOT NULL, decimals INTEGER NOT NULL, price_step TEXT NOT NULL, "
        "step_price TEXT NOT NULL, point_value TEXT NOT NULL, margin TEXT NOT NULL, lot_volume "
        "TEXT NOT NULL, last_trade_date TEXT NOT NULL, lot_size TEXT NOT NULL, prev_price TEXT "
        "NOT NULL, fetched_at TEXT NOT NULL) WITHOUT ROWID;"
        "CREATE INDEX instruments_by_market ON instruments (market, ticker);"
        "INSERT INTO instruments VALUES ('RIZ6', 1, 'RTS-12.26', 0, '10', '18.47002', "
        "'1.847002', '31345.81', '1', '2026-12-17', '', '', '2026-12-12 19:05:00');"
        "INSERT INTO instruments VALUES ('SBER', 0, 'Сбербанк', 2, '0.01', '', '', '', '', '', "
        "'10', '', '2026-12-12 19:05:00');"
        "PRAGMA user_version = 1;";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

TEST(InstrumentStore, AFileOfTheFirstVersionKeepsItsInstrumentsAndGainsTheNewFigures) {
    TempFolder folder;
    writeFirstVersionFile(folder);
    {
        InstrumentStore store(folder.path());
        ExchangeInstrument riz6 = futures("RIZ6");
        // The columns the old file lacks come back as empty strings, so the expected instrument
        // clears those six fields.
        riz6.longName = riz6.marginSetAt = riz6.prevSettlePrice = riz6.highLimit = riz6.lowLimit =
            riz6.exchangeFee = "";
        EXPECT_EQ(store.find("RIZ6"), riz6);
        EXPECT_EQ(store.find("SBER"), share("SBER"));
        EXPECT_EQ(store.all(ExchangeMarket::Futures).size(), 1u);
        // A put after opening the old file must store all the new figures; the reopened store
        // below reads them back.
        store.put({futures("RIZ6")});
    }
    InstrumentStore reopened(folder.path());
    EXPECT_EQ(reopened.find("RIZ6"), futures("RIZ6"));
    EXPECT_EQ(reopened.count(), 2u);
}

TEST(InstrumentStore, TheTradersOwnFiguresOutliveEveryListWritten) {
    TempFolder folder;
    InstrumentStore store(folder.path());
    store.replaceAll({futures("RIZ6"), share("SBER")});
    // Only the margin is the trader's own; the other own fields are empty.
    const OwnFigures own{.margin = "40000", .pointValue = "", .priceStep = "", .lotSize = ""};
    store.saveOwnFigures("RIZ6", own);
    // This list no longer has RIZ6, yet its own figures are kept.
    store.replaceAll({futures("RIH7")});
    // The listed margin follows the update (27638.82), while the own margin 40000 stays separate.
    store.update({{futures("RIZ6", "27638.82")}, {ExchangeMarket::Futures}, {}, ""});
    EXPECT_EQ(store.find("RIZ6")->margin, "27638.82");
    // A fresh store on the same folder finds the own figures from the file, even with the ticker
    // in lower case.
    EXPECT_EQ(InstrumentStore(folder.path()).ownFigures("riz6"), own);
    // Saving empty own figures clears them.
    store.saveOwnFigures("RIZ6", {});
    EXPECT_TRUE(store.ownFigures("RIZ6").empty());
}

TEST(InstrumentStore, AFailedWriteLeavesTheStoredListWhole) {
    TempFolder folder;
    InstrumentStore store(folder.path(), std::chrono::milliseconds(50));
    store.replaceAll({futures("RIZ6"), share("SBER")});
    // Another program holds the file's write lock: the replace is refused as a whole.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(folder.file("instruments.db").c_str(), &db), SQLITE_OK);
    // A separate connection takes the exclusive write lock, so the store's next replaceAll cannot
    // commit.
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string error = testing::errorOf([&] { store.replaceAll({futures("RIH7")}); });
    // The lock is released before the store is queried again, so count and find are not blocked.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // rfind with position 0 checks that the message starts with this prefix.
    EXPECT_EQ(error.rfind("Инструменты биржи не сохранены: ", 0), 0u) << error;
    // Both old rows are still there: the refused replace removed nothing.
    EXPECT_EQ(store.count(), 2u);
    EXPECT_TRUE(store.find("SBER"));
}

} // namespace
} // namespace pelorix
