/*
 * Fills the ATR settings window from the file when it opens, checks every field when Save is
 * clicked, writes what passed and then tells the subscribers. typed() reads each field through
 * wholeDays or multiple, which throw a Refusal naming the field and its range. The refusal comes
 * before saveAtrSettings is reached, so a bad field leaves the file and the listeners untouched.
 * The click runs saveClick through the status line, and the line it returns reports the save.
 */
#include "volatility/atr_settings_window.h"

#include "base/app_error.h"
#include "base/number_key_filter.h"
#include "base/say.h"
#include "base/text.h"

namespace pelorix {

namespace {

// The same translated words fill the combo box and are compared back in typed(), so the method is
// known only by its displayed name.
std::string methodName(AtrMethod method) {
    return method == AtrMethod::Wilder ? say("AtrSettings", "Уайлдер")
                                       : say("AtrSettings", "простое среднее");
}

// There are two messages: one for an empty field, and one quoting the shortened text that was
// typed, each with the range it should fall in.
[[noreturn]] void refuse(const std::string& field, const std::string& text,
                         const std::string& range) {
    const std::string typed = trimmed(text);
    throw Refusal(typed.empty()
                      ? fill(say("AtrSettings", "%1: поле пусто, нужно %2. Настройки ATR "
                                                "не сохранены."),
                             {field, range})
                      : fill(say("AtrSettings", "%1: «%2» не подходит, нужно %3. Настройки "
                                                "ATR не сохранены."),
                             {field, shortenedForMessage(typed), range}));
}

int wholeDays(const Edit& field, const std::string& name, char sep) {
    const auto n = numberOrNone(trimmed(field.text()), sep);
    // The range checks come before the cast, so the cast only sees 1 to 250. A fraction is refused
    // because it differs from its truncation: 14,5 is not 14, while 22 passes.
    if (!n || *n < 1 || *n > kLongestAtrDays || *n != static_cast<int>(*n))
        refuse(
            name, field.text(),
            fill(say("AtrSettings", "целое число от 1 до %1"), {std::to_string(kLongestAtrDays)}));
    return static_cast<int>(*n);
}

Real multiple(const Edit& field, const std::string& name, char sep) {
    const auto k = numberOrNone(trimmed(field.text()), sep);
    // The check is written as !(k > 0) so that a value failing every comparison is refused too. 0
    // is refused, 100 is taken and 100,5 is refused.
    if (!k || !(*k > 0) || *k > kLargestAtrMultiple)
        refuse(name, field.text(),
               fill(say("AtrSettings", "число больше 0 и не больше %1"),
                    {formatNumber(kLargestAtrMultiple, sep)}));
    return *k;
}

} // namespace

AtrSettingsWindow::AtrSettingsWindow(const Environment& env)
    : Form(env, "AtrSettings", say("AtrSettings", "Настройки ATR"), 368, 256) {
    // Opened beside the main window and kept where the trader leaves it, as the other windows
    // of the project.
    setRole(Role::Work);
    methodBox.setItems({methodName(AtrMethod::Wilder), methodName(AtrMethod::Simple)});
    saveButton.setText(say("AtrSettings", "Сохранить"));
    for (Edit* field :
         {&periodEdit, &kSharesEdit, &kFuturesEdit, &chandelierDaysEdit, &chandelierMultipleEdit})
        filterNumberKeys(*field, env.decimalSeparator);
    saveButton.onClick = [this] { statusLine.run([this] { return saveClick(); }); };
    // The defaults stand until open() reads the file.
    showSettings(AtrSettings{});
}

void AtrSettingsWindow::open() {
    // Already open, it is brought forward with what the trader typed and has not saved yet.
    if (!visible()) {
        // Only a hidden window rereads the file. Its problem line, empty when every value was
        // taken, goes to the status line.
        const AtrSettings settings = readAtrSettings(env().dataFolder(), env().decimalSeparator);
        showSettings(settings);
        statusLine.setText(settings.problem);
    }
    show();
}

void AtrSettingsWindow::showSettings(const AtrSettings& s) {
    const char sep = env().decimalSeparator;
    periodEdit.setText(std::to_string(s.period));
    methodBox.setText(methodName(s.method));
    kSharesEdit.setText(formatNumber(s.kShares, sep));
    kFuturesEdit.setText(formatNumber(s.kFutures, sep));
    chandelierDaysEdit.setText(std::to_string(s.chandelierDays));
    chandelierMultipleEdit.setText(formatNumber(s.chandelierMultiple, sep));
}

AtrSettings AtrSettingsWindow::typed() const {
    const char sep = env().decimalSeparator;
    AtrSettings s;
    s.period = wholeDays(periodEdit, say("AtrSettings", "Период ATR"), sep);
    // Any text other than the simple-average name counts as Wilder.
    s.method =
        methodBox.text() == methodName(AtrMethod::Simple) ? AtrMethod::Simple : AtrMethod::Wilder;
    s.kShares = multiple(kSharesEdit, say("AtrSettings", "Множитель ATR для акций"), sep);
    s.kFutures = multiple(kFuturesEdit, say("AtrSettings", "Множитель ATR для фьючерсов"), sep);
    s.chandelierDays = wholeDays(chandelierDaysEdit, say("AtrSettings", "Дней «люстры»"), sep);
    s.chandelierMultiple =
        multiple(chandelierMultipleEdit, say("AtrSettings", "Множитель ATR «люстры»"), sep);
    return s;
}

std::string AtrSettingsWindow::saveClick() {
    const AtrSettings s = typed();
    const std::string aside = saveAtrSettings(env().dataFolder(), s);
    // The fields are rewritten from the saved values, so they show each figure as formatNumber
    // writes it.
    showSettings(s);
    // Listeners hear only after the file was written. If saveAtrSettings throws, neither the
    // fields nor the listeners change.
    saves_.notify(s);
    // When a file that could not be read was set aside, `aside` names where it went and is
    // appended to the message.
    return say("AtrSettings", "Настройки ATR сохранены.") + (aside.empty() ? "" : " " + aside);
}

} // namespace pelorix
