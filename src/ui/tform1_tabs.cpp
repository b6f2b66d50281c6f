#include "base/app_error.h"
#include "base/forex_instrument.h"
#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "storage/table_list.h"
#include "ui/colour_rule.h"
#include "ui/tform1.h"

namespace pelorix {

namespace {

// The caption the window is designed with; a start on Futures keeps it.
constexpr const char* kDesignedMaximumCaption = SAY_NOOP("MainWindow", "Макс. кол-во контр:");

} // namespace

// One layout per market, whichever way the market is reached: the start, a tab switch, a Save
// of the general settings. A control of another market never stays in the way, and no caption
// of another market stays beside a field.
MarketLayout TForm1::marketLayout() {
    constexpr bool S = true;
    constexpr bool H = false;
    const std::nullopt_t keep = std::nullopt;
    const std::string point = say("MainWindow", "пункт.");
    return {.shown = {{&ComboBox3, H, H, S},
                      {&ComboBox2, H, H, S},
                      {&Label37, H, H, S},
                      {&Label38, H, H, S},
                      {&Label11, H, S, H},
                      {&Edit9, H, S, H},
                      {&Edit10, H, S, H},
                      {&Edit11, H, S, H},
                      // On Forex the quote lookup shows the rate and its caption for a cross pair.
                      {&Label27, H, S, H},
                      {&takenSharesLabel, S, H, H},
                      {&takenSharesEdit, S, H, H},
                      {&takenLotsNote, S, H, H},
                      {&Edit15, H, H, H},
                      {&Label25, H, S, S},
                      {&Edit14, H, H, S},
                      {&Label35, H, S, S},
                      {&Label36, H, S, H},
                      {&Label41, H, H, S},
                      {&instrumentLabel, S, S, H},
                      {&instrumentBox, S, S, H},
                      {&exchangeButton, S, S, H},
                      {&atrStopButton, S, S, H},
                      {&priceStepLabel, S, S, H},
                      {&priceStepEdit, S, S, H},
                      {&lotSizeLabel, S, H, H},
                      {&lotSizeEdit, S, H, H},
                      {&exchangeDateLabel, S, S, H},
                      {&lastDayLabel, H, S, H},
                      // Hidden again at once for an account in dollars.
                      {&accountRateLabel, H, H, S},
                      {&accountRateEdit, H, H, S},
                      {&accountRateNote, H, H, S}},
            .captions = {{&Label11, keep, say("MainWindow", "ГО:"), keep},
                         {&Label16, "{unit}", "{unit}", "usd"},
                         {&Label19, "{unit}", "{unit}", "usd"},
                         {&Label30, "{unit}", point, point},
                         {&Label31, "{unit}", point, point},
                         {&Label32, "{unit}", point, point},
                         {&Label25, keep, say("MainWindow", "{unit}/пункт"),
                          say("MainWindow", " usd/пункт")},
                         {&Label27, keep, say("MainWindow", "Кол-во контрактов"), keep},
                         {&Label35, keep, say("MainWindow", "Макс. кол-во контр."),
                          say("MainWindow", "Макс. лот")},
                         // The maximums are computed on entry; none of another market stays.
                         {&Label36, "", "", ""},
                         {&Label41, keep, keep, ""},
                         // The point value is computed by the quote lookup on entry.
                         {&Edit14, keep, keep, ""}}};
}

MarketTab TForm1::market() const {
    return marketTabOf(TabControl1.tabIndex()).value_or(MarketTab::Stocks);
}

// Lays the window out for `market` and computes the figures of that market that follow from
// the fields: the maximum contracts on Futures; on Forex the instrument list, the point value
// and the maximum lot (last, as a capital that is no whole number stops there).
void TForm1::enterMarket(MarketTab market, const std::string& unit, MarketEntry entry) {
    TabControl1.setTabIndex(tabIndexOf(market));
    layout_.apply(market, shownCurrency(unit));
    showAccountRate();
    if (entry == MarketEntry::Switch) emptyResultsOnEntry(market);
    switch (market) {
    case MarketTab::Stocks:
        break;
    case MarketTab::Futures:
        showMaximumContracts();
        if (entry == MarketEntry::Start) {
            Label35.setText(say("MainWindow", kDesignedMaximumCaption));
        } else {
            // Here the risk percentage is marked like any other field, without its red warning.
            for (Edit* field : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit9, &Edit10, &Edit11})
                applyColourRule(*field);
        }
        break;
    case MarketTab::Forex:
        // Without its reference the tab is still laid out, and the user told once why the
        // instruments are missing.
        if (entry != MarketEntry::Start) {
            if (referenceReadable()) {
                lookupForexQuoteOnTabSwitch();
                fillInstrumentList();
            } else {
                env().dialogs.information(links_.instruments().unavailableReason());
            }
        }
        showMaximumLot();
        break;
    }
    // Stocks and Futures each show their own instrument box.
    followTabWithInstrument();
}

void TForm1::emptyResultsOnEntry(MarketTab market) {
    for (TextControl* result : std::initializer_list<TextControl*>{
             &Label20, &Label23, &Label24, &Label39, &Label40, &Edit7, &Edit8, &Edit12, &Edit13})
        result->setText("");
    // On Forex the comment and the optimal lot's second line stay from the last calculation.
    if (market == MarketTab::Forex) return;
    Label17.setText("");
    Label42.setText("");
    if (market == MarketTab::Stocks) Label41.setText("");
}

void TForm1::setUpStartTab() {
    enterMarket(market(), unitText(), MarketEntry::Start);
}

void TForm1::TabControl1Change() {
    if (const auto chosen = marketTabOf(TabControl1.tabIndex()))
        enterMarket(*chosen, unitText(), MarketEntry::Switch);
}

void TForm1::FormActivate() {
    // A reference that could not be opened was told at start, not at every return here.
    if (!referenceReadable()) return;
    fillInstrumentList();
    if (market() == MarketTab::Forex) lookupForexQuote(EntryPriceTest::Skip);
}

void TForm1::showMaximumLot() {
    Label41.setText(maximumLotText(inDollars(parseInteger(Edit1.text()))));
}

// Whole tens of the capital in thousandths of a lot; the broker takes no more than ten million.
std::string TForm1::maximumLotText(std::int32_t capital) const {
    const Num lot = Num(static_cast<Real>(capital / 10)) / 0.001L;
    constexpr Real kLargestLot = 10000000;
    return lot.value() > kLargestLot ? "10000000"
                                     : formatNumber(lot.value(), env().decimalSeparator);
}

// While the capital is typed on the Forex tab the maximum lot follows it; a capital that is
// not yet a whole number shows none rather than an error at every keystroke.
void TForm1::followMaximumLot() {
    if (market() != MarketTab::Forex) return;
    try {
        Label41.setText(maximumLotText(inDollars(parseInteger(Edit1.text()))));
    } catch (const AppError&) {
        Label41.setText("");
    }
}

void TForm1::fillInstrumentList() {
    fillListFromTable(ComboBox3, links_.instruments(), kInstrumentName);
}

} // namespace pelorix
