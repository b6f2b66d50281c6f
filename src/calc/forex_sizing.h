#pragma once

#include "calc/calculation.h"
#include "calc/trade_ticket.h"

namespace pelorix {

// A checked Forex ticket sized in lots against the terms of the instrument it names: the lot
// limit (the lot is emptied when it exceeds a hundred times the capital), market risk and yield of
// the lot with the entry moved by the spread, in percent and in dollars, the judgement, and the
// optimal lot with its risk and yield. Says what stopped it short of the terms; the main window
// tells the user about those.
ForexStop sizeForexPosition(const TradeTicket& ticket, Calculation& out, PositionSide side);

} // namespace pelorix
