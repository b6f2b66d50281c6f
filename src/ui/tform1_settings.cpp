#include "base/say.h"
#include "ui/tform1.h"

namespace pelorix {

// Saving the general settings switches the running window at once to the saved market, laid out
// with the saved currency as a tab switch lays it out; the results of a market left behind go.
void TForm1::showSavedSettings(MarketTab saved, const std::string& currency) {
    enterMarket(saved, " " + currency, saved == market() ? MarketEntry::Save : MarketEntry::Switch);
    if (saved == MarketTab::Futures)
        Label25.setText(fill(say("MainWindow", "%1/Пункт"), {shownCurrency(currency)}));
}

} // namespace pelorix
