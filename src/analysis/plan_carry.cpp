#include "analysis/plan_carry.h"

#include "base/text.h"
#include "calc/trade_ticket.h"

namespace pelorix {

bool carriesOver(const TicketInputs& before, const TicketInputs& now) {
    const std::string instrument = trimmed(now.instrument());
    return !instrument.empty() && before.market == now.market && before.side == now.side &&
           trimmed(before.instrument()) == instrument;
}

std::string carriedNote(const TicketInputs& plan, bool targets, bool tags) {
    if (!targets && !tags) return {};
    const char* what = targets && tags ? "цели и теги" : targets ? "цели" : "теги";
    const std::string side = plan.side == PositionSide::Long ? "лонг" : "шорт";
    return std::string("Оставлены ") + what + " прошлого расчёта: тот же инструмент " +
           trimmed(plan.instrument()) + ", " + side + ".";
}

} // namespace pelorix
