#pragma once

#include "account/account_limits.h"
#include "calc/limit_breach.h"
#include "journal/journal_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The money lost if every stop of some open trades is hit. A trade without a stop can lose
// anything: it makes the sum unlimited, never zero.
struct RiskSum {
    Real money = 0;              // the loss at the stops of the trades that have one
    std::size_t trades = 0;      // the open trades counted
    std::size_t withoutStop = 0; // of them with no stop
    bool unlimited() const { return withoutStop > 0; }
};

struct RiskLine {
    std::string name;
    RiskSum sum;
};

// The account's trades in the market, in its currency: the total, by instrument, by direction
// and by the trader's groups, and the futures margin they hold.
struct OpenRisk {
    RiskSum total;
    Real margin = 0;
    std::vector<RiskLine> byInstrument; // by name; trades with no instrument named under "—"
    std::vector<RiskLine> byDirection;  // «Лонг», «Шорт», those that have trades
    std::vector<RiskLine> byGroup;      // the groups that have trades, in the trader's order
    // Trades in dollars in an account of another currency while no rate of the dollar is
    // given: not added, each instrument named with its risk in dollars.
    std::vector<RiskLine> withoutRate;
    // Open trades in another currency than the account's: not added, for no rate is known.
    std::size_t inOtherCurrency = 0;

    void add(const JournalEntry& trade, const std::vector<InstrumentGroup>& groups);
};

// Whether a trade has a stop to lose at: a price above 0 and a finite loss there.
bool hasStop(const JournalEntry& trade);

// How many units of the account's `currency` a unit of a trade's `tradeCurrency` is worth: 1 in
// the same currency, `perUsd` (the trader's rate of the dollar in his currency) for a trade in
// dollars; none when no rate is known.
std::optional<Real> moneyRate(const std::string& tradeCurrency, const std::string& currency,
                              const std::optional<Real>& perUsd);

// The open risk of the entries «Открыта» among `entries` whose money is in `currency`, or in
// dollars turned into it at `perUsd`; of a trade partly closed, only the share still in the
// market counts, at its stop and in its margin.
OpenRisk openRiskOf(const std::vector<JournalEntry>& entries, const std::string& currency,
                    const std::vector<InstrumentGroup>& groups,
                    const std::optional<Real>& perUsd = std::nullopt);
// Adds one open trade to `risk` in the account's currency, or where it is listed apart.
void addOpenTrade(OpenRisk& risk, const JournalEntry& trade, const std::string& currency,
                  const std::vector<InstrumentGroup>& groups, const std::optional<Real>& perUsd);

// The net loss of the trades closed (by their exit date; a part closed on its own, by its day)
// today and since this week's Monday, in `currency`, as positive money; 0 when the day or the
// week is in profit.
struct RealizedLoss {
    Real day = 0;
    Real week = 0;
};
RealizedLoss realizedLossOf(const std::vector<JournalEntry>& entries, const std::string& currency,
                            const std::string& today,
                            const std::optional<Real>& perUsd = std::nullopt);
// The Monday of the week of `day`, both "YYYY-MM-DD".
std::string mondayOf(const std::string& day);

// The limits `risk` and `loss` break against `capital` (0 or less breaks none: no share of it
// can be told). A risk equal to its limit is within it; a loss equal to its limit reached it.
std::vector<LimitBreach> breachesOf(const OpenRisk& risk, const RealizedLoss& loss,
                                    const RiskLimits& limits, Real capital);

} // namespace pelorix
