#pragma once

#include "base/market_tab.h"
#include "base/numbers.h"
#include "calc/target_leg.h"
#include "calc/trade_ticket.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// Where a trade stands: saved and not entered, in the market, closed with its outcome, or given
// up without entering.
enum class EntryState { Plan, Open, Closed, Cancelled };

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

    // The outcome, once recorded.
    std::optional<double> exitPrice;
    std::string exitDate; // "YYYY-MM-DD"
    std::string note;
    std::optional<double> resultMoney;
    std::optional<double> resultR;

    // The number fields whose column in the file held something else (a text another tool
    // wrote): bit i for field i of journalFields(). Such a field reads as no value, and the
    // entry is left out of the statistics rather than counted with a made-up 0.
    std::uint64_t notNumbers = 0;
    EntryState state = EntryState::Plan;
    // The futures margin (ГО) the requested position holds while it is open; 0 on other markets.
    double margin = 0;
    // The limits of the account the plan broke when it was saved, as the trader was told them.
    std::string brokenLimits;

    bool isLong() const { return side == PositionSide::Long; }
    bool closed() const { return resultR.has_value(); }
};

// The result of closing `entry` at `exitPrice`, after every cost the plan counted: money to two
// decimals, and R (the money over the loss at the stop; none when the plan loses nothing
// there). Every outcome the journal keeps, typed or imported, is worked out here, so a trade
// closed at its stop is exactly −1R.
struct TradeResult {
    Real money = 0;
    std::optional<Real> r;
};
TradeResult resultAt(const JournalEntry& entry, Real exitPrice);

// The money the plan loses when its stop closes it, costs included, to the kopeck: its 1R.
// Worked from the plan's terms, so it never differs from what resultAt gives at the stop.
Real lossAtStop(const JournalEntry& entry);

} // namespace pelorix
