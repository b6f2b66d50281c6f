/*
 * Sums the risk of a journal's open trades into OpenRisk, by total, by instrument, by direction
 * and by the trader's groups, with the margin they hold. Each trade's money is first turned into
 * the account's currency through moneyRate. realizedLossOf adds the results of closed trades and
 * closed parts for today and for the week since Monday. breachesOf compares both against
 * RiskLimits in percent of the capital. A trade without a stop makes its sums unbounded, and an
 * unbounded sum always counts as over a risk limit.
 */
#include "account/open_risk.h"

#include "calc/trade_ticket.h"
#include "settings/account_currency.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace pelorix {

namespace {

// What a trade still in the market holds: all of it, or the share its closed parts left.
Real stillOpen(const JournalEntry& trade, double whole) {
    // With no exits the whole figure holds. Otherwise it is scaled by the open share and rounded:
    // whole 1000 with openSharePercent 40 gives 400.00.
    if (trade.exits.empty()) return whole;
    return roundDecimalTo2((Num(whole) * openSharePercent(trade) / 100).value());
}

void addTo(RiskSum& sum, const JournalEntry& trade) {
    ++sum.trades;
    // Every trade raises trades. A trade without a stop adds no money and raises withoutStop
    // instead.
    if (hasStop(trade))
        sum.money += stillOpen(trade, trade.riskMoney);
    else
        ++sum.withoutStop;
}

void addTo(std::vector<RiskLine>& lines, const std::string& name, const JournalEntry& trade) {
    // Lines are found by exact name and keep the order in which their names first appeared.
    for (RiskLine& line : lines)
        if (line.name == name) return addTo(line.sum, trade);
    lines.push_back({name, {}});
    addTo(lines.back().sum, trade);
}

std::chrono::year_month_day dayOf(const std::string& day) {
    const auto number = [&](std::size_t from, std::size_t count) {
        // The day must be "YYYY-MM-DD": the year is read from places 0–3, the month from 5–6 and
        // the day from 8–9.
        return std::stoi(day.substr(from, count));
    };
    return {std::chrono::year(number(0, 4)), std::chrono::month(unsigned(number(5, 2))),
            std::chrono::day(unsigned(number(8, 2)))};
}

// The risk in % of the capital; none when a trade without a stop leaves it without bound.
std::optional<Real> percentOf(const RiskSum& sum, Real capital) {
    if (sum.unlimited()) return std::nullopt;
    return sum.money / capital * 100;
}

// The trade with its money turned into the account's currency at `rate`, to the kopeck.
JournalEntry convertedAt(const JournalEntry& trade, Real rate) {
    // riskMoney is converted only for a trade with a stop, and margin only when finite, so other
    // values pass through as they were. Example: 100 usd at rate 90 gives 9000.00.
    if (rate == 1) return trade;
    JournalEntry e = trade;
    if (hasStop(trade)) e.riskMoney = roundDecimalTo2(static_cast<Real>(trade.riskMoney) * rate);
    if (std::isfinite(trade.margin))
        e.margin = roundDecimalTo2(static_cast<Real>(trade.margin) * rate);
    return e;
}

bool over(const RiskSum& sum, Real capital, Real limit) {
    // An unbounded sum is always over. Otherwise the percent must be strictly greater than the
    // limit.
    return sum.unlimited() || sum.money / capital * 100 > limit;
}

} // namespace

bool hasStop(const JournalEntry& trade) {
    return trade.stop > 0 && std::isfinite(trade.riskMoney);
}

void OpenRisk::add(const JournalEntry& trade, const std::vector<InstrumentGroup>& groups) {
    addTo(total, trade);
    // Margin is added for every trade, with or without a stop, scaled to the part still open.
    margin += stillOpen(trade, trade.margin);
    // Trades without an instrument are gathered under "—".
    addTo(byInstrument, trade.instrument.empty() ? "—" : trade.instrument, trade);
    addTo(byDirection, sideName(trade.side), trade);
    if (const InstrumentGroup* g = groupOf(groups, trade.instrument))
        addTo(byGroup, g->name, trade);
}

std::optional<Real> moneyRate(const std::string& tradeCurrency, const std::string& currency,
                              const std::optional<Real>& perUsd) {
    // Example: a usd trade on a rub account with perUsd 90 gives 90, while a rub trade on a usd
    // account gives none, since only dollar trades are converted.
    if (tradeCurrency == currency) return 1;
    if (!namesDollar(tradeCurrency)) return std::nullopt;
    // Two different names that both denote the dollar still need no conversion.
    if (namesDollar(currency)) return 1;
    return perUsd;
}

