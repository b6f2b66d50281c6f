/*
 * Decides whether targets and tags typed for the last plan stay with a new ticket, and words a
 * note on what stayed. Both compare and print the instrument trimmed.
 */
#include "analysis/plan_carry.h"

#include "base/say.h"
#include "base/text.h"
#include "calc/trade_ticket.h"

namespace pelorix {

bool carriesOver(const TicketInputs& before, const TicketInputs& now) {
    // A blank instrument never carries over, even between two identical tickets.
    const std::string instrument = trimmed(now.instrument());
    return !instrument.empty() && before.market == now.market && before.side == now.side &&
           trimmed(before.instrument()) == instrument;
}

// Returns empty when neither flag is set. Otherwise the note names targets, tags or both, with the
// plan's side.
std::string carriedNote(const TicketInputs& plan, bool targets, bool tags) {
    if (!targets && !tags) return {};
    const std::string what = targets && tags ? say("TradeAnalysis", "цели и теги")
                             : targets       ? say("TradeAnalysis", "цели")
                                             : say("TradeAnalysis", "теги");
    const std::string side = plan.side == PositionSide::Long ? say("TradeAnalysis", "лонг")
                                                             : say("TradeAnalysis", "шорт");
    return fill(say("TradeAnalysis", "Оставлены %1 прошлого расчёта: тот же инструмент %2, %3."),
                {what, trimmed(plan.instrument()), side});
}

} // namespace pelorix
