/*
 * Enters a ticket into the main window through UserActions. It switches the tab only when needed.
 * It then sets capital, risk, side, instrument, the market's own figures and the prices in that
 * order, skipping each control that already holds the wanted text.
 */
#include "ui/ticket_entry.h"

#include <string>

namespace pelorix {

namespace {

// Selects the field's whole text and types the new one over it (an empty text erases it).
void typeOver(UserActions& user, TForm1& window, TextControl& field, const std::string& text) {
    // When the text is already equal, nothing is typed, so none of the field's handlers runs for
    // it.
    if (field.text() == text) return;
    user.selectText(window, field, 0, std::string::npos);
    // A ticket that leaves the field empty gives one backspace over the selection, which clears
    // it.
    user.type(window, field, text.empty() ? std::string(1, char(kBackspace)) : text);
}

} // namespace

void enterTicket(UserActions& user, TForm1& window, const TicketInputs& ticket) {
    if (window.market() != ticket.market)
        user.chooseTab(window.TabControl1, tabIndexOf(ticket.market));
    typeOver(user, window, window.Edit1, ticket.capital);
    typeOver(user, window, window.Edit2, ticket.riskPercent);
    if (window.ComboBox1.text() != sideName(ticket.side))
        user.select(window, window.ComboBox1, sideName(ticket.side));
    // The instrument first: the figures it fills give way to the ticket's own.
    if (ticket.market != MarketTab::Forex)
        typeOver(user, window, window.instrumentBox, ticket.ticker);
    // Futures types margin, contracts and point value; Forex picks the pair and the lot from their
    // lists and skips the instrument box; Stocks types the taken shares.
    switch (ticket.market) {
    case MarketTab::Futures:
        typeOver(user, window, window.Edit9, ticket.margin);
        typeOver(user, window, window.Edit11, ticket.contracts);
        typeOver(user, window, window.Edit10, ticket.pointValue);
        break;
    case MarketTab::Forex:
        if (window.ComboBox3.text() != ticket.pair)
            user.select(window, window.ComboBox3, ticket.pair);
        if (window.ComboBox2.text() != ticket.lot)
            user.select(window, window.ComboBox2, ticket.lot);
        break;
    case MarketTab::Stocks:
        typeOver(user, window, window.takenSharesEdit, ticket.takenShares);
        break;
    }
    // The prices follow the market's figures. On Forex the dollar rate comes last.
    typeOver(user, window, window.Edit3, ticket.entry);
    typeOver(user, window, window.Edit4, ticket.stop);
    typeOver(user, window, window.Edit5, ticket.target);
    if (ticket.market == MarketTab::Forex) typeOver(user, window, window.Edit15, ticket.usdRate);
}

} // namespace pelorix
