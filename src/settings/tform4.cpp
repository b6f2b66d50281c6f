#include "settings/tform4.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/entry_field.h"
#include "settings/default_tab.h"
#include "settings/settings_store.h"
#include "storage/settings_files.h"
#include "storage/table_list.h"
#include "storage/table_setup.h"

#include <exception>
#include <utility>

namespace pelorix {

TForm4::TForm4(const Environment& env, Slot& currencySlot, MainWindowSetUp setUpMainWindow)
    : Form(env, "Form4", say("SettingsWindow", "Вид программы"), 233, 324),
      currencySlot_(currencySlot), setUpMainWindow_(std::move(setUpMainWindow)) {
    for (auto [field, name] : commissionFields()) {
        applyEntryRule(*field, {}, env.decimalSeparator);
        // A rate is converted when the box is left (or at Save), not at every keystroke.
        commissionLinks_.push_back(
            std::make_unique<FieldLink>(*field, ADOTable2, name, FieldLink::Writes::OnLeave));
    }
    for (RadioButton* option : {&RB1, &RB2, &RB3})
        option->onClick = [this, option] { selectDefaultTab(*option); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
}

std::array<std::pair<Edit*, const char*>, 4> TForm4::commissionFields() {
    return {{{&DBEdit1, "combrspot"},
             {&DBEdit2, "combrfut"},
             {&DBEdit3, "comstockspot"},
             {&DBEdit4, "comstockfut"}}};
}

void TForm4::FormCreate() {
    M1.setText("");
    // The main window has already told the user of a "type.txt" it could not read; the
    // commission rates opened below must not be lost over it, or every calculation would fail.
    try {
        M1.setText(SettingsStore(env().dataFolder()).load(kDefaultTabFile.read));
    } catch (const AppError&) {
    }
    if (const auto saved = marketTabOfCode(M1.text())) selectDefaultTab(optionOf(*saved));

    ComboBox1.clearItems();
    ComboBox1.setText("");
    ComboBox1.setText(currencySlot_.text());

    // The commission rates are opened even when the currency list cannot be: the calculations
    // need only them.
    std::exception_ptr failure;
    try {
        openForEditing(ADOConnection1, ADOTable1, env().dataFolder());
    } catch (const AppError&) {
        failure = std::current_exception();
    }
    openForEditing(ADOConnection2, ADOTable2, env().dataFolder());
    if (failure) std::rethrow_exception(failure);
}

void TForm4::FormActivate() {
    if (ADOTable1.unavailable() || ADOTable2.unavailable())
        if (std::exchange(unusableTold_, true)) return;
    ADOTable2.open();
    // Each currency once, however often the window comes to the front.
    fillListFromTable(ComboBox1, ADOTable1, "currency");
}

void TForm4::Button1Click() {
    const MarketTab market = RB3.checked()   ? MarketTab::Forex
                             : RB2.checked() ? MarketTab::Futures
                                             : MarketTab::Stocks;
    M1.setText("");
    M1.setText(codeOf(market));
    if (setUpMainWindow_) setUpMainWindow_(market, ComboBox1.text());

    const SettingsStore store(env().dataFolder());
    store.save(kDefaultTabFile.write, M1.text());
    m2.setText("");
    m2.setText(ComboBox1.text());
    store.save(kCurrencyFile.write, m2.text());
    currencySlot_.setText(ComboBox1.text());

    for (auto [field, name] : commissionFields())
        if (field->text().empty()) {
            env().dialogs.information(say("SettingsWindow", kEmptyCommission));
            return;
        }
    // The texts as the user left them: storing one field makes the boxes show the row again, and
    // a text the row could not take must still reach it and be refused, not be shown away.
    std::vector<std::pair<std::string, const char*>> typed;
    for (auto [field, name] : commissionFields())
        typed.emplace_back(field->text(), name);
    ADOTable2.edit();
    for (const auto& [text, name] : typed)
        ADOTable2.setFieldText(name, text);
    ADOTable2.post();
    hide();
}

void TForm4::Button2Click() {
    hide();
}

RadioButton& TForm4::optionOf(MarketTab market) {
    switch (market) {
    case MarketTab::Stocks:
        return RB1;
    case MarketTab::Futures:
        return RB2;
    case MarketTab::Forex:
        break;
    }
    return RB3;
}

void TForm4::selectDefaultTab(RadioButton& option) {
    for (RadioButton* rb : {&RB1, &RB2, &RB3})
        rb->setChecked(rb == &option);
}

} // namespace pelorix
