#include "ui/main_window_ticket.h"

#include "base/form.h"

namespace pelorix {

// Sets up how the ticket's controls first look: the heading in the note colour, the address labels
// hidden, and some market fields hidden or disabled. It also builds the Forex lot choices, and the
// long position's picture comes from the program folder.
CapitalAndRiskControls::CapitalAndRiskControls(Form* window) : ControlGroup(window) {
    Label10.setFontColor(Color::of(Color::Role::Note));
    Label28.setVisible(false);
    Label29.setVisible(false);
}

MarketTabControls::MarketTabControls(Form* window) : ControlGroup(window) {
    Edit15.setVisible(false);
    Edit14.setVisible(false);
    Edit14.setEnabled(false);
    Label35.setVisible(false);
    Label36.setVisible(false);
    Label41.setVisible(false);
    // As designed: the long position's picture beside the position type "Лонг".
    Image1.setPicture((window->env().programFolder / "StockIndexUp.png").string());
}

std::vector<std::string> MarketTabControls::lotSizes() {
    // 1000 … 9000, 10000 … 90000, and so on up to 1000000 … 10000000.
    std::vector<std::string> lots;
    for (long step = 1000; step <= 1000000; step *= 10)
        for (long k = 1; k <= 9; ++k)
            lots.push_back(std::to_string(k * step));
    // The last step, 1000000, ends at 9000000, so 10000000 is added on its own, which gives 37
    // choices.
    lots.push_back("10000000");
    return lots;
}

} // namespace pelorix
