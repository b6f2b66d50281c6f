/*
 * Joins trades paired from broker fills to the journal's plans and turns each trade into a journal
 * entry. It then sums how the joined trades kept their plans. PlanIndex gathers, in one pass, the
 * entries still free to be joined, keyed by upper-cased instrument and side. planOf picks one of
 * them for a trade, and entryOfTrade builds the entry from that plan or anew, filling exits,
 * result, slippage and R. planKeepingOf averages the entries marked as joined, and
 * planKeepingWords puts that summary into words.
 */
#include "statements/plan_match.h"

#include "base/numbers.h"
#include "base/say.h"
#include "calc/quote_money.h"
#include "journal/journal_fields.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

namespace {

// The instrument in capitals and the side: a plan typed "sber" is the trade's SBER.
std::string planKey(std::string_view instrument, PositionSide side) {
    std::string key(instrument);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The separator byte keeps the side apart from the instrument text; "sber" long gives
    // "SBER\x1fL".
    return key + (side == PositionSide::Long ? "\x1fL" : "\x1fS");
}

// The price's move against the trade (worse for it positive) in money per unit, in the
// account's currency.
Num againstTrade(const PairedTrade& trade, Real planned, Real filled) {
    // A long planned at 100 and filled at 100.5 gives +0.5, worse for it. The same prices for a
    // short give -0.5.
    return trade.isLong() ? Num(filled) - planned : Num(planned) - filled;
}

std::optional<double> inSteps(const PairedTrade& trade, Num move) {
    // With no positive price step, there are no steps to count.
    if (!(trade.facts.priceStep > 0)) return std::nullopt;
    // A move is whole steps; dividing in binary leaves traces, so round to a hundredth.
    return static_cast<double>(roundDecimalTo2((move / trade.facts.priceStep).value()));
}

bool quotedInDollars(const PairedTrade& trade) {
    // True for every market but forex, and for forex pairs whose name ends in USD.
    return trade.market != MarketTab::Forex || trade.instrument.ends_with("USD");
}

// The plan's 1R for the size the fills took: its terms scaled by filled ÷ planned.
std::optional<Real> riskOfFilled(const JournalEntry& plan, double filled) {
    // A plan without a positive taken size has no 1R.
    if (!(plan.takenSize > 0)) return std::nullopt;
    JournalEntry scaled = plan;
    // A plan for 10 lots filled with 5 gives a ratio of 0.5. The per-price value and the costs are
    // halved, so lossAtStop measures the risk of the 5 actually taken.
    const Num ratio = Num(filled) / plan.takenSize;
    scaled.valuePerPrice = static_cast<double>((ratio * plan.valuePerPrice).value());
    scaled.entryCost = static_cast<double>((ratio * plan.entryCost).value());
    scaled.exitCostFixed = static_cast<double>((ratio * plan.exitCostFixed).value());
    scaled.exitCostPerPrice = static_cast<double>((ratio * plan.exitCostPerPrice).value());
    const Real risk = lossAtStop(scaled);
    // A zero or negative risk gives no R, which keeps the division in entryOfTrade away from zero.
    if (!(risk > 0)) return std::nullopt;
    return risk;
}

void putExits(JournalEntry& e, const PairedTrade& trade, const std::vector<PairedFill>& fills) {
    e.exits.clear();
    Num weighted = 0, out = 0;
    for (const FillPart& exit : trade.exits) {
        const PairedFill& fill = fills[exit.fill];
        // Each exit's share is a percentage of the trade's units: exits of 3 and 7 from 10 units
        // give 30 and 70.
        const Real share = (Num(exit.units) * 100 / trade.units).value();
        e.exits.emplace_back(fill.price, static_cast<double>(share), fill.time.substr(0, 10),
                             "сделка " + fill.tradeNumber);
        weighted = weighted + Num(fill.price) * exit.units;
        out = out + exit.units;
    }
    e.state = trade.isOpen() ? EntryState::Open : EntryState::Closed;
    // Earlier results are cleared first, so an entry whose trade is open again keeps no stale
    // price, date or result.
    e.exitPrice.reset();
    e.exitDate.clear();
    e.resultMoney.reset();
    e.resultR.reset();
    if (trade.isOpen()) return;
    // This is the exits' weighted average: 3 at 110 and 7 at 120 give (330 + 840) / 10 = 117. A
    // closed trade is expected to have at least one exit.
    e.exitPrice = static_cast<double>((weighted / out).value());
    e.exitDate = e.exits.back().day;
    e.resultMoney = trade.money;
    // One exit that closes the whole trade is its exit price and date alone.
    if (e.exits.size() == 1) e.exits.clear();
}

void keptPlan(JournalEntry& e, const PairedTrade& trade, const std::vector<PairedFill>& fills) {
    // e already holds the plan's terms, so e.entry is the planned entry price.
    const Num slip = againstTrade(trade, e.entry, trade.entryPrice);
    e.entrySlipSteps = inSteps(trade, slip);
    // The slip in money is the price move times the value per point times the units filled.
    const Num slipMoney = slip * trade.facts.valuePerPoint * trade.units;
    e.entrySlipMoney = static_cast<double>(roundDecimalTo2(
        atExitPrice(slipMoney, quotedInDollars(trade) ? 0 : 1, trade.entryPrice).value()));
    e.stopSlipSteps.reset();
    for (const FillPart& exit : trade.exits) {
        // Beyond the stop positive: how far the exit is past it, against the trade.
        const Num beyond = -againstTrade(trade, e.stop, fills[exit.fill].price);
        const auto steps = inSteps(trade, beyond);
        // Only exits at or past the stop count, and the largest overshoot in steps is kept. With
        // none of them, the stop slip stays empty.
        if (steps && *steps >= 0 && (!e.stopSlipSteps || *steps > *e.stopSlipSteps))
            e.stopSlipSteps = steps;
    }
}

} // namespace

