#pragma once

#include "calc/calculation.h"
#include "calc/trade_ticket.h"

namespace pelorix {

// The calculate command on a ticket and the commission rates read for it: clears the quotation
// line, checks the ticket (stopping at the first refusal with its message, or silently) and sizes
// it on its market. What the window is to show comes back in the order it was found; nothing
// here reads or writes the window. An error that no step handles (a figure that is no number, an
// arithmetic fault) ends the calculation with what was found before it.
Calculation calculate(const TradeTicket& ticket, const CommissionRates& rates);

} // namespace pelorix
