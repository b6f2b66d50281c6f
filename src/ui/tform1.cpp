#include "ui/tform1.h"

#include "base/number_key_filter.h"

#include <string>

namespace pelorix {

TForm1::TForm1(const Environment& env, const Links& links)
    : Form(env, "Form1", "Pelorix", 304, 609), CapitalAndRiskControls(this),
      MarketTabControls(this), ResultControls(this), MainMenuItems(this), links_(links) {
    wireHandlers();
}

QuoteFields TForm1::quoteFields() {
    return {.instrument = ComboBox3,
            .lot = ComboBox2,
            .entryPrice = Edit3,
            .pipValueUsd = Edit14,
            .usdRate = Edit15,
            .usdRateCaption = Label27,
            .market = TabControl1};
}

// Every handler of the window joins its control here, so that a look at one place tells which
// event runs what.
void TForm1::wireHandlers() {
    Button1.onClick = [this] { Button1Click(); };
    TabControl1.onChange = [this] { TabControl1Change(); };
    wireEntryFields();
    wireExchange();
    wireAtrStop();

    online1.onClick = [this] { online1Click(); };
    ofline1.onClick = [this] { ofline1Click(); };
    Forex1.onClick = [this] { Forex1Click(); };
    Forex2.onClick = [this] { Forex2Click(); };
    N4.onClick = [this] { N4Click(); };
    N2.onClick = [this] { N2Click(); };
    analysisMenu.onClick = [this] { analysisMenuClick(); };
    journalSaveMenu.onClick = [this] { statusLine.run(links_.journal.save); };
    journalWindowMenu.onClick = [this] { links_.journal.showJournal(); };
    accountRiskMenu.onClick = [this] {
        if (links_.journal.showAccountRisk) links_.journal.showAccountRisk();
    };
    atrSettingsMenu.onClick = [this] {
        if (links_.showAtrSettings) links_.showAtrSettings();
    };
    instrumentsExportMenu.onClick = [this] { statusLine.run(links_.journal.exportInstruments); };
    instrumentsImportMenu.onClick = [this] { statusLine.run(links_.journal.importInstruments); };

    ComboBox2.onChange = [this] { ComboBox2Change(); };
    ComboBox3.onChange = [this] { ComboBox3Change(); };
    ComboBox3.onExit = [this] { ComboBox3Exit(); };
    Edit15.onChange = [this] { Edit15Change(); };
    filterNumberKeys(accountRateEdit, env().decimalSeparator, LengthCap::None);
    accountRateEdit.onChange = [this] {
        accountRateEditChange();
        followMaximumLot();
    };
    accountRateEdit.onExit = [this] { accountRateEditExit(); };
    // The rate row follows the settlement currency: a rate is kept for the currency it was
    // typed under, and an account in dollars needs none.
    m7.onChange = [this] {
        fillAccountRate();
        showAccountRate();
    };
    Edit3.onChange = [this] { Edit3Change(); };

    Label10.onClick = [this] { Label10Click(); };
    Label10.onMouseMove = [this] { Label10MouseMove(); };
    Label10.onMouseLeave = [this] { Label10MouseLeave(); };
    enterGoesOnFromInstrumentBoxes(); // last: every box's own key rule is wired by now
    watchUnusualFigures();
}

} // namespace pelorix
