#include "forex/tform3.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/entry_field.h"
#include "base/forex_instrument.h"
#include "base/numbers.h"
#include "base/text.h"
#include "storage/table_setup.h"

namespace pelorix {

TForm3::TForm3(const Environment& env, const QuoteFields& mainWindowQuote)
    : Form(env, "Form3", say("ForexWindow", "Справочник валют"), 276, 265),
      mainWindowQuote_(mainWindowQuote) {
    for (Label* mark : {&Label5, &Label4, &Label3})
        mark->setFontColor(Color::of(Color::Role::RequiredMark));
    DBNavigator1.setVisible(false);
    Image1.setVisible(false);
    DBGrid1.bind(ADOTable1, env.dialogs);

    for (Edit* field : {&DBEdit1, &DBEdit2})
        applyEntryRule(*field, {}, env.decimalSeparator);
    // The pair type is chosen from the list, never typed.
    DBComboBox1.onKeyPress = [](char32_t&) { return false; };
    BitBtn1.onClick = [this] { BitBtn1Click(); };
    // The spread is the last field of a row: Enter there saves it, as the button does.
    DBEdit2.onKeyDown = [this](Key key) {
        if (key == Key::Enter) BitBtn1Click();
    };
    // However the row is left (another row chosen, the main window's lookup, the program's
    // close), it is not stored without what the figures need.
    ADOTable1.setPostCheck([this] { refuseIncompleteRow(); });
}

void TForm3::refuseIncompleteRow() const {
    if (ADOTable1.isNull(kPriceStep) ||
        parseNumber(ADOTable1.fieldText(kPriceStep), env().decimalSeparator) == 0)
        throw Refusal(say("ForexWindow", kEnterPriceStep));
    if (ADOTable1.isNull(kSpread)) throw Refusal(say("ForexWindow", kEmptySpread));
}

void TForm3::FormCreate() {
    refusalLine_ = showRefusalsIn(Label2, ADOConnection1);
    openForEditing(ADOConnection1, ADOTable1, env().dataFolder());
}

bool TForm3::priceStepMissing() const {
    const std::string& step = DBEdit1.text();
    return !hasValue(step) || parseNumber(step, env().decimalSeparator) == 0;
}

void TForm3::BitBtn1Click() {
    if (priceStepMissing()) {
        env().dialogs.information(say("ForexWindow", kEnterPriceStep));
        return;
    }
    if (DBEdit2.text().empty()) {
        env().dialogs.information(say("ForexWindow", kEmptySpread));
        // The box writes the zero into the row, which stays in edit until the next press.
        DBEdit2.setText("0");
        return;
    }
    const auto number = [this](const Edit& field) {
        return parseNumber(field.text(), env().decimalSeparator);
    };
    if (!priceStepUsable(number(DBEdit1))) {
        env().dialogs.information(priceStepOutOfRange(env().decimalSeparator));
        return;
    }
    if (!spreadUsable(number(DBEdit2))) {
        env().dialogs.information(say("Forex", kSpreadOutOfRange));
        return;
    }
    // Values kept in the boxes after a save that met a row changed elsewhere are saved now.
    for (FieldLink* link : {&priceStepLink_, &spreadLink_, &typeLink_})
        link->storeTyped();
    // The window stays open only on an instrument that lacks what the figures need.
    if (rerunQuoteLookup() != QuoteLookup::MissingTerms) hide();
}

QuoteLookup TForm3::rerunQuoteLookup() {
    const QuoteSource source{ADOTable1, env().dialogs, [this] { show(); }, env().decimalSeparator};
    return lookupForexQuote(mainWindowQuote_, source, EntryPriceTest::Apply);
}

bool TForm3::FormClose() {
    // With no instrument to edit (an empty table, or one that did not open) there is no step to
    // ask for, and the window must not become impossible to close.
    if (ADOTable1.currentIndex() >= 0 && priceStepMissing()) {
        env().dialogs.information(say("ForexWindow", kEnterPriceStep));
        return false;
    }
    return true;
}

void TForm3::storePendingEdit() {
    // A row that lacks its step or its spread would be refused: it stays in edit, neither
    // stored nor dropped.
    if (ADOTable1.active() &&
        !(ADOTable1.modified() && (priceStepMissing() || DBEdit2.text().empty())))
        ADOTable1.checkBrowseMode();
}

void TForm3::endPendingEdit() {
    storePendingEdit();
    if (ADOTable1.active() && ADOTable1.editPending()) ADOTable1.cancel();
}

} // namespace pelorix
