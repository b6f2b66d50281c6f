// A ticket given to the main window as a value leaves it exactly as the trader typing the same
// ticket by hand: same texts, colours, linked fields, layout and boxes, before and after the
// calculation.
#include "ui/main_window_fixture.h"
#include "ui/ticket_entry.h"

#include <sstream>

namespace pelorix::testing {
namespace {

using TicketEntry = MainWindowFixture;

std::string windowState(const TForm1& f) {
    std::ostringstream out;
    for (const Control* c : f.controls()) {
        out << c->name();
        if (const auto* t = dynamic_cast<const TextControl*>(c)) out << " \"" << t->text() << '"';
        out << ' ' << c->visible() << c->enabled() << ' ' << c->color().name() << ' '
            << c->fontColor().name() << '\n';
    }
    return out.str();
}

// The trader at the keyboard: the tab, then the fields in the order he meets them on screen,
// each cleared and typed.
void typeByHand(UserActions user, TForm1& f, const TicketInputs& t) {
    user.chooseTab(f.TabControl1, tabIndexOf(t.market));
    const auto typed = [&](Edit& field, const std::string& text) {
        user.selectText(f, field, 0, std::string::npos);
        user.type(f, field, text);
    };
    typed(f.Edit1, t.capital);
    typed(f.Edit2, t.riskPercent);
    if (t.market == MarketTab::Forex) {
        user.select(f, f.ComboBox3, t.pair);
        user.select(f, f.ComboBox2, t.lot);
    }
    typed(f.Edit3, t.entry);
    typed(f.Edit4, t.stop);
    typed(f.Edit5, t.target);
    if (t.market == MarketTab::Futures) {
        typed(f.Edit9, t.margin);
        typed(f.Edit11, t.contracts);
        typed(f.Edit10, t.pointValue);
    }
    user.select(f, f.ComboBox1, sideName(t.side));
}

TEST_F(TicketEntry, EnteringAValueOnEachMarketIsTypingIt) {
    TicketInputs stocks;
    stocks.capital = "250000", stocks.riskPercent = "1,5";
    stocks.entry = "250", stocks.stop = "240", stocks.target = "280";
    TicketInputs futures = stocks;
    futures.market = MarketTab::Futures;
    futures.side = PositionSide::Short;
    futures.entry = "100", futures.stop = "100,7", futures.target = "96";
    futures.margin = "5000", futures.contracts = "2", futures.pointValue = "10";
    TicketInputs forex = stocks;
    forex.market = MarketTab::Forex;
    forex.capital = "10000";
    forex.pair = "USD/JPY", forex.lot = "100000";
    forex.entry = "150", forex.stop = "149", forex.target = "153";

    for (const TicketInputs& ticket : {stocks, futures, forex}) {
        SCOPED_TRACE(marketName(ticket.market));
        start();
        typeByHand(user(), form(), ticket);
        const std::string typed = windowState(form());
        const Boxes typedBoxes = dialogs.boxes;
        user().click(form(), form().Button1);
        const std::string typedResult = windowState(form());

        dialogs.boxes.clear();
        start();
        UserActions actions = user();
        enterTicket(actions, form(), ticket);
        EXPECT_EQ(windowState(form()), typed);
        EXPECT_EQ(dialogs.boxes, typedBoxes);
        // What the window reads back is the ticket given, fields of other markets aside.
        const TicketInputs read = form().inputs();
        EXPECT_EQ(read.capital, ticket.capital);
        EXPECT_EQ(read.entry, ticket.entry);
        EXPECT_EQ(read.side, ticket.side);
        EXPECT_EQ(read.market, ticket.market);
        user().click(form(), form().Button1);
        EXPECT_EQ(windowState(form()), typedResult);
        EXPECT_NE(form().Edit12.text(), "") << "the ticket was calculated";
        dialogs.boxes.clear();
    }
}

} // namespace
} // namespace pelorix::testing