void addOpenTrade(OpenRisk& risk, const JournalEntry& trade, const std::string& currency,
                  const std::vector<InstrumentGroup>& groups, const std::optional<Real>& perUsd) {
    if (const auto rate = moneyRate(trade.currency, currency, perUsd))
        risk.add(convertedAt(trade, *rate), groups);
    else if (namesDollar(trade.currency))
        addTo(risk.withoutRate, trade.instrument.empty() ? "—" : trade.instrument, trade);
    else
        ++risk.inOtherCurrency;
}

OpenRisk openRiskOf(const std::vector<JournalEntry>& entries, const std::string& currency,
                    const std::vector<InstrumentGroup>& groups, const std::optional<Real>& perUsd) {
    OpenRisk risk;
    for (const JournalEntry& e : entries)
        if (e.state == EntryState::Open) addOpenTrade(risk, e, currency, groups, perUsd);
    return risk;
}

std::string mondayOf(const std::string& day) {
    const std::chrono::sys_days d{dayOf(day)};
    const std::chrono::weekday weekday{d};
    // Monday is 1 in the C encoding, Sunday 0: Sunday is the week's last day.
    const unsigned sinceMonday = (weekday.c_encoding() + 6) % 7;
    const std::chrono::year_month_day monday{d - std::chrono::days(sinceMonday)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(monday.year()), unsigned(monday.month()),
                  unsigned(monday.day()));
    // The zero-padded form lets realizedLossOf compare days as plain strings.
    return text;
}

RealizedLoss realizedLossOf(const std::vector<JournalEntry>& entries, const std::string& currency,
                            const std::string& today, const std::optional<Real>& perUsd) {
    const std::string monday = mondayOf(today);
    Real day = 0, week = 0, rate = 1;
    const auto count = [&](const std::string& exitDay, Real money) {
        // rate is set for each entry before count is called, and the lambda reads it by reference.
        if (rate != 1) money = roundDecimalTo2(money * rate); // dollars in the account's money
        if (exitDay == today) day += money;
        // The week runs from Monday to today inclusive; exits dated after today are left out of
        // both figures.
        if (exitDay >= monday && exitDay <= today) week += money;
    };
    for (const JournalEntry& e : entries) {
        const auto known = moneyRate(e.currency, currency, perUsd);
        // Trades in a currency with no rate to the account's money are left out of the losses.
        if (!known) continue;
        rate = *known;
        // A part closed is money the account made or lost on its own day.
        if (!e.exits.empty()) {
            // Each closed part's result is counted on that part's own exit day, so a trade closed
            // over several days spreads over them.
            const std::vector<Real> money = partResults(e, e.exits);
            for (std::size_t i = 0; i < money.size(); ++i)
                count(e.exits[i].day, money[i]);
        } else if (e.resultMoney)
            count(e.exitDate, *e.resultMoney);
    }
    // Losses come back as positive figures, and a net gain gives 0. Example: today's results of
    // -300 and +100 sum to -200, so the day loss is 200.
    return {day < 0 ? -day : 0, week < 0 ? -week : 0};
}

std::vector<LimitBreach> breachesOf(const OpenRisk& risk, const RealizedLoss& loss,
                                    const RiskLimits& limits, Real capital) {
    std::vector<LimitBreach> found;
    // !(capital > 0) also turns away NaN. Every percent below divides by the capital.
    if (!(capital > 0)) return found;
    if (limits.totalRisk && over(risk.total, capital, *limits.totalRisk))
        found.push_back({LimitKind::TotalRisk, percentOf(risk.total, capital), *limits.totalRisk});
    if (limits.instrumentRisk)
        for (const RiskLine& line : risk.byInstrument)
            if (over(line.sum, capital, *limits.instrumentRisk))
                found.push_back({LimitKind::InstrumentRisk, percentOf(line.sum, capital),
                                 *limits.instrumentRisk, line.name});
    if (limits.groupRisk)
        for (const RiskLine& line : risk.byGroup)
            if (over(line.sum, capital, *limits.groupRisk))
                found.push_back({LimitKind::GroupRisk, percentOf(line.sum, capital),
                                 *limits.groupRisk, line.name});
    // Margin has no unbounded case: its percent is compared directly and must exceed the limit.
    if (limits.margin && risk.margin / capital * 100 > *limits.margin)
        found.push_back({LimitKind::Margin, risk.margin / capital * 100, *limits.margin});
    const auto lossStop = [&](LimitKind kind, Real money, const std::optional<Real>& limit) {
        // A loss limit needs a positive loss and breaks on reaching the limit (>=), while the risk
        // limits break only when exceeded. Example: day loss 2000 on capital 100000 is 2 %, which
        // breaks a limit of 2.
        if (limit && money > 0 && money / capital * 100 >= *limit)
            found.push_back({kind, money / capital * 100, *limit});
    };
    lossStop(LimitKind::DayLoss, loss.day, limits.dayLoss);
    lossStop(LimitKind::WeekLoss, loss.week, limits.weekLoss);
    return found;
}

} // namespace pelorix
