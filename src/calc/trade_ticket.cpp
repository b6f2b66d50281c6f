#include "calc/trade_ticket.h"

#include "base/app_error.h"
#include "calc/sized_trade.h"
#include "calc/verdict.h"

namespace pelorix {

std::optional<PositionSide> positionSideOf(std::string_view text) {
    for (PositionSide side : {PositionSide::Long, PositionSide::Short})
        if (text == sideName(side)) return side;
    return std::nullopt;
}

std::string sideName(PositionSide side) {
    return side == PositionSide::Long ? "Лонг" : "Шорт";
}

Num TradeTicket::number(const TextControl& field) const {
    return parseNumber(field.text(), decimalSeparator);
}

Num TradeTicket::forexCapital() const {
    const Num typed = number(capital);
    return accountPerUsd ? typed / *accountPerUsd : typed;
}

std::optional<Real> TradeTicket::numberIfAny(const TextControl& field) const {
    return numberOrNone(field.text(), decimalSeparator);
}

std::string TradeTicket::format(Num value) const {
    return formatNumber(value.value(), decimalSeparator);
}

std::string TradeTicket::money(Num value) const {
    return format(value) + " " + currencyLabel.text();
}

void ResultView::clearProposal() const {
    for (Label* label : {&optimalYieldPercent, &optimalRiskPercent, &positionLine,
                         &optimalRiskMoney, &optimalYieldMoney})
        label->setText("");
}

void ResultView::record(const SizedTrade& trade) const {
    if (sized) *sized = trade;
}

void ResultView::judge(const Verdict& judged) const {
    comment.setText(verdictText(judged));
    if (verdict) *verdict = judged;
}

} // namespace pelorix