PlanIndex::PlanIndex(const std::vector<JournalEntry>& journal) : journal_(journal) {
    for (std::size_t i = 0; i < journal.size(); ++i) {
        const JournalEntry& e = journal[i];
        if (e.state != EntryState::Plan && e.state != EntryState::Open) continue;
        if (!e.byFills.empty() || !e.exits.empty() || e.exitPrice) continue;
        open_[planKey(e.instrument, e.side)].push_back(i);
    }
}

std::optional<std::size_t> PlanIndex::planOf(const PairedTrade& trade,
                                             const std::vector<PairedFill>& fills,
                                             const std::set<std::int64_t>& taken) const {
    const auto candidates = open_.find(planKey(trade.instrument, trade.side));
    if (candidates == open_.end()) return std::nullopt;
    // savedAt and fill times are compared as text, so both must share one sortable format.
    const std::string& firstFill = fills[trade.opening.front().fill].time;
    std::optional<std::size_t> nearest;
    for (const std::size_t i : candidates->second) {
        const JournalEntry& e = journal_[i];
        // A plan saved at or after the trade's first fill cannot be its plan. A plan already in
        // `taken` is passed over, so one plan joins one trade.
        if (taken.contains(e.id) || !(e.savedAt < firstFill)) continue;
        // The latest saved plan wins; on equal times the one met first is kept.
        if (!nearest || journal_[*nearest].savedAt < e.savedAt) nearest = i;
    }
    return nearest;
}

