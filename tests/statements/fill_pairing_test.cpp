// Fills become trades as the account booked them: first in, first out, scaled in and out, a
// fill through zero split in two with its fees, each fill once however often statements repeat
// it, and each exit's money to the kopeck adding up to the trade's.
#include "statements/fill_pairing.h"

#include "exchange/instrument_store.h"
#include "statements/instrument_facts.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace pelorix {
namespace {

using testing::TempFolder;

BrokerFill fill(std::string number, FillSide side, std::string time, double price, double quantity,
                double fees, int line) {
    BrokerFill f;
    f.account = "7001";
    f.tradeNumber = std::move(number);
    f.side = side;
    f.instrument = "SBER";
    // A time alone is on the day of most cases; a whole moment stands as it is.
    f.time = time.size() > 8 ? time : "2026-03-02 " + time;
    f.price = price;
    f.quantity = quantity;
    f.fees = fees;
    f.feeCurrency = "RUB";
    f.line = line;
    return f;
}
constexpr FillSide B = FillSide::Buy;
constexpr FillSide S = FillSide::Sell;

StatementRead report(std::vector<BrokerFill> fills) {
    StatementRead read;
    read.fills = std::move(fills);
    return read;
}

std::optional<InstrumentFacts> stored(std::string_view ticker) {
    if (ticker == "SBER") return InstrumentFacts{MarketTab::Stocks, 10, 0.01, 1, {}};
    if (ticker == "RIM6") return InstrumentFacts{MarketTab::Futures, 1, 10, 1.35, {}};
    return std::nullopt;
}

struct Expected {
    PositionSide side;
    double entry;
    double units;
    double openUnits;
    std::vector<double> exitMoney;
    double costs;
};

struct Case {
    const char* name;
    std::vector<StatementRead> reads;
    std::size_t fills;
    std::size_t repeated;
    std::vector<Expected> trades;
};

constexpr PositionSide L = PositionSide::Long;
constexpr PositionSide Sh = PositionSide::Short;

const std::vector<Case>& cases() {
    static const std::vector<Case> all = [] {
        const StatementRead twoScaleOuts = report({fill("1", B, "10:00:00", 250, 100, 25, 1),
                                                   fill("2", S, "11:00:00", 260, 30, 7.8, 2),
                                                   fill("3", S, "12:00:00", 255, 70, 17.85, 3)});
        return std::vector<Case>{
            {"an order filled in two parts and scaled into, closed at once",
             {report({fill("1", B, "10:00:00", 100, 10, 1, 1),
                      fill("2", B, "10:00:00", 104, 30, 3, 2),
                      fill("3", S, "15:00:00", 110, 40, 4.4, 3)})},
             3,
             0,
             {{L, 103, 40, 0, {271.6}, 8.4}}},
            {"two scale-outs, the entry's fees shared by their parts",
             {twoScaleOuts},
             3,
             0,
             {{L, 250, 100, 0, {284.7, 314.65}, 50.65}}},
            {"a fill through zero closes the long and opens a short with its fees' rest",
             {report({fill("1", B, "10:00:00", 100, 10, 2, 1),
                      fill("2", S, "11:00:00", 110, 30, 6, 2),
                      fill("3", B, "12:00:00", 105, 20, 4, 3)})},
             3,
             0,
             {{L, 100, 10, 0, {96}, 4}, {Sh, 110, 20, 0, {92}, 8}}},
            {"a short first, still open",
             {report({fill("9", S, "10:00:00", 200, 10, 1, 1)})},
             1,
             0,
             {{Sh, 200, 10, 10, {}, 1}}},
            {"two equal fills in one second are two fills",
             {report({fill("7", B, "10:00:00", 100, 10, 1, 1),
                      fill("8", B, "10:00:00", 100, 10, 1, 2)})},
             2,
             0,
             {{L, 100, 20, 20, {}, 2}}},
            {"the same file twice is read once",
             {twoScaleOuts, twoScaleOuts},
             3,
             3,
             {{L, 250, 100, 0, {284.7, 314.65}, 50.65}}},
            {"a T+1 trade in two reports is one fill",
             {report({fill("55", B, "18:40:00", 300, 10, 1.5, 40)}),
              report({fill("55", B, "18:40:00", 300, 10, 1.5, 12),
                      fill("56", S, "2026-03-03 10:05:00", 290, 10, 1.45, 13)})},
             2,
             1,
             {{L, 300, 10, 0, {-102.95}, 2.95}}},
        };
    }();
    return all;
}

TEST(FillPairing, FillSequencesBecomeTrades) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const NormalizedFills n = normalizeFills(c.reads, stored, {});
        EXPECT_EQ(n.fills.size(), c.fills);
        EXPECT_EQ(n.repeated, c.repeated);
        EXPECT_TRUE(n.refused.empty());
        const std::vector<PairedTrade> trades = pairFills(n.fills);
        ASSERT_EQ(trades.size(), c.trades.size());
        for (std::size_t i = 0; i < trades.size(); ++i) {
            const PairedTrade& t = trades[i];
            const Expected& e = c.trades[i];
            EXPECT_EQ(t.side, e.side) << i;
            EXPECT_DOUBLE_EQ(t.entryPrice, e.entry) << i;
            EXPECT_DOUBLE_EQ(t.units, e.units) << i;
            EXPECT_DOUBLE_EQ(t.openUnits, e.openUnits) << i;
            EXPECT_EQ(t.exitMoney, e.exitMoney) << i;
            EXPECT_DOUBLE_EQ(t.costs, e.costs) << i;
        }
    }
}

