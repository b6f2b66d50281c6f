#pragma once

#include "calc/sized_trade.h"
#include "calc/target_leg.h"
#include "calc/ticket_inputs.h"
#include "calc/verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// A trade as data: what the trader typed, what the calculation sized from it, the exits he
// plans and the calculation's verdict. Everything after a calculation (the analysis, the
// journal) works on this value, never on another window's fields.
struct TradePlan {
    TicketInputs inputs;
    SizedTrade sized;
    // The several targets the trader set in the analysis; empty for the ticket's one target.
    std::vector<TargetLeg> targets;
    Verdict verdict; // what the calculation concluded; verdictText gives its words
    // The shares, contracts or lot units the trader takes: what the journal prices the trade on.
    Real takenSize = 0;
    // The trader's tags for the plan as typed in the analysis ("пробой, тренд"); may be empty.
    std::string tags = {};
    // The instrument's ATR in price units when the stop by ATR fetched it for this ticker (the
    // analysis shows the stop's and the target's distance in it); none otherwise.
    std::optional<Real> atr = {};

    // The position taken, priced: its loss at the stop is the trade's 1R.
    SizedPosition taken() const { return sized.positionOf(takenSize); }
};

} // namespace pelorix
