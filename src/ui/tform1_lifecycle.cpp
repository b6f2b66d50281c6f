#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "settings/default_tab.h"
#include "settings/settings_store.h"
#include "ui/tform1.h"

#include <functional>

namespace pelorix {
namespace {

// Shown in the comment box until the first calculation empties it.
constexpr const char* kQuotation =
    SAY_NOOP("MainWindow", "Если вы знаете, что обладаете преимуществом при N ставках,\r"
                           "но не знаете, какие из этих N будут выигрышами (и на какую \r"
                           "сумму), а какие из них будут проигрышами (и на какую сумму), \r"
                           "то лучше всего на большом отрезке времени рисковать одной и \r"
                           "той же долей вашего счета.  Ральф Винс. ");

} // namespace

// Each step of the start that can fail is reported in its own box and the start goes on, so a
// settings file that cannot be read never leaves the window half set up: its field keeps its
// designed value and the window is laid out for its tab as at any start.
void TForm1::FormCreate() {
    for (Slot* slot : settingsSlots())
        slot->setText("");
    const SettingsStore store(env().dataFolder());
    for (const SettingsFile& file : kAllSettingsFiles)
        store.removeStaleTemporaries(file.read);
    const auto step = [this](const std::function<void()>& action) { runHandler(env(), action); };

    step([&] { loadSlot(store, m7, kCurrencyFile.read); });
    // Without its file the unit is the one the window was designed with.
    if (!loadedSlots_.contains(&m7)) m7.setText(Label16.text());
    const std::string unit = " " + m7.text();
    for (Label* label : {&Label16, &Label19, &Label30, &Label31, &Label32})
        label->setText(unit);
    Label43.setText(say("MainWindow", kQuotation));

    step([&] { loadSlot(store, M6, kDefaultTabFile.read); });
    const std::vector<NumberSetting> settings = numberSettings();
    for (const NumberSetting& setting : settings)
        step([&] { loadSlot(store, setting.slot, setting.file.read); });

    // A settings file that holds no number (written by hand, or by an older version) leaves its
    // field as designed and its slot with that value, so that neither the start stops half way
    // nor the garbage goes back to the file; the user hears of it once. A file that could not be
    // read at all was told in its own box, and its field keeps its designed value too.
    std::string notNumbers;
    for (const NumberSetting* setting : inRankOrder(settings, &NumberSetting::fieldRank)) {
        Slot& slot = setting->slot;
        Edit& field = setting->field;
        if (!loadedSlots_.contains(&slot)) continue;
        if (readsAsNumber(slot.text())) {
            step([&] { field.setText(slot.text()); });
            continue;
        }
        notNumbers += (notNumbers.empty() ? "" : ", ") + std::string(setting->file.read);
        slot.setText(field.text());
    }
    if (!notNumbers.empty())
        env().dialogs.information(fill(say("MainWindow", "Файлы настроек не содержат числа: %1. "
                                                         "В полях оставлены исходные значения."),
                                       {notNumbers}));
    for (Edit* price : {&Edit3, &Edit4, &Edit5})
        price->setText("0");

    KeptUsdRate kept = loadUsdRate(env().dataFolder());
    usdRate_ = std::move(kept.rate);
    usdRateProblem_ = std::move(kept.problem);
    fillAccountRate();
    if (const auto saved = marketTabOfCode(M6.text())) TabControl1.setTabIndex(tabIndexOf(*saved));
    setUpStartTab();
}

bool TForm1::FormClose() {
    try {
        saveNumberSettings();
    } catch (const AppError& e) {
        // The first failure keeps the window open with the box, nothing lost; from then on the
        // user may still leave, but only when he says so, after seeing the box again.
        if (!settingsSaveFailed_) {
            settingsSaveFailed_ = true;
            throw;
        }
        env().dialogs.error(errorBoxText(e.message()), errorBoxTitle(env().programFileName));
        return env().dialogs.confirm(say("MainWindow", kCloseWithoutSaving));
    }
    settingsSaveFailed_ = false;
    return true;
}

void TForm1::saveNumberSettings() {
    const SettingsStore store(env().dataFolder());
    const std::vector<NumberSetting> settings = numberSettings();
    std::vector<std::pair<std::string_view, std::string_view>> values;
    for (const NumberSetting* setting : inRankOrder(settings, &NumberSetting::closeRank)) {
        const Slot* slot = &setting->slot;
        const std::string_view file = setting->file.write;
        // A slot whose file exists but was not read at start, and that nothing has filled
        // since, holds no value of the user's: writing it would wipe the file that keeps one.
        // A missing file keeps nothing; writing it ends the open error at every start.
        if (!loadedSlots_.contains(slot) && slot->text().empty() && store.exists(file)) continue;
        values.emplace_back(file, slot->text());
    }
    // Written in this order; the user does not wait for one flush to the disk after another.
    store.saveAll(values);
}

void TForm1::loadSlot(const SettingsStore& store, Slot& slot, std::string_view file) {
    slot.setText(store.load(file));
    loadedSlots_.insert(&slot);
}

bool TForm1::readsAsNumber(const std::string& text) const {
    return text.empty() || numberOrNone(text, env().decimalSeparator).has_value();
}

std::vector<Slot*> TForm1::settingsSlots() {
    std::vector<Slot*> slots;
    for (const NumberSetting& setting : numberSettings())
        slots.push_back(&setting.slot);
    slots.push_back(&M6);
    slots.push_back(&m7);
    return slots;
}

} // namespace pelorix