JournalEntry entryOfTrade(const PairedTrade& trade, const std::vector<PairedFill>& fills,
                          const JournalEntry* plan) {
    JournalEntry e;
    if (plan) {
        e = *plan;
        // The plan's own terms stay as the trader saved them; only the fills' facts below are laid
        // over them.
        e.byFills = kJoinedPlan;
    } else {
        // An entry without a plan is dated by its first fill.
        e.savedAt = fills[trade.opening.front().fill].time;
        e.market = trade.market;
        e.instrument = trade.instrument;
        e.side = trade.side;
        e.entry = trade.entryPrice;
        e.takenSize = trade.units;
        e.currency = trade.currency;
        // For example, 10 units at 1 per point give a value per price of 10.
        e.valuePerPrice =
            static_cast<double>((Num(trade.units) * trade.facts.valuePerPoint).value());
        e.note = kWithoutPlanWord;
        e.byFills = kWithoutPlan;
    }
    e.account = trade.account;
    e.filledEntry = trade.entryPrice;
    e.filledSize = trade.units;
    e.fillCosts = trade.costs;
    putExits(e, trade, fills);
    if (plan) {
        keptPlan(e, trade, fills);
        // R exists only for a closed trade joined to a plan with a usable risk: a result of 150
        // against a risk of 100 gives 1.5.
        if (e.resultMoney)
            if (const auto risk = riskOfFilled(*plan, trade.units))
                e.resultR = static_cast<double>((Num(*e.resultMoney) / *risk).value());
    }
    return e;
}

PlanKeeping planKeepingOf(const std::vector<const JournalEntry*>& shown) {
    PlanKeeping k;
    Num slip = 0, size = 0;
    std::size_t slipped = 0, sized = 0;
    for (const JournalEntry* e : shown) {
        // Only entries joined to a plan by fills count.
        if (e->byFills != kJoinedPlan) continue;
        ++k.trades;
        if (e->entrySlipSteps) {
            slip = slip + *e->entrySlipSteps;
            ++slipped;
        }
        if (e->filledSize && e->takenSize > 0) {
            // A plan for 100 filled with 95 adds 95 to the sum.
            size = size + Num(*e->filledSize) / e->takenSize * 100;
            ++sized;
        }
        if (e->state != EntryState::Closed) continue;
        ++k.closed;
        // A closed trade with no exit past its stop, or one no more than kStopKeptWithinSteps
        // beyond it, counts as kept.
        if (!e->stopSlipSteps || *e->stopSlipSteps <= kStopKeptWithinSteps) ++k.stopKept;
    }
    // Each average is taken only over the entries that had that figure.
    if (slipped) k.averageEntrySlipSteps = (slip / static_cast<Real>(slipped)).value();
    if (sized) k.averageSizePercent = (size / static_cast<Real>(sized)).value();
    return k;
}

namespace {

// «шаг», «шага», «шагов» after a count; a fraction takes «шага».
std::string steps(Real count) {
    if (count != std::floor(count)) return say("Statements", "шага");
    // 1 and 21 give «шаг», 3 gives «шага», while 11 to 14 give «шагов» through the last two
    // digits.
    const auto n = static_cast<long long>(count) % 100;
    if (n % 10 == 1 && n != 11) return say("Statements", "шаг");
    if (n % 10 >= 2 && n % 10 <= 4 && (n < 12 || n > 14)) return say("Statements", "шага");
    return say("Statements", "шагов");
}

std::string oneDecimal(Real value, char sep) {
    // 1.26 becomes 1.3 before formatting with the locale's separator.
    return formatNumber(std::round(value * 10) / 10, sep);
}

} // namespace

std::string planKeepingWords(const PlanKeeping& k, char sep) {
    if (k.trades == 0) return {};
    std::string words;
    if (k.averageEntrySlipSteps) {
        // Rounding first lets an average of 0.04 read as an entry by the plan.
        const Real slip = std::round(*k.averageEntrySlipSteps * 10) / 10;
        if (slip == 0)
            words = say("Statements", "вход по плану");
        else
            words = fill(slip > 0 ? say("Statements", "вход хуже плана в среднем на %1 %2")
                                  : say("Statements", "вход лучше плана в среднем на %1 %2"),
                         {oneDecimal(std::fabs(slip), sep), steps(std::fabs(slip))});
    }
    if (k.averageSizePercent)
        words += (words.empty() ? "" : "; ") + fill(say("Statements", "объём %1 % плана"),
                                                    {oneDecimal(*k.averageSizePercent, sep)});
    if (k.closed > 0)
        words += (words.empty() ? "" : "; ") +
                 fill(say("Statements", "стоп соблюдён в %1 из %2"),
                      {std::to_string(k.stopKept), std::to_string(k.closed)});
    return words;
}

} // namespace pelorix
