#pragma once

#include "base/user_actions.h"
#include "calc/ticket_inputs.h"
#include "ui/tform1.h"

namespace pelorix {

// Gives the main window a ticket the way the trader types one: the market's tab chosen, the side
// picked, each field's text selected and typed over through its key filter. Every handler a
// typed field runs (its rules, its colour, the risk in money, the contracts' limit, the Forex
// quote) runs for it as well, so what the window shows afterwards is what typing would show.
void enterTicket(UserActions& user, TForm1& window, const TicketInputs& ticket);

} // namespace pelorix
