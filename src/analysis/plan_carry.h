#pragma once

#include "calc/ticket_inputs.h"

#include <string>

namespace pelorix {

// What the trader typed into the analysis for one plan (its several targets, its tags) belongs
// to that plan. A new calculation keeps it only for the same instrument, named, on the same
// side: the trader refining his ticket. Any other ticket starts afresh, so that no plan is saved
// with another instrument's targets or setups.
bool carriesOver(const TicketInputs& before, const TicketInputs& now);

// The analysis's words for what it kept: "Оставлены цели и теги прошлого расчёта: тот же
// инструмент SBER, лонг."; empty when nothing was kept.
std::string carriedNote(const TicketInputs& plan, bool targets, bool tags);

} // namespace pelorix
