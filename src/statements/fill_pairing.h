#pragma once

#include "base/market_tab.h"
#include "calc/trade_ticket.h"
#include "statements/broker_fill.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// How an instrument's price turns into money: what the pairing needs to know of it.
struct InstrumentFacts {
    MarketTab market = MarketTab::Stocks;
    double lotSize = 1;   // units in one lot: the stored lot of a share, 1 for a contract
    double priceStep = 0; // the price step; 0 when not known
    // Money per unit of price per unit held: 1 for a share; step price ÷ step for a contract.
    double valuePerPoint = 1;
    // The code as the exchange writes it (SiM5); empty where the program has no instrument.
    std::string ticker;
    bool operator==(const InstrumentFacts&) const = default;
};
// The stored instrument of a ticker (the exchange's figures, or the trader's own); none when the
// program does not know it. A code is the exchange's whatever its letters' case: the exchange
// never lists two codes that differ only in case, so «SIM5» in a statement is the stored «SiM5».
using InstrumentLookup = std::function<std::optional<InstrumentFacts>(std::string_view ticker)>;

// Whose clocks the statements run on, and the Forex lot.
struct PairingSettings {
    // The program's clock, as minutes east of UTC: the journal's times are on it.
    int localOffsetMinutes = 180;
    // MetaTrader's server clock, per account; an account not listed runs on the default.
    std::map<std::string, int> serverOffsetMinutes;
    int defaultServerOffsetMinutes = 180;
    double forexLot = 100000; // units of the base currency in one lot
};
// The Russian reports run on Moscow time.
inline constexpr int kMoscowOffsetMinutes = 180;

// A fill as the journal keeps it: quantity in units, its time on the program's clock, and its
// fees and swap in the account's currency.
struct PairedFill {
    std::string account;
    std::string tradeNumber;
    FillSide side = FillSide::Buy;
    std::string instrument;
    std::string time;          // on the program's clock, "YYYY-MM-DD HH:MM:SS"
    std::string statementTime; // as the statement wrote it
    double price = 0;
    double units = 0;
    double fees = 0; // a cost, positive
    double swap = 0; // signed: a credit positive
    std::string currency;
    InstrumentFacts facts; // as the instrument stood when the fill was imported
    StatementSource source = StatementSource::TBank;
    int line = 0;
    int file = 0;            // which statement of the import it came from, in the order read
    std::int64_t stored = 0; // its row in the journal's file; 0 for a fill new to it
    // The journal's entry of the trade it opened or closed, and of the trade its rest opened
    // when it went through zero; 0 for none.
    std::int64_t entry = 0;
    std::int64_t restEntry = 0;

    bool operator==(const PairedFill&) const = default;
};

// The key that makes a fill one: the same trade number and side in the same account is the same
// fill, whichever statement repeats it.
std::string fillKey(const PairedFill& fill);

// A fill's part in a trade: all of it, or the part of a fill that went through zero.
struct FillPart {
    std::size_t fill = 0; // index into the pairing's fills
    double units = 0;
    double fees = 0; // the part's fees (split by quantity) less its swap
};

// One trade made of fills: opened by one or more fills in one direction (scaling in), closed by
// each fill the other way (one exit each), or still open.
struct PairedTrade {
    std::string account;
    std::string instrument;
    MarketTab market = MarketTab::Stocks;
    PositionSide side = PositionSide::Long;
    std::string currency;
    InstrumentFacts facts;
    std::vector<FillPart> opening;
    std::vector<FillPart> exits;
    // Its first fill's part was the rest of a fill that closed the trade before it.
    bool openedByRest = false;

    double entryPrice = 0; // volume-weighted over the opening fills
    double units = 0;      // opened in all
    double openUnits = 0;  // still in the market
    double costs = 0;      // fees less swap of its fills' parts, in the account's currency
    // Each exit's money to the kopeck, costs paid: the entry's by the exit's share of the
    // position, the exit's own in full. Once the trade is closed they add up to its result.
    std::vector<double> exitMoney;
    double money = 0; // the exits' sum

    bool isOpen() const { return openUnits > 0; }
    bool isLong() const { return side == PositionSide::Long; }
};

// What a set of statements holds once read into the journal's terms.
struct NormalizedFills {
    std::vector<PairedFill> fills; // each key once
    std::size_t repeated = 0;      // fills met again (the same file twice, a T+1 trade)
    std::vector<std::pair<int, StatementRefusal>> refused; // (statement, refusal)
    std::vector<std::string> unknownInstruments; // to be told their lot size or step price
};

// Turns the statements' fills into the journal's terms: units, the program's clock, the
// account's money, the instrument's code as the exchange writes it; drops a fill `known` holds
// already or one met before in `reads`. A fill of an instrument the lookup does not know is
// refused, and the instrument named once among the unknown ones, as the statement first wrote
// it. The refusals come in the order of the files and their lines.
NormalizedFills normalizeFills(std::span<const StatementRead> reads, const InstrumentLookup& lookup,
                               const PairingSettings& settings,
                               const std::function<bool(const std::string& key)>& known = {});

// Which account and instrument a fill's trades are of: codes written in another case are one.
std::string pairingGroup(const PairedFill& fill);

// Pairs fills into trades, first in, first out, per account and instrument: ordered by time, then
// statement and line, then trade number. A fill through zero closes the trade and opens the
// opposite one with the rest, its fees split by quantity.
std::vector<PairedTrade> pairFills(const std::vector<PairedFill>& fills);

// The Forex facts of a pair: a point of 0,0001 (0,01 for the yen), money in the quote currency.
InstrumentFacts forexFacts(std::string_view pair);

} // namespace pelorix
