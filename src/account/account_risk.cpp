/*
 * Keeps views of the journal's current snapshot and turns them into a RiskPicture checked against
 * the trader's limits. entries() rebuilds the account list when the snapshot's version changes.
 * counted() rebuilds the chosen account's entries when the version or the choice changes, and
 * chosenAccount() drops a choice the list no longer holds. picture() calls counted() before it
 * copies account_, so a stale choice has already been cleared by then.
 */
#include "account/account_risk.h"

#include "journal/journal_snapshot.h"
#include "journal/journal_stats.h"
#include "journal/plan_recorder.h"

#include <algorithm>

namespace pelorix {

AccountRisk::AccountRisk(JournalStore& journal, const Environment& env)
    : journal_(journal), env_(env),
      settings_(loadAccountSettings(env.dataFolder(), &settingsProblem_)) {}

// Saving comes first: if it throws, the held settings and the start-up problem stay as they were.
// Listeners are told only once the new settings are in place.
std::string AccountRisk::setSettings(const AccountSettings& settings) {
    std::string aside = saveAccountSettings(env_.dataFolder(), settings);
    settings_ = settings;
    settingsProblem_.clear();
    settingsChanges_.notify();
    return aside;
}

const std::vector<JournalEntry>& AccountRisk::entries() {
    JournalSnapshot& journal = journal_.snapshot();
    const std::vector<JournalEntry>& all = journal.entries();
    // accountsOf_ starts empty, so the first call always builds the list.
    if (accountsOf_ != journal.version()) {
        accounts_ = accountsIn(all);
        accountsOf_ = journal.version();
    }
    return all;
}

const std::vector<JournalEntry>& AccountRisk::counted() {
    const std::vector<JournalEntry>& all = entries();
    if (chosenAccount().empty()) return all;
    const auto at = std::make_pair(journal_.snapshot().version(), account_);
    // The cache key pairs the snapshot version with the choice. Resetting it before the rebuild
    // leaves it marked stale if copying stops partway.
    if (ofAccountAt_ != at) {
        ofAccountAt_.reset();
        ofAccount_.clear();
        for (const JournalEntry& e : all)
            if (e.account == account_ || e.account.empty()) ofAccount_.push_back(e);
        ofAccountAt_ = at;
    }
    return ofAccount_;
}

void AccountRisk::chooseAccount(std::string account) {
    account_ = std::move(account);
}

const std::string& AccountRisk::chosenAccount() {
    // binary_search relies on accounts() being sorted. accounts() also brings the list up to date
    // with the journal before the check.
    if (!account_.empty() && !std::ranges::binary_search(accounts(), account_)) account_.clear();
    return account_;
}

const std::vector<std::string>& AccountRisk::accounts() {
    entries();
    return accounts_;
}

RiskPicture AccountRisk::picture(const Account& account, const TradePlan* ticket) {
    RiskPicture p;
    p.account = account;
    const std::vector<JournalEntry>& all = counted();
    p.chosenAccount = account_;
    // openWithoutAccount is counted only when one account is chosen; over all accounts it stays 0.
    if (!account_.empty())
        p.openWithoutAccount =
            static_cast<std::size_t>(std::ranges::count_if(all, [](const JournalEntry& e) {
                return e.account.empty() && e.state == EntryState::Open;
            }));
    p.now = openRiskOf(all, account.currency, settings_.groups, account.perUsd);
    p.loss = realizedLossOf(all, account.currency, env_.clock.today(), account.perUsd);
    if (ticket) {
        // The ticket is added to a copy of the current risk, so now still shows the account as it
        // stands. breaches are then judged on the copy.
        p.withTicket = p.now;
        addOpenTrade(*p.withTicket, enteredTicket(*ticket, env_.decimalSeparator), account.currency,
                     settings_.groups, account.perUsd);
    }
    p.breaches =
        breachesOf(p.withTicket ? *p.withTicket : p.now, p.loss, settings_.limits, account.capital);
    return p;
}

std::vector<LimitBreach> AccountRisk::breachesWith(const Account& account, const TradePlan& plan) {
    // With no limit set, the journal is not read at all.
    if (!anyLimit()) return {};
    return picture(account, &plan).breaches;
}

JournalEntry enteredTicket(const TradePlan& plan, char sep) {
    // Marked Open so that addOpenTrade counts it as a trade in the market, with the margin its
    // plan would hold.
    JournalEntry e = planEntry(plan, {});
    e.state = EntryState::Open;
    e.margin = marginHeld(plan, sep);
    return e;
}

} // namespace pelorix
