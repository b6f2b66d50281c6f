// The main window's keys beyond its fields' own: the market tabs and the instrument boxes.
#include "ui/tform1.h"

namespace pelorix {

KeyAnswer TForm1::switchMarketTab(Key key) {
    const int count = static_cast<int>(TabControl1.tabs().size());
    if (count == 0) return KeyAnswer::Pass;
    const int step = key == Key::NextTab ? 1 : count - 1;
    TabControl1.chooseTab((TabControl1.tabIndex() + step) % count);
    return KeyAnswer::Taken;
}

// The exchange's instrument is typed before the prices: Enter in its box takes the trader on to
// the entry, as Enter in a price field takes him to the next. Every pick list of the window that
// has no key rule of its own is such a box (the position type takes no Enter: it is a choice of
// two, not typed), so a box added for another market follows the same rule without naming it.
void TForm1::enterGoesOnFromInstrumentBoxes() {
    for (Control* control : controls()) {
        if (control->kind() != ControlKind::ComboBox || control == &ComboBox1 || control->onKeyDown)
            continue;
        control->onKeyDown = [this](Key key) {
            if (key == Key::Enter) moveFocus(Edit3);
        };
    }
}

} // namespace pelorix