TEST(FillPairing, LotsTimesAndMoneyOfEachMarket) {
    // QUIK counts lots: 3 lots of SBER are 30 shares.
    StatementRead quik = report({fill("1", B, "10:00:00", 300, 3, 0, 1)});
    quik.source = StatementSource::Quik;
    quik.fills[0].unit = QuantityUnit::Lots;
    // A contract's points are money at its step price over its step: 500 points × 2 × 1,35.
    StatementRead futures = report(
        {fill("21", B, "10:00:00", 100000, 2, 2, 1), fill("22", S, "11:00:00", 100500, 2, 2, 2)});
    for (BrokerFill& f : futures.fills)
        f.instrument = "RIM6";
    // MetaTrader: 0,1 lot of USD/JPY, its yen turned into dollars at the exit, the swap's debit
    // paid, and the server's clock two hours east of UTC moved to the program's three.
    StatementRead mt = report(
        {fill("10", B, "23:30:00", 150, 0.1, 0, 1), fill("11", S, "23:45:00", 151.5, 0.1, 0, 2)});
    mt.source = StatementSource::MetaTrader5;
    for (BrokerFill& f : mt.fills) {
        f.instrument = "USDJPY";
        f.unit = QuantityUnit::Lots;
        f.feeCurrency = "USD";
    }
    mt.fills[1].swap = -1.2;
    PairingSettings settings;
    settings.serverOffsetMinutes["7001"] = 120;
    const std::vector<StatementRead> reads{quik, futures, mt};
    const NormalizedFills n = normalizeFills(reads, stored, settings);
    ASSERT_EQ(n.fills.size(), 5u);
    EXPECT_DOUBLE_EQ(n.fills[0].units, 30);
    EXPECT_EQ(n.fills[0].time, "2026-03-02 10:00:00");
    EXPECT_EQ(n.fills[4].time, "2026-03-03 00:45:00");
    EXPECT_EQ(n.fills[4].statementTime, "2026-03-02 23:45:00");
    const std::vector<PairedTrade> trades = pairFills(n.fills);
    ASSERT_EQ(trades.size(), 3u);
    EXPECT_EQ(trades[0].instrument, "RIM6");
    EXPECT_EQ(trades[0].money, 1346);
    EXPECT_EQ(trades[1].instrument, "SBER");
    EXPECT_TRUE(trades[1].isOpen());
    EXPECT_EQ(trades[2].instrument, "USDJPY");
    EXPECT_DOUBLE_EQ(trades[2].units, 10000);
    EXPECT_EQ(trades[2].money, 97.81); // 15 000 yen ÷ 151,5 = 99,0099 usd, less 1,2 of swap
}

