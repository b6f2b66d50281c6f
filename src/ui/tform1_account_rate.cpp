/*
 * On the Forex tab, when the account currency is not the dollar, shows a field for the account
 * currency per dollar, a note under it, and the dollar equivalents of the capital and risk labels.
 * Each edit redraws them through showAccountRate. Leaving the field, or running a calculation,
 * keeps a readable rate through keepAccountRate, which saves it to the data folder with today's
 * day and stores it in usdRate_. Calculations take the typed rate from accountRateForCalculation,
 * which refuses unreadable text. accountPerUsd serves the kept rate only while its currency still
 * matches the account's.
 */
#include "base/app_error.h"
#include "base/say.h"
#include "journal/journal_dates.h"
#include "ui/tform1.h"

namespace pelorix {

namespace {

// When this holds, the rate controls stay hidden and every rate query below returns none.
bool accountInDollars(const Slot& currency) {
    return namesDollar(currency.text());
}

// On Forex the capital and the money at risk are in dollars, unless the account is in another
// currency and its rate is given: then they are the account's, each with its dollars beside it.
void showForexUnits(TForm1& f, std::optional<Real> accountPerUsd) {
    // On other tabs the labels are left as they are.
    if (f.market() != MarketTab::Forex) return;
    if (!accountPerUsd) {
        f.Label16.setText("usd");
        f.Label19.setText("usd");
        return;
    }
    const char sep = f.env().decimalSeparator;
    const auto inDollars = [&](const TextControl& field) -> std::string {
        const auto amount = numberOrNone(field.text(), sep);
        // The typed amount is divided by the rate, for example 90000 at a rate of 90 gives "
        // (1000.00 usd)". An amount that does not parse adds nothing, so the label shows only the
        // currency.
        return amount ? " (" + twoDecimals(*amount / *accountPerUsd, sep) + " usd)" : "";
    };
    const std::string unit = " " + f.m7.text();
    f.Label16.setText(unit + inDollars(f.Edit1));
    f.Label19.setText(unit + inDollars(f.Edit6));
}

} // namespace

void TForm1::accountRateEditChange() {
    showAccountRate();
}

void TForm1::accountRateEditExit() {
    // A refused or empty rate is not kept here; showAccountRate has already put its note on
    // screen.
    if (const auto rate = readRate(accountRateEdit.text(), env().decimalSeparator).rate)
        keepAccountRate(*rate);
}

// A rate kept is the trader's word for his currency on the day he typed it: the same figure
// typed again keeps its day, a new one is dated today.
void TForm1::keepAccountRate(Real rate) {
    // The same figure in the same currency returns before saving, so it keeps its day. For
    // example, with 90 kept from an earlier day, retyping 90 keeps that day, while 91 is saved and
    // dated today.
    if (usdRate_ && usdRate_->perUsd == rate && usdRate_->currency == m7.text()) return;
    const UsdRate kept{rate, env().clock.today(), m7.text()};
    // A non-empty text from the save goes to the status line, but the rate is still kept in
    // memory.
    if (const std::string aside = saveUsdRate(env().dataFolder(), kept); !aside.empty())
        statusLine.setText(aside);
    usdRate_ = kept;
    // Clears the earlier read problem, so the note stops offering the other no-rate wording.
    usdRateProblem_.clear();
    showAccountRate();
}

void TForm1::fillAccountRate() {
    // A kept rate for a different currency leaves the field empty rather than showing a rate for
    // the wrong currency.
    const bool kept = usdRate_ && usdRate_->currency == m7.text();
    accountRateEdit.setText(kept ? formatNumber(usdRate_->perUsd, env().decimalSeparator) : "");
}

void TForm1::showAccountRate() {
    const bool shown = market() == MarketTab::Forex && !accountInDollars(m7);
    for (Control* control :
         std::initializer_list<Control*>{&accountRateLabel, &accountRateEdit, &accountRateNote})
        control->setVisible(shown);
    const char sep = env().decimalSeparator;
    // When the controls are hidden, an empty RateRead carries no rate, so showForexUnits writes
    // plain "usd".
    const RateRead typed = shown ? readRate(accountRateEdit.text(), sep) : RateRead{};
    showForexUnits(*this, typed.rate);
    if (!shown) return accountRateNote.setText("");
    accountRateNote.setFontColor(typed.rate ? Color::black() : Color::warning());
    if (!typed.refusal.empty()) return accountRateNote.setText(typed.refusal);
    if (!typed.rate)
        return accountRateNote.setText(
            usdRateProblem_.empty()
                ? say("MainWindow", "Курса нет: капитал читается как usd.")
                : say("MainWindow", "Курс из файла не прочитан: капитал читается как usd."));
    // A date is added only when the typed figure and the currency both match the kept rate.
    const bool keptRate =
        usdRate_ && usdRate_->perUsd == *typed.rate && usdRate_->currency == m7.text();
    std::string note = fill(say("MainWindow", "%1 за 1 usd"), {m7.text()});
    if (keptRate) note += fill(say("MainWindow", " от %1"), {russianDay(usdRate_->day)});
    // For example, capital 180000 at a rate of 90 adds 2000.00 usd.
    if (const auto capital = numberOrNone(Edit1.text(), sep))
        note +=
            fill(say("MainWindow", ": капитал %1 usd"), {twoDecimals(*capital / *typed.rate, sep)});
    accountRateNote.setText(note);
}

// Gives the rate as typed in the field, even if not yet kept, unlike accountPerUsd.
std::optional<Real> TForm1::accountRateShown() const {
    if (market() != MarketTab::Forex || accountInDollars(m7)) return std::nullopt;
    return readRate(accountRateEdit.text(), env().decimalSeparator).rate;
}

std::optional<Real> TForm1::accountPerUsd() const {
    if (accountInDollars(m7) || !usdRate_ || usdRate_->currency != m7.text()) return std::nullopt;
    return usdRate_->perUsd;
}

std::int32_t TForm1::inDollars(std::int32_t capital) const {
    const auto rate = accountRateShown();
    // The result is truncated toward zero, so 100000 at a rate of 92 gives 1086. With no rate, the
    // capital comes back unchanged.
    return rate ? static_cast<std::int32_t>(static_cast<Real>(capital) / *rate) : capital;
}

// Refuses with the field focused when the text cannot be read. A readable rate is kept, and saved,
// before the calculation uses it. With no rate and no refusal, it returns none without throwing.
std::optional<Real> TForm1::accountRateForCalculation() {
    if (market() != MarketTab::Forex || accountInDollars(m7)) return std::nullopt;
    const RateRead typed = readRate(accountRateEdit.text(), env().decimalSeparator);
    if (!typed.refusal.empty()) {
        setFocus(accountRateEdit);
        throw Refusal(typed.refusal);
    }
    if (typed.rate) keepAccountRate(*typed.rate);
    return typed.rate;
}

} // namespace pelorix
