/*
 * Turns fills read from broker statements into priced round-trip trades in two passes.
 * normalizeFills checks each fill and finds its instrument's facts. It moves the fill's time from
 * the statement's clock to the local one, converts lots to units, and drops fills whose key was
 * seen before or is already known, collecting refusals by file and line. pairFills groups fills by
 * account and upper-cased instrument, orders each group by time, file, line and trade number, and
 * walks it with pairGroup. Fills on the position's side add to it, opposite fills close it, and
 * any excess opens a reversed trade. price then sets each trade's average entry, per-exit money to
 * the kopeck and costs.
 */
#include "statements/fill_pairing.h"

#include "base/numbers.h"
#include "calc/quote_money.h"
#include "journal/journal_dates.h"
#include "journal/shifted_time.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <unordered_map>

namespace pelorix {

namespace {

// Less than this of a unit is none: what adding lots in binary leaves of a closed position.
constexpr double kNoUnits = 1e-9;

// Only ASCII letters change; Cyrillic and other bytes pass through, so case is ignored only for
// Latin letters.
char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upper(std::string_view text) {
    std::string up(text);
    for (char& c : up)
        c = upperLetter(c);
    return up;
}

bool isMetaTrader(StatementSource source) {
    return source == StatementSource::MetaTrader5 || source == StatementSource::MetaTrader4;
}

// The offset, in minutes, of the clock the fill's time is written on. Russian statements use
// Moscow's; MetaTrader uses the account's server offset from settings, else the default.
int offsetOf(const BrokerFill& fill, StatementSource source, const PairingSettings& settings) {
    if (!isMetaTrader(source)) return kMoscowOffsetMinutes;
    const auto it = settings.serverOffsetMinutes.find(fill.account);
    return it == settings.serverOffsetMinutes.end() ? settings.defaultServerOffsetMinutes
                                                    : it->second;
}

using Code = StatementFault::Code;

// Why a fill cannot be taken; none when it can.
std::optional<StatementFault> causeOf(const BrokerFill& fill) {
    // Checks run in this order and only the first failure is reported. !(x > 0) also catches NaN,
    // and isfinite then rejects infinity. Zero fees pass; negative fees do not.
    if (fill.tradeNumber.empty()) return StatementFault{Code::FillWithoutNumber};
    if (fill.instrument.empty()) return StatementFault{Code::FillWithoutInstrument};
    if (!isJournalTime(fill.time)) return StatementFault{Code::FillTimeUnread};
    if (!(fill.price > 0) || !std::isfinite(fill.price))
        return StatementFault{Code::FillPriceNotPositive};
    if (!(fill.quantity > 0) || !std::isfinite(fill.quantity))
        return StatementFault{Code::FillQuantityNotPositive};
    if (!std::isfinite(fill.fees) || fill.fees < 0) return StatementFault{Code::FillFeeUnread};
    return {};
}

struct Facts {
    std::optional<InstrumentFacts> facts;
    StatementFault cause;
};

Facts factsOf(const BrokerFill& fill, StatementSource source, const InstrumentLookup& lookup) {
    // MetaTrader symbols need no lookup: after upper-casing, any symbol containing USD is taken as
    // a Forex pair (eurusd gives EURUSD), and any other is refused.
    if (isMetaTrader(source)) {
        const std::string pair = upper(fill.instrument);
        if (pair.find("USD") == std::string::npos) return {std::nullopt, {Code::PairWithoutDollar}};
        return {forexFacts(pair), {}};
    }
    // With no lookup set, every instrument is unknown. A futures contract without a positive value
    // per point is refused, because its money could not be computed.
    if (auto facts = lookup ? lookup(fill.instrument) : std::nullopt) {
        if (facts->market == MarketTab::Futures && !(facts->valuePerPoint > 0))
            return {std::nullopt, {Code::NoStepPrice, {}, {}, fill.instrument}};
        return {facts, {}};
    }
    return {std::nullopt, {Code::UnknownInstrument, {}, {}, fill.instrument}};
}

PairedFill pairedFill(const BrokerFill& fill, StatementSource source, int file,
                      const InstrumentFacts& facts, const PairingSettings& settings,
                      std::string account) {
    PairedFill paired;
    paired.account = std::move(account);
    paired.tradeNumber = fill.tradeNumber;
    paired.side = fill.side;
    paired.instrument = facts.ticker.empty() ? upper(fill.instrument) : facts.ticker;
    paired.statementTime = fill.time;
    // The shift is the local offset minus the source's. With local 120 and Moscow 180, shiftedTime
    // gets −60 minutes.
    paired.time =
        shiftedTime(fill.time, settings.localOffsetMinutes - offsetOf(fill, source, settings));
    paired.price = fill.price;
    // Lots use the configured Forex lot for Forex and the instrument's lot size otherwise; 2 lots
    // of size 10 give 20 units. Quantities in units pass unchanged.
    const double lot = facts.market == MarketTab::Forex ? settings.forexLot : facts.lotSize;
    paired.units = fill.unit == QuantityUnit::Lots
                       ? static_cast<double>((Num(fill.quantity) * lot).value())
                       : fill.quantity;
    paired.fees = fill.fees;
    paired.swap = fill.swap;
    // The fee currency when the statement gives one, else the price currency.
    paired.currency = !fill.feeCurrency.empty() ? fill.feeCurrency : fill.priceCurrency;
    paired.facts = facts;
    paired.source = source;
    paired.line = fill.line;
    paired.file = file;
    return paired;
}

} // namespace

// Account, trade number and side, joined by '\x1f'. A buy and a sell with one number in one
// account make different keys.
std::string fillKey(const PairedFill& fill) {
    std::string key = fill.account;
    key += '\x1f';
    key += fill.tradeNumber;
    key += fill.side == FillSide::Buy ? "\x1f"
                                        "B"
                                      : "\x1f"
                                        "S";
    return key;
}

InstrumentFacts forexFacts(std::string_view pair) {
    const bool yen = upper(pair).find("JPY") != std::string::npos;
    // The third value is 0.01 for a pair containing JPY (USDJPY) and 0.0001 for any other.
    return {MarketTab::Forex, 1, yen ? 0.01 : 0.0001, 1, {}};
}

// Files are indexed by their place in reads. Each file's reader refusals are copied first, then
// its fills are checked, looked up and converted in file order. A fill whose key was seen earlier
// in this call, or that known reports, counts as repeated and is dropped; only the first is kept.
// Unknown instruments are listed once each, ignoring Latin case, and only for non-MetaTrader
// sources.
NormalizedFills normalizeFills(std::span<const StatementRead> reads, const InstrumentLookup& lookup,
                               const PairingSettings& settings,
                               const std::function<bool(const std::string& key)>& known) {
    NormalizedFills out;
    std::set<std::string> seen;
    std::set<std::string> unknown;
    for (std::size_t file = 0; file < reads.size(); ++file) {
        const StatementRead& read = reads[file];
        const int index = static_cast<int>(file);
        for (const StatementRefusal& r : read.refused)
            out.refused.emplace_back(index, r);
        for (const BrokerFill& fill : read.fills) {
            if (std::optional<StatementFault> cause = causeOf(fill)) {
                out.refused.emplace_back(index, StatementRefusal{fill.line, std::move(*cause)});
                continue;
            }
            const Facts facts = factsOf(fill, read.source, lookup);
            if (!facts.facts) {
                out.refused.emplace_back(index, StatementRefusal{fill.line, facts.cause});
                if (!isMetaTrader(read.source) && unknown.insert(upper(fill.instrument)).second)
                    out.unknownInstruments.push_back(fill.instrument);
                continue;
            }
            PairedFill paired = pairedFill(fill, read.source, index, *facts.facts, settings,
                                           fill.account.empty() ? read.account : fill.account);
            const std::string key = fillKey(paired);
            if (!seen.insert(key).second || (known && known(key))) {
                ++out.repeated;
                continue;
            }
            out.fills.push_back(std::move(paired));
        }
    }
    // The reader's refusals and the fills' own, each statement's in the order of its lines.
    std::ranges::stable_sort(out.refused, [](const auto& a, const auto& b) {
        // The sort is stable, so on an equal file and line a reader refusal stays before a fill's
        // refusal.
        return std::tie(a.first, a.second.line) < std::tie(b.first, b.second.line);
    });
    return out;
}

std::string pairingGroup(const PairedFill& fill) {
    // Upper-casing lets "sber" and "SBER" in one account pair together.
    return fill.account + '\x1f' + upper(fill.instrument);
}

namespace {

// The move in the trade's favour times the value per point. Long from 100 with an exit at 110 and
// value 1 gives +10 per unit; short gives −10.
Num movePerUnit(const PairedTrade& trade, Real exitPrice) {
    const Num move =
        trade.isLong() ? Num(exitPrice) - trade.entryPrice : Num(trade.entryPrice) - exitPrice;
    return move * trade.facts.valuePerPoint;
}

// The money of an exit before rounding, in the account's currency: a pair quoted in another
// currency than the dollar (USD/JPY) is turned into dollars at the exit's price.
Num grossOf(const PairedTrade& trade, const std::vector<PairedFill>& fills, const FillPart& exit) {
    const PairedFill& fill = fills[exit.fill];
    const Num quoted = movePerUnit(trade, fill.price) * exit.units;
    // EURUSD counts as quoted in dollars and passes 0; USDJPY does not and passes 1. Every
    // non-Forex market passes 0.
    const bool quotedInDollars =
        trade.market != MarketTab::Forex || trade.instrument.ends_with("USD");
    return atExitPrice(quoted, quotedInDollars ? 0 : 1, fill.price);
}

// Prices the trade's exits as the journal prices parts: each to the kopeck, the entry's costs
// shared by the exit's part of the position, and once the trade is closed the last exit takes
// the whole result less the exits before it, so the parts add up.
void price(PairedTrade& trade, const std::vector<PairedFill>& fills) {
    // The entry price is the unit-weighted average of the opening parts: 10 at 100 and 30 at 104
    // give 4120 / 40 = 103.
    Num entryCosts = 0, opened = 0, weighted = 0;
    for (const FillPart& part : trade.opening) {
        entryCosts = entryCosts + part.fees;
        opened = opened + part.units;
        weighted = weighted + Num(fills[part.fill].price) * part.units;
    }
    trade.units = static_cast<double>(opened.value());
    trade.entryPrice = static_cast<double>((weighted / opened).value());
    Num exact = 0, before = 0, closedUnits = 0, costs = entryCosts;
    trade.exitMoney.clear();
    for (const FillPart& exit : trade.exits) {
        // Each exit bears the entry costs in proportion to its units, plus its own fees. Closing
        // 10 of 40 units with entry costs 8 bears 2.
        const Num money =
            grossOf(trade, fills, exit) - entryCosts * exit.units / opened - exit.fees;
        exact = exact + money;
        closedUnits = closedUnits + exit.units;
        costs = costs + exit.fees;
        // before adds up the rounded exits ahead of the current one, so after the loop it holds
        // every exit but the last.
        if (!trade.exitMoney.empty()) before = before + trade.exitMoney.back();
        trade.exitMoney.push_back(static_cast<double>(roundDecimalTo2(money.value())));
    }
    trade.openUnits = static_cast<double>((opened - closedUnits).value());
    // Leftovers below kNoUnits count as closed.
    if (trade.openUnits < kNoUnits) trade.openUnits = 0;
    // Only a closed trade is corrected. Three exact thirds of 1.00 round to 0.33 each, so the last
    // becomes 1.00 − 0.66 = 0.34. An open trade keeps each exit's own rounding.
    if (!trade.exitMoney.empty() && !trade.isOpen())
        trade.exitMoney.back() = static_cast<double>(
            roundDecimalTo2((Num(roundDecimalTo2(exact.value())) - before).value()));
    Num sum = 0;
    for (const double m : trade.exitMoney)
        sum = sum + m;
    // money is the sum of the rounded exits; costs holds the entry fees and every exit's fees.
    trade.money = static_cast<double>(roundDecimalTo2(sum.value()));
    trade.costs = static_cast<double>(roundDecimalTo2(costs.value()));
}

PairedTrade openedBy(const PairedFill& fill, std::size_t index, double units, double fees,
                     bool byRest) {
    PairedTrade trade;
    trade.account = fill.account;
    trade.instrument = fill.instrument;
    trade.market = fill.facts.market;
    trade.side = fill.side == FillSide::Buy ? PositionSide::Long : PositionSide::Short;
    trade.currency = fill.currency;
    trade.facts = fill.facts;
    trade.opening.push_back({index, units, fees});
    trade.openUnits = units;
    trade.openedByRest = byRest;
    return trade;
}

// The fees of a fill split by quantity, to the kopeck: the part's share, and the rest takes what
// is left so that the two add up to the fill's fees.
double feesOfPart(const PairedFill& fill, double units) {
    // The swap is taken off the fees, so fees 3 with a swap credit of 1 give 2. A part covering
    // the whole fill, within kNoUnits, takes that net figure unrounded.
    const Num net = Num(fill.fees) - fill.swap;
    if (units >= fill.units - kNoUnits) return static_cast<double>(net.value());
    // Otherwise the share is rounded: net 3.00 over 3 units gives 1.00 for a part of 1.
    return static_cast<double>(roundDecimalTo2((net * units / fill.units).value()));
}

// Walks one group's fills in the given order, with at most one trade open at a time.
void pairGroup(const std::vector<PairedFill>& fills, const std::vector<std::size_t>& group,
               std::vector<PairedTrade>& trades) {
    std::optional<PairedTrade> current;
    const auto close = [&] {
        price(*current, fills);
        trades.push_back(std::move(*current));
        current.reset();
    };
    for (const std::size_t i : group) {
        const PairedFill& fill = fills[i];
        const bool buy = fill.side == FillSide::Buy;
        if (!current) {
            current = openedBy(fill, i, fill.units, feesOfPart(fill, fill.units), false);
            continue;
        }
        if (current->isLong() == buy) {
            current->opening.push_back({i, fill.units, feesOfPart(fill, fill.units)});
            current->openUnits =
                static_cast<double>((Num(current->openUnits) + fill.units).value());
            continue;
        }
        // An opposite fill closes at most the open units. Long 5 and a sell of 8 close 5, and the
        // trade is priced and stored. The remaining 3 open a short trade marked byRest.
        const double closing = std::min(fill.units, current->openUnits);
        const double closingFees = feesOfPart(fill, closing);
        current->exits.push_back({i, closing, closingFees});
        current->openUnits = static_cast<double>((Num(current->openUnits) - closing).value());
        if (current->openUnits > kNoUnits) continue;
        close();
        const double rest = static_cast<double>((Num(fill.units) - closing).value());
        if (rest > kNoUnits) {
            // The rest's fees are the fill's net fees less the closing share, so the two parts add
            // up to the fill's net.
            const double restFees =
                static_cast<double>((Num(fill.fees) - fill.swap - closingFees).value());
            current = openedBy(fill, i, rest, restFees, true);
        }
    }
    // A position still open at the end is priced and stored too, keeping its openUnits.
    if (current) close();
}

} // namespace

std::vector<PairedTrade> pairFills(const std::vector<PairedFill>& fills) {
    // Each account and instrument numbered once: the sort compares numbers, not their names.
    std::unordered_map<std::string, int> groups;
    struct Place {
        int group;
        std::size_t fill;
    };
    std::vector<Place> order;
    order.reserve(fills.size());
    for (std::size_t i = 0; i < fills.size(); ++i) {
        // Groups are numbered in order of first appearance, so the sort compares integers.
        const auto [at, fresh] =
            groups.try_emplace(pairingGroup(fills[i]), static_cast<int>(groups.size()));
        order.push_back({at->second, i});
    }
    std::ranges::stable_sort(order, [&](const Place& a, const Place& b) {
        if (a.group != b.group) return a.group < b.group;
        const PairedFill& x = fills[a.fill];
        const PairedFill& y = fills[b.fill];
        // Times are compared as text, which orders the "YYYY-MM-DD HH:MM:SS" form by time. Equal
        // times fall back to file, then line.
        if (const int time = x.time.compare(y.time); time != 0) return time < 0;
        if (x.file != y.file) return x.file < y.file;
        if (x.line != y.line) return x.line < y.line;
        // Trade numbers in figures order as numbers, 9 before 10.
        if (x.tradeNumber.size() != y.tradeNumber.size())
            return x.tradeNumber.size() < y.tradeNumber.size();
        return x.tradeNumber < y.tradeNumber;
    });
    std::vector<PairedTrade> trades;
    std::vector<std::size_t> group;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // Each run of one group number in the sorted order is passed to pairGroup whole.
        group.push_back(order[k].fill);
        if (k + 1 == order.size() || order[k + 1].group != order[k].group) {
            pairGroup(fills, group, trades);
            group.clear();
        }
    }
    // The trades in the order of their accounts and instruments, as before the numbering.
    std::ranges::stable_sort(trades, [](const PairedTrade& a, const PairedTrade& b) {
        if (a.account != b.account) return a.account < b.account;
        // Compares instruments ignoring Latin case, as the grouping does.
        return std::ranges::lexicographical_compare(a.instrument, b.instrument, [](char x, char y) {
            return upperLetter(x) < upperLetter(y);
        });
    });
    return trades;
}

} // namespace pelorix
