/*
 * Lays out risk figures as text and drives the account risk window. refresh() is the main path. It
 * takes the current account and ticket from the callbacks given at construction, updates the
 * account box, and gets a RiskPicture from AccountRisk. It then fills the figures, the breaches
 * line and the trailing levels. saveClick() reads the six limit edits and the groups edit, stores
 * them through AccountRisk, shows what was stored and refreshes; limitFields() gives showing and
 * saving one shared edit-to-limit mapping.
 */
#include "account/account_risk_window.h"

#include "base/app_error.h"
#include "base/market_tab.h"
#include "base/number_key_filter.h"
#include "base/say.h"
#include "base/text.h"

namespace pelorix {

namespace {

// "1 500,00 руб. — 1,50 %", or unlimited for trades without a stop.
std::string sumText(const RiskSum& sum, const Account& account, char sep) {
    // An unbounded sum shows how many of its trades have no stop, out of how many, instead of
    // money.
    if (sum.unlimited())
        return fill(say("AccountRisk", "не ограничен: без стопа %1 из %2"),
                    {std::to_string(sum.withoutStop), std::to_string(sum.trades)});
    std::string text = twoDecimals(sum.money, sep) + " " + shownCurrency(account.currency);
    // Example: money 1500 with capital 100000 gives 1500 / 100000 * 100 = 1.5 %. A capital of 0 or
    // less leaves the percent out rather than dividing by it.
    if (account.capital > 0)
        text += " — " + twoDecimals(sum.money / account.capital * 100, sep) + " %";
    return text;
}

void listLines(std::string& text, const std::string& title, const std::vector<RiskLine>& lines,
               const Account& account, char sep) {
    // An empty list adds neither its title nor any line.
    if (lines.empty()) return;
    text += "\n" + title;
    // The trade count in brackets follows only bounded sums, since an unbounded sum's text already
    // names the counts.
    for (const RiskLine& line : lines)
        text += "\n   " + line.name + ": " + sumText(line.sum, account, sep) +
                (line.sum.unlimited() ? "" : " (" + std::to_string(line.sum.trades) + ")");
}

} // namespace

std::string openRiskText(const OpenRisk& risk, const Account& account, char sep) {
    std::string text = fill(say("AccountRisk", "Сделок: %1"), {std::to_string(risk.total.trades)});
    text +=
        "\n" + fill(say("AccountRisk", "Риск до стопов: %1"), {sumText(risk.total, account, sep)});
    text += "\n" + fill(say("AccountRisk", "ГО: %1 %2"),
                        {twoDecimals(risk.margin, sep), shownCurrency(account.currency)});
    if (account.capital > 0)
        text += " — " + twoDecimals(risk.margin / account.capital * 100, sep) + " %";
    listLines(text, say("AccountRisk", "По инструментам:"), risk.byInstrument, account, sep);
    listLines(text, say("AccountRisk", "По направлению:"), risk.byDirection, account, sep);
    listLines(text, say("AccountRisk", "По группам:"), risk.byGroup, account, sep);
    if (!risk.withoutRate.empty()) {
        // Their loss is known in dollars only: named, never added as if it were the account's.
        text +=
            "\n" + say("AccountRisk", "В usd без курса, не сложены (курс usd — на вкладке Forex):");
        // Shown with capital 0 so no percent is added, and in usd since the account's rate is
        // missing.
        for (const RiskLine& line : risk.withoutRate)
            text += "\n   " + line.name + ": " + sumText(line.sum, {0, "usd"}, sep) +
                    (line.sum.unlimited() ? "" : " (" + std::to_string(line.sum.trades) + ")");
    }
    // Trades in another currency, with no rate to the account's money, are only counted here.
    if (risk.inOtherCurrency > 0)
        text += "\n" + fill(say("AccountRisk", "В другой валюте, не сложены: %1"),
                            {std::to_string(risk.inOtherCurrency)});
    return text;
}

AccountRiskWindow::AccountRiskWindow(const Environment& env, AccountRisk& risk,
                                     std::function<Account()> account,
                                     std::function<const TradePlan*()> ticket)
    : Form(env, "AccountRisk", say("AccountRisk", "Риск счёта"), 324, 1022), risk_(risk),
      account_(std::move(account)), ticket_(std::move(ticket)), candles_(env.dataFolder()) {
    setRole(Role::Work);
    for (auto& [field, limit] : limitFields())
        filterNumberKeys(*field, env.decimalSeparator);
    saveLimitsButton.onClick = [this] { statusLine.run([this] { return saveClick(); }); };
    filterNumberKeys(chandelierDaysEdit, env.decimalSeparator);
    filterNumberKeys(chandelierMultipleEdit, env.decimalSeparator);
    accountBox.onChange = [this] {
        // The first item, the every-account label, stands for the empty choice. The handler does
        // nothing when the choice already equals the one AccountRisk holds, so no needless refresh
        // runs.
        const std::string chosen =
            accountBox.text() == say("Journal", kEveryAccount) ? "" : accountBox.text();
        if (chosen == risk_.chosenAccount()) return;
        risk_.chooseAccount(chosen);
        refresh();
    };
    for (Edit* field : {&chandelierDaysEdit, &chandelierMultipleEdit})
        field->onChange = [this] {
            // Editing the chandelier fields redraws only the trailing levels, and only while the
            // window is shown.
            if (visible()) showTrailing(risk_.journalEntries());
        };
    // The limits are shown before useAtrSettings calls refresh, which does nothing until the
    // window is visible.
    showSettings();
    useAtrSettings(readAtrSettings(env.dataFolder(), env.decimalSeparator));
}

void AccountRiskWindow::useAtrSettings(const AtrSettings& settings) {
    atr_ = settings;
    chandelierDaysEdit.setText(std::to_string(settings.chandelierDays));
    chandelierMultipleEdit.setText(
        formatNumber(settings.chandelierMultiple, env().decimalSeparator));
    try {
        // refresh has already cleared the figures and shown the warning before rethrowing, so the
        // AppError can be dropped here.
        refresh();
    } catch (const AppError&) {
        // The window says the journal was not read; the settings are taken all the same.
    }
}

std::array<std::pair<Edit*, std::optional<Real> RiskLimits::*>, 6>
AccountRiskWindow::limitFields() {
    return {{{&totalRiskEdit, &RiskLimits::totalRisk},
             {&instrumentRiskEdit, &RiskLimits::instrumentRisk},
             {&groupRiskEdit, &RiskLimits::groupRisk},
             {&marginEdit, &RiskLimits::margin},
             {&dayLossEdit, &RiskLimits::dayLoss},
             {&weekLossEdit, &RiskLimits::weekLoss}}};
}

void AccountRiskWindow::open() {
    // show comes first because refresh returns at once while the window is not visible.
    show();
    refresh();
}

void AccountRiskWindow::showSettings() {
    const AccountSettings& s = risk_.settings();
    // An unset limit shows as an empty field, which saveClick reads back as no limit.
    for (auto& [field, limit] : limitFields())
        field->setText(s.limits.*limit ? formatNumber(*(s.limits.*limit), env().decimalSeparator)
                                       : std::string());
    groupsEdit.setText(groupsText(s.groups));
}

void AccountRiskWindow::showAccounts() {
    std::vector<std::string> items{say("Journal", kEveryAccount)};
    const std::vector<std::string>& known = risk_.accounts();
    items.insert(items.end(), known.begin(), known.end());
    // The items are replaced only when they differ, so a refresh with the same accounts leaves the
    // box's list alone.
    if (items != accountBox.items()) accountBox.setItems(std::move(items));
    // chosenAccount may clear a choice the journal no longer names, and the box then falls back to
    // the every-account item.
    const std::string& chosen = risk_.chosenAccount();
    accountBox.setText(chosen.empty() ? say("Journal", kEveryAccount) : chosen);
}

void AccountRiskWindow::refresh() {
    if (!visible()) return;
    const char sep = env().decimalSeparator;
    const Account account = account_();
    RiskPicture p;
    try {
        showAccounts();
        p = risk_.picture(account, ticket_());
    } catch (const AppError&) {
        // The figures of a journal that cannot be read are no figures: none stays on show.
        riskNowFigures.setText("");
        riskWithTicketFigures.setText("");
        breachesLabel.setText(say("AccountRisk", kLimitsUnchecked) + ".");
        breachesLabel.setFontColor(Color::warning());
        throw;
    }
    std::string now = openRiskText(p.now, account, sep) + "\n" +
                      fill(say("AccountRisk", "Убыток дня: %1 %2, недели: %3 %2"),
                           {twoDecimals(p.loss.day, sep), shownCurrency(account.currency),
                            twoDecimals(p.loss.week, sep)});
    // Example: with one account chosen and 2 open plans that name no account, this line says 2 of
    // the trades counted are plans counted under every account.
    if (p.openWithoutAccount > 0)
        now += fill(say("AccountRisk", "\nИз них без счёта (планы, сохранённые вручную): %1 — "
                                       "учтены в каждом счёте"),
                    {std::to_string(p.openWithoutAccount)});
    riskNowFigures.setText(now);
    riskWithTicketFigures.setText(p.withTicket ? openRiskText(*p.withTicket, account, sep)
                                               : say("AccountRisk", "Сделка не рассчитана."));
    breachesLabel.setText(p.breaches.empty() ? say("AccountRisk", "Лимиты не нарушены.")
                                             : fill(say("AccountRisk", "Нарушены лимиты: %1"),
                                                    {breachesLine(p.breaches, sep)}));
    breachesLabel.setFontColor(p.breaches.empty() ? Color::black() : Color::warning());
    // The trailing levels use the same entries the figures were counted from, those of the chosen
    // account.
    showTrailing(risk_.journalEntries());
}

std::string AccountRiskWindow::saveClick() {
    const char sep = env().decimalSeparator;
    AccountSettings s;
    for (auto& [field, limit] : limitFields()) {
        const std::string typed = trimmed(field->text());
        // A blank field leaves that limit unset.
        if (typed.empty()) continue;
        const auto value = numberOrNone(typed, sep);
        // All checks run before anything is stored. A negative or unreadable limit throws Refusal
        // here, as groupsOfText does for a bad groups line, and setSettings is then never reached.
        if (!value || *value < 0)
            throw Refusal(fill(say("AccountRisk", "Лимит «%1» — не число процентов от 0 и больше."),
                               {shortenedForMessage(typed)}));
        s.limits.*limit = *value;
    }
    s.groups = groupsOfText(groupsEdit.text());
    // If the file cannot be written, setSettings throws AppError and the settings held stay as
    // they were.
    const std::string aside = risk_.setSettings(s);
    showSettings();
    try {
        refresh();
    } catch (const AppError&) {
        // The limits are kept all the same; the window says the journal was not read.
    }
    // aside is either empty or begins with its own space, so it joins the message directly.
    return say("AccountRisk", "Лимиты счёта сохранены.") + aside;
}

} // namespace pelorix
