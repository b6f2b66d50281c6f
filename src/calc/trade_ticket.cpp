/*
 * Converts the box's text to and from a side, and reads, formats and labels the ticket's figures
 * with its decimal separator and shown currency.
 */
#include "calc/trade_ticket.h"

namespace pelorix {

// Compares the text with each side's sideName, so only an exact match gives a side.
std::optional<PositionSide> positionSideOf(std::string_view text) {
    for (PositionSide side : {PositionSide::Long, PositionSide::Short})
        if (text == sideName(side)) return side;
    return std::nullopt;
}

std::string sideName(PositionSide side) {
    return side == PositionSide::Long ? "Лонг" : "Шорт";
}

Num TradeTicket::number(std::string_view text) const {
    return parseNumber(text, decimalSeparator);
}

Num TradeTicket::forexCapital() const {
    const Num typed = number(capital);
    // Divides by the account's units per dollar: 90000 typed at 90 gives 1000 dollars.
    return forex.accountPerUsd ? typed / *forex.accountPerUsd : typed;
}

std::optional<Real> TradeTicket::numberIfAny(std::string_view text) const {
    return numberOrNone(text, decimalSeparator);
}

std::string TradeTicket::format(Num value) const {
    return formatNumber(value.value(), decimalSeparator);
}

std::string TradeTicket::shownUnit() const {
    return shownCurrency(currency);
}

std::string TradeTicket::money(Num value) const {
    return format(value) + " " + shownUnit();
}

} // namespace pelorix
