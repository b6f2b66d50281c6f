#pragma once

#include "base/market_tab.h"
#include "base/numbers.h"
#include "calc/position_result.h"
#include "calc/target_leg.h"
#include "calc/trade_ticket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelorix {

// Where a trade stands: saved and not entered, in the market, closed with its outcome, or given
// up without entering.
enum class EntryState { Plan, Open, Closed, Cancelled };

// A part of the position closed on its own: the exit price, the share of the whole position in
// percent, the day ("YYYY-MM-DD") and what the trader noted of it. A trade with two targets is
// closed by two of them.
struct PartialExit {
    PartialExit() = default;
    PartialExit(double exitPrice, double share, std::string onDay, std::string noted = {})
        : price(exitPrice), sharePercent(share), day(std::move(onDay)), note(std::move(noted)) {}

    double price = 0;
    double sharePercent = 0;
    std::string day;
    std::string note;
    bool operator==(const PartialExit&) const = default;
};

// One trade in the journal: the plan as the calculation sized it, with the costs it counted, and
// later its outcome. The plan's terms are kept whole so that a change of the settings never
// rewrites what was planned, and the result at any exit price follows from the entry alone.
//
// Its numbers are doubles, as the file keeps them: a hundred thousand entries read at the
// window's opening take a third less memory than in the extended type, and a figure computed
// from them (resultAt) still works in the extended type and is rounded to a double once.
struct JournalEntry {
    std::int64_t id = 0; // 0 until stored
    std::string savedAt; // "YYYY-MM-DD HH:MM:SS", local time
    MarketTab market = MarketTab::Stocks;
    std::string instrument; // what the ticket named, on any market; may be empty
    PositionSide side = PositionSide::Long;
    double entry = 0;
    double stop = 0;
    double target = 0;
    // The several exits of the trade analysis window; empty when the plan has the calculation's
    // one target.
    std::vector<TargetLeg> targets;
    double takenSize = 0; // the shares, contracts or lot units the trader took
    std::optional<double> optimalSize;
    double riskPercent = 0; // of the capital, the position's loss at the stop
    double riskMoney = 0;   // the loss at the stop, costs included, to the kopeck: 1R
    double yieldPercent = 0;
    double yieldMoney = 0;
    std::string currency;
    std::string verdict; // the calculation's comment as the window showed it
    // How the position taken turns a price move into money, and what it pays: the point
    // value and the commission rates of the day it was planned.
    double valuePerPrice = 0;    // money per unit of price in the trade's favour
    double entryCost = 0;        // commission at entry, or the Forex spread
    double exitCostFixed = 0;    // commission at exit per position (futures)
    double exitCostPerPrice = 0; // commission at exit per unit of exit price (stocks)
    // Forex, a pair quoted in another currency than the dollar (USD/CHF, EUR/GBP): the price
    // the money per unit of price and the spread stand at; every result is turned into dollars
    // at its own exit price from there (atExitPrice). 0 where the money is the account's own,
    // and for the plans saved before the journal knew it.
    double quotedAt = 0;
    // Stocks: the shares in one lot when the ticket knew it, so that a part of the position is
    // closed in whole lots as the exchange trades it. 0 where it is not known (a ticket without
    // the exchange's instrument, a lot of one share, the plans saved before the journal kept it).
    double lot = 0;

    // The outcome, once recorded.
    std::optional<double> exitPrice;
    std::string exitDate; // "YYYY-MM-DD"
    std::string note;
    std::optional<double> resultMoney;
    std::optional<double> resultR;

    // The fields whose column in the file could not be read: a number field holding something
    // else (a text another tool wrote), parts or tags no trade could have. Bit i for field i of
    // journalFields(). Such a field reads as no value, and the entry is left out of the
    // statistics rather than counted with a made-up 0.
    std::uint64_t notNumbers = 0;
    EntryState state = EntryState::Plan;
    // The futures margin (ГО) the requested position holds while it is open; 0 on other markets.
    double margin = 0;
    // The limits of the account the plan broke when it was saved, as the trader was told them.
    std::string brokenLimits;
    // The trader's setups, "пробой, тренд": what the journal's figures are grouped by.
    std::string tags;
    // The parts of the position closed one by one, in the order recorded. Empty while nothing is
    // out and for a trade closed whole by one exit, which the exit price and date alone say.
    // Once the parts add up to the whole position the trade is closed: its exit price is their
    // average by share, its exit date the last part's, its result their sum.
    std::vector<PartialExit> exits;
    // A closed trade's worst and best excursion from the entry while it was held, in R of the
    // plan's 1R (MAE ≤ 0, MFE ≥ 0), from the exchange's candles; none until the trader asks.
    std::optional<double> maeR;
    std::optional<double> mfeR;

    // A trade the broker's statement filled: its account, whether the fills joined a plan
    // ("plan") or came without one ("noplan"; empty for a trade typed by hand), what was filled
    // (the volume-weighted entry, the units, the fees less the swap) and how it kept the plan:
    // the entry's slippage (worse than planned positive, in price steps and in money) and, when
    // an exit came at the stop or beyond it, how far beyond in steps.
    std::string account;
    std::string byFills;
    std::optional<double> filledEntry;
    std::optional<double> filledSize;
    std::optional<double> fillCosts;
    std::optional<double> entrySlipSteps;
    std::optional<double> entrySlipMoney;
    std::optional<double> stopSlipSteps;

    bool isLong() const { return side == PositionSide::Long; }
    bool closed() const { return resultR.has_value(); }
};

// How the plan's position turns a price into money: the terms it was sized with.
PositionTerms termsOf(const JournalEntry& entry);

// The result of closing `entry` at `exitPrice`, after every cost the plan counted: money to two
// decimals, and R (the money over the loss at the stop; none when the plan loses nothing
// there). Every outcome the journal keeps, typed or imported, is worked out here, so a trade
// closed at its stop is exactly −1R.
struct TradeResult {
    Real money = 0;
    std::optional<Real> r;
};
TradeResult resultAt(const JournalEntry& entry, Real exitPrice);
// The money `sharePercent` of the position makes closed at `exitPrice`, to two decimals: the
// part's own fill, as the account books it.
Real partResultAt(const JournalEntry& entry, Real exitPrice, Real sharePercent);
// The money of each part, in order, each to two decimals. Once the parts close the whole
// position the last one takes the whole result less the parts before it, so that the parts add
// up to the kopeck: a stop hit in any number of parts is exactly −1R.
std::vector<Real> partResults(const JournalEntry& entry, const std::vector<PartialExit>& exits);
// The result of a trade closed in parts: the sum of the parts' money, R over the loss at the
// stop of the whole position.
TradeResult resultOfExits(const JournalEntry& entry, const std::vector<PartialExit>& exits);

// The money the plan loses when its stop closes it, costs included, to the kopeck: its 1R.
// Worked from the plan's terms, so it never differs from what resultAt gives at the stop.
Real lossAtStop(const JournalEntry& entry);

// The share of the position still in the market after the parts closed, in percent: 100 with
// none closed, 0 for a trade with its outcome.
Real openSharePercent(const JournalEntry& entry);
// Less of a percent than this still open is none: the error of adding shares in binary.
inline constexpr Real kWholeShareTolerance = 1e-9;

} // namespace pelorix
