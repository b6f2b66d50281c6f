#include "base/entry_field.h"
#include "base/numbers.h"
#include "base/png_check.h"
#include "base/text.h"
#include "settings/settings_store.h"
#include "ui/colour_rule.h"
#include "ui/tform1.h"

#include <initializer_list>
#include <utility>

namespace pelorix {

void TForm1::wireEntryFields() {
    // Every number field of the window with its entry rule: the ten-character cap (the risk
    // fields take any length), and the "0" that makes way when entered and comes back when left
    // empty. The money at risk has its own leaving; the rate, the lot and the instrument keep
    // what the user leaves in them.
    constexpr EntryRule kTicketField{LengthCap::Ten, true, true};
    constexpr EntryRule kRiskField{LengthCap::None, true, true};
    const std::pair<TextControl*, EntryRule> numberFields[] = {
        {&Edit1, kTicketField},
        {&Edit2, kRiskField},
        {&Edit6, {LengthCap::None, false, false}},
        {&Edit3, kTicketField},
        {&Edit4, kTicketField},
        {&Edit5, kTicketField},
        {&Edit9, kTicketField},
        {&Edit10, kTicketField},
        {&Edit11, kTicketField},
        {&Edit15, {LengthCap::Ten, true, false}},
        {&takenSharesEdit, {LengthCap::Ten, false, false}},
        {&ComboBox2, {LengthCap::Ten, false, false}},
    };
    for (const auto& [field, rule] : numberFields)
        applyEntryRule(*field, rule, env().decimalSeparator);
    Edit6.onExit = [this] { Edit6Exit(); };
    Edit11.onClick = [this] { Edit11Click(); };

    for (Control* field : std::initializer_list<Control*>{&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                                          &Edit9, &Edit10, &Edit11, &Edit15,
                                                          &ComboBox2, &ComboBox3, &takenSharesEdit})
        field->onKeyDown = [this, field](Key key) {
            // A calculation that fails stops here, leaving the focus on the field to correct.
            if (key == Key::Enter && lastTicketField(*field)) Button1Click();
            if (Control* next = focusTarget(*field, key)) moveFocus(*next);
        };

    Edit1.onChange = [this] { Edit1Change(); };
    Edit2.onChange = [this] { Edit2Change(); };
    Edit6.onChange = [this] { Edit6Change(); };
    Edit4.onChange = [this] { Edit4Change(); };
    Edit5.onChange = [this] { Edit5Change(); };
    Edit9.onChange = [this] { Edit9Change(); };
    Edit10.onChange = [this] { Edit10Change(); };
    Edit11.onChange = [this] { Edit11Change(); };
    ComboBox1.onChange = [this] { ComboBox1Change(); };
}

Control* TForm1::focusTarget(const Control& from, Key key) {
    const bool forward = key == Key::Enter || key == Key::Right || key == Key::Down;
    if (!forward && key != Key::Left && key != Key::Up) return nullptr;
    const auto pick = [forward](Control& ahead, Control& behind) {
        return forward ? &ahead : &behind;
    };
    Control& beforeInstrument = Edit15.visible() ? static_cast<Control&>(Edit15) : Edit5;
    if (&from == &Edit1) return pick(Edit2, Edit1);
    if (&from == &Edit2) return pick(Edit3, Edit1);
    if (&from == &Edit3) return pick(Edit4, Edit2);
    if (&from == &Edit4) return pick(Edit5, Edit3);
    if (&from == &Edit5) {
        // The field after the target depends on the market: the first field of the window on
        // stocks, the contracts on futures, the rate or the instrument on Forex.
        const auto market = marketTabOf(TabControl1.tabIndex());
        if (!market) return nullptr;
        switch (*market) {
        case MarketTab::Stocks:
            return pick(Edit1, Edit4);
        case MarketTab::Futures:
            return pick(Edit11, Edit4);
        case MarketTab::Forex:
            return Edit15.visible() ? pick(Edit15, Edit4) : pick(ComboBox3, Edit4);
        }
    }
    if (&from == &takenSharesEdit) return pick(Edit1, Edit5);
    if (&from == &Edit11) return pick(Edit9, Edit5);
    if (&from == &Edit9) return pick(Edit10, Edit11);
    if (&from == &Edit10) return pick(Edit1, Edit9);
    if (&from == &Edit15) return pick(ComboBox3, Edit5);
    if (&from == &ComboBox3) return pick(ComboBox2, beforeInstrument);
    if (&from == &ComboBox2) return pick(Edit1, ComboBox3);
    return nullptr;
}

bool TForm1::lastTicketField(const Control& field) const {
    const auto market = marketTabOf(TabControl1.tabIndex());
    if (!market) return false;
    switch (*market) {
    case MarketTab::Stocks:
        return &field == &Edit5 || &field == &takenSharesEdit;
    case MarketTab::Futures:
        return &field == &Edit10;
    case MarketTab::Forex:
        return &field == &ComboBox2;
    }
    return false;
}

KeyAnswer TForm1::FormKeyDown(Key key) {
    if (key == Key::NextTab || key == Key::PreviousTab) return switchMarketTab(key);
    if (key != Key::CtrlEnter) return movePriceByKey(key);
    if (Button1.visible() && Button1.enabled()) Button1Click();
    return KeyAnswer::Taken;
}

// No maximum stays beside a capital or margin it was not computed from, and a margin that reads
// as 0 while it is typed (a lone separator) has none.
void TForm1::showMaximumContracts() {
    const char sep = env().decimalSeparator;
    if (!hasValue(Edit9.text()) || !hasValue(Edit1.text())) {
        Label36.setText("");
        return;
    }
    const Real margin = parseNumber(Edit9.text(), sep);
    if (margin == 0) {
        Label36.setText("");
        return;
    }
    const Num contracts = Num(parseNumber(Edit1.text(), sep)) / margin;
    Label36.setText(formatNumber(whole(contracts.value()), sep));
}

void TForm1::Edit1Change() {
    keepSetting(Edit1);
    showMaximumContracts();
    // The money at risk stays the accepted percentage of the capital now shown.
    if (hasValue(Edit2.text()) && hasValue(Edit1.text())) followRiskField(Edit6, riskMoneyText());
    followMaximumLot();
    showAccountRate();
    for (Edit* field : {&Edit1, &Edit3, &Edit4, &Edit5, &Edit9, &Edit10, &Edit11})
        applyColourRule(*field);
}

void TForm1::Edit2Change() {
    const char sep = env().decimalSeparator;
    if (hasValue(Edit2.text()) && hasValue(Edit1.text())) {
        if (!riskFieldFollowing_) followRiskField(Edit6, riskMoneyText());
        keepSetting(Edit2);
    }
    applyRiskColourRule(Edit2, sep);
}

std::string TForm1::riskMoneyText() const {
    const char sep = env().decimalSeparator;
    const Num money =
        Num(parseNumber(Edit1.text(), sep)) * (Num(parseNumber(Edit2.text(), sep)) / 100);
    return formatNumber(money.value(), sep);
}

void TForm1::Edit6Change() {
    const char sep = env().decimalSeparator;
    showAccountRate(); // the money at risk in dollars beside it
    applyRiskColourRule(Edit2, sep);
    if (riskFieldFollowing_ || !hasValue(Edit6.text()) || !hasValue(Edit1.text())) return;
    const Num percent = Num(parseNumber(Edit6.text(), sep)) / parseNumber(Edit1.text(), sep) * 100;
    followRiskField(Edit2, formatNumber(percent.value(), sep));
}

void TForm1::followRiskField(Edit& follower, const std::string& text) {
    // The follower's own handling must not write back into the field the user is typing in:
    // the echo of 300 through 2,43013365735115 % comes back as 2,99999999999999, and the echo
    // of "2," as "2", which would turn the 2,7 % being typed into 27 %.
    riskFieldFollowing_ = true;
    try {
        follower.setText(text);
    } catch (...) {
        riskFieldFollowing_ = false;
        throw;
    }
    riskFieldFollowing_ = false;
}

void TForm1::Edit6Exit() {
    const char sep = env().decimalSeparator;
    if (Edit6.text().empty()) Edit6.setText("0");
    if (hasValue(Edit1.text()) && hasValue(Edit6.text())) {
        // Leaving the money field settles the percentage on two decimals.
        const Num hundredths =
            Num(parseNumber(Edit6.text(), sep)) / parseNumber(Edit1.text(), sep) * 10000;
        Edit2.setText(formatNumber((Num(whole(hundredths.value())) / 100).value(), sep));
    }
    keepSetting(Edit2);
}

void TForm1::Edit4Change() {
    applyColourRule(Edit4);
}

void TForm1::Edit5Change() {
    applyColourRule(Edit5);
}

void TForm1::Edit9Change() {
    showMaximumContracts();
    applyColourRule(Edit9);
    keepSetting(Edit9);
}

void TForm1::Edit10Change() {
    applyColourRule(Edit10);
    keepSetting(Edit10);
}

void TForm1::Edit11Change() {
    keepSetting(Edit11);
    applyColourRule(Edit11);
}

void TForm1::Edit11Click() {
    Edit11.setText("");
}

void TForm1::ComboBox1Change() {
    const char* file = positionSideOf(ComboBox1.text()) == PositionSide::Short
                           ? "StockIndexDown.png"
                           : "StockIndexUp.png";
    const std::filesystem::path path = SettingsStore(env().programFolder).pathOf(file);
    // A picture that cannot be read, or is damaged, is reported and the one shown before stays.
    requireWholePng(path);
    Image1.setPicture(path.string());
}

} // namespace pelorix
