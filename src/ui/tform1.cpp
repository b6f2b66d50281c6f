#include "ui/tform1.h"

#include "base/number_key_filter.h"

#include <string>

namespace pelorix {

TForm1::TForm1(const Environment& env, const Links& links)
    : Form(env, "Form1", "Pelorix", 304, 609), links_(links) {
    Label10.setFontColor(Color::of(Color::Role::Note));
    limitLine.setFontColor(Color::warning()); // a broken limit is a warning, whenever it shows
    Label28.setVisible(false);
    Label29.setVisible(false);
    Edit15.setVisible(false);
    Edit14.setVisible(false);
    Edit14.setEnabled(false);
    Edit12.setEnabled(false);
    Edit13.setEnabled(false);
    Label35.setVisible(false);
    Label36.setVisible(false);
    Label41.setVisible(false);
    Label42.setVisible(false);
    // As designed: the long position's picture beside the position type "Лонг".
    Image1.setPicture((env.programFolder / "StockIndexUp.png").string());

    wireHandlers();
}

std::vector<std::string> TForm1::lotSizes() {
    // 1000 … 9000, 10000 … 90000, and so on up to 1000000 … 10000000.
    std::vector<std::string> lots;
    for (long step = 1000; step <= 1000000; step *= 10)
        for (long k = 1; k <= 9; ++k)
            lots.push_back(std::to_string(k * step));
    lots.push_back("10000000");
    return lots;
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
