#pragma once

#include "base/market_tab.h"
#include "calc/trade_ticket.h"

#include <string>

namespace pelorix {

// What the trader typed on the main window, as texts, with the market and the side as codes.
// The main window is read into one in one call and can be given one: entered through the same
// user actions as typing, so that every rule a typed field runs (its key filter, its colour,
// the fields it moves with, the market's layout) runs for it too.
struct TicketInputs {
    MarketTab market = MarketTab::Stocks;
    PositionSide side = PositionSide::Long;
    std::string capital;
    std::string riskPercent; // the money at risk follows it
    // The exchange's instrument (Stocks, Futures): its ticker, empty when none is named.
    std::string ticker;
    std::string entry;
    std::string stop;
    std::string target;
    // Stocks: the shares the trader takes; empty leaves it to the proposal of the analysis.
    std::string takenShares;
    // Futures.
    std::string margin;
    std::string contracts;
    std::string pointValue;
    // Forex.
    std::string pair;
    std::string lot;
    std::string usdRate;

    // The instrument the trade is in, as the journal keeps it: the Forex pair, or the ticker.
    std::string instrument() const { return market == MarketTab::Forex ? pair : ticker; }

    bool operator==(const TicketInputs&) const = default;
};

} // namespace pelorix
