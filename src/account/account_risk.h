#pragma once

#include "account/open_risk.h"
#include "base/say.h"
#include "base/seams.h"
#include "base/subscription.h"
#include "calc/trade_plan.h"
#include "journal/journal_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelorix {

// The capital the trader sizes with and the currency its money is counted in.
// `perUsd`: what a dollar costs in that currency, when it is not the dollar and the trader gave
// the rate; trades in dollars are counted through it.
struct Account {
    Real capital = 0;
    std::string currency;
    std::optional<Real> perUsd = std::nullopt;
};

// Said where the limits are told when the journal they are checked against cannot be read.
inline constexpr const char* kLimitsUnchecked =
    SAY_NOOP("AccountRisk", "Журнал не прочитан — лимиты не проверены");

// The account as it stands, and as it would stand with the ticket being sized entered.
struct RiskPicture {
    Account account;
    OpenRisk now;
    std::optional<OpenRisk> withTicket;
    RealizedLoss loss;
    // The limits broken: with the ticket when there is one, as the account stands otherwise.
    std::vector<LimitBreach> breaches;
    // The account the figures are counted over; empty for all of them.
    std::string chosenAccount;
    // Of the open trades counted under one account, those with no account of their own.
    std::size_t openWithoutAccount = 0;
};

// The risk of the whole account from the journal's open trades, against the trader's limits.
// The journal is read again only when it changed, so that a calculation may look at the limits
// each time without the wait of reading a large journal.
class AccountRisk {
public:
    AccountRisk(JournalStore& journal, const Environment& env);

    const AccountSettings& settings() const { return settings_; }
    // Keeps the trader's new limits and groups in the data folder, and then uses them; answers
    // what to add to the report of it (the unreadable file set aside), or nothing.
    std::string setSettings(const AccountSettings& settings);
    // Each listener hears of the trader's new limits and groups.
    Subscription subscribeSettings(std::function<void()> listener) {
        return settingsChanges_.subscribe(std::move(listener));
    }
    // Why the limits' file could not be read at start; empty when it could.
    const std::string& settingsProblem() const { return settingsProblem_; }
    bool anyLimit() const { return settings_.limits != RiskLimits{}; }

    // `ticket`: the plan of the last calculation, or none.
    RiskPicture picture(const Account& account, const TradePlan* ticket);
    // The limits the account breaks with `plan` entered; none read when no limit is set.
    std::vector<LimitBreach> breachesWith(const Account& account, const TradePlan& plan);
    // The journal's entries of the chosen account, read again only when it changed.
    const std::vector<JournalEntry>& journalEntries() { return counted(); }

    // The account the risk and the limits are counted over: one the journal names, or all
    // (empty), kept while the program runs. A trade with no account — a plan the trader saved
    // himself, not yet filled from a broker's statement — counts under every account: nothing
    // tells which account it will be traded in, and a risk left out is a risk unseen. A choice
    // the journal no longer names goes back to all.
    void chooseAccount(std::string account);
    const std::string& chosenAccount();
    // The accounts the journal's trades came from, in order.
    const std::vector<std::string>& accounts();

private:
    const std::vector<JournalEntry>& entries();
    const std::vector<JournalEntry>& counted();

    JournalStore& journal_;
    const Environment& env_;
    std::string settingsProblem_;
    AccountSettings settings_;
    std::vector<std::string> accounts_; // of the journal's snapshot at accountsOf_
    std::optional<std::uint64_t> accountsOf_;
    std::string account_;
    // The entries of account_ (and those of none), made again when the journal or the choice
    // changed; empty and unused while all accounts are counted.
    std::vector<JournalEntry> ofAccount_;
    std::optional<std::pair<std::uint64_t, std::string>> ofAccountAt_;
    Listeners<> settingsChanges_;
};

// The journal entry of a plan as it would stand entered: open, its margin held.
JournalEntry enteredTicket(const TradePlan& plan, char sep);

} // namespace pelorix