TEST(FillPairing, RefusesWhatItCannotPriceAndSkipsWhatIsStored) {
    StatementRead read =
        report({fill("1", B, "10:00:00", 100, 10, 0, 1), fill("2", B, "10:00:00", 0, 10, 0, 2),
                fill("3", B, "10:00:00", 100, 10, 0, 3), fill("4", B, "10:00:00", 100, 10, 0, 4)});
    read.fills[2].instrument = "XXXX";
    read.fills[3].instrument = "XXXX";
    read.refused.push_back({9, {StatementFault::Code::NoTradeNumber}});
    const NormalizedFills n =
        normalizeFills(std::vector{read}, stored, {}, [](const std::string& key) {
            return key == "7001\x1f"
                          "1\x1f"
                          "B";
        });
    EXPECT_TRUE(n.fills.empty());
    EXPECT_EQ(n.repeated, 1u);
    // In the file's order, the reader's refusal among the fills' own.
    ASSERT_EQ(n.refused.size(), 4u);
    EXPECT_EQ(n.refused[0].second.line, 2);
    EXPECT_EQ(n.refused[0].second.cause.code, StatementFault::Code::FillPriceNotPositive);
    EXPECT_EQ(n.refused[1].second.line, 3);
    EXPECT_EQ(n.refused[1].second.cause.code, StatementFault::Code::UnknownInstrument);
    EXPECT_EQ(n.refused[1].second.cause.name, "XXXX");
    EXPECT_EQ(n.refused[2].second.line, 4);
    EXPECT_EQ(n.refused[3].second.line, 9);
    EXPECT_EQ(n.refused[3].second.cause.code, StatementFault::Code::NoTradeNumber);
    EXPECT_EQ(n.unknownInstruments, std::vector<std::string>{"XXXX"});
}

// The exchange writes «SiM5»; a statement may write «SIM5» or «sim5»: each is the stored
// contract, kept as the exchange writes it, and pairs with the fills stored under another case.
// A code the program does not know is named as the statement wrote it.
TEST(FillPairing, ACodeInAnotherCaseIsTheStoredInstrument) {
    TempFolder folder;
    ExchangeInstrument si;
    si.ticker = "SiM5";
    si.market = ExchangeMarket::Futures;
    si.priceStep = "1";
    si.stepPrice = "1";
    si.fetchedAt = "2025-03-01 10:00:00";
    InstrumentStore(folder.path()).replaceAll({si});
    StatementRead read =
        report({fill("1", B, "10:00:00", 88500, 2, 0, 1), fill("2", S, "11:00:00", 88600, 1, 0, 2),
                fill("3", S, "12:00:00", 88700, 1, 0, 3), fill("4", B, "12:00:00", 100, 1, 0, 4)});
    read.fills[0].instrument = "SIM5";
    read.fills[1].instrument = "sim5";
    read.fills[2].instrument = "SiM5";
    read.fills[3].instrument = "RiM5";
    const NormalizedFills n =
        normalizeFills(std::vector{read}, storedInstruments(folder.path()), {});
    ASSERT_EQ(n.fills.size(), 3u);
    for (const PairedFill& f : n.fills)
        EXPECT_EQ(f.instrument, "SiM5");
    EXPECT_EQ(n.unknownInstruments, std::vector<std::string>{"RiM5"});
    // An earlier import kept the code in capitals: the fills pair as one contract still.
    std::vector<PairedFill> fills = n.fills;
    fills[0].instrument = "SIM5";
    const std::vector<PairedTrade> trades = pairFills(fills);
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].money, 300);
}

} // namespace
} // namespace pelorix
