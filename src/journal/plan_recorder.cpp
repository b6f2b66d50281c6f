#include "journal/plan_recorder.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "formats/csv.h"
#include "journal/journal_fields.h"
#include "journal/journal_tags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace pelorix {

namespace {

// The figure as the journal keeps it; one past a double's range is infinite, for the recorder to
// refuse, never a figure the conversion made up.
double kept(Real value) {
    return std::fabs(value) <= std::numeric_limits<double>::max()
               ? static_cast<double>(value)
               : std::numeric_limits<double>::infinity();
}

} // namespace

JournalEntry planEntry(const TradePlan& plan, std::string savedAt) {
    const SizedTrade& trade = plan.sized;
    const SizedPosition p = plan.taken();
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.market = trade.market;
    e.instrument = plan.inputs.instrument();
    e.side = trade.side;
    e.entry = kept(trade.entry);
    e.stop = kept(trade.stop);
    e.target = kept(trade.target);
    e.targets = plan.targets;
    e.tags = tagsText(tagsOf(plan.tags));
    e.takenSize = kept(p.size);
    if (trade.optimal) e.optimalSize = kept(trade.optimal->size);
    e.currency = trade.currency;
    e.verdict = verdictCode(plan.verdict);
    e.valuePerPrice = kept(p.valuePerPrice);
    e.entryCost = kept(p.entryCost);
    e.exitCostFixed = kept(p.exitCostFixed);
    e.exitCostPerPrice = kept(p.exitCostPerPrice);
    e.quotedAt = kept(trade.quotedAt);
    // A stock's position is taken in steps of its lot when the ticket knew one.
    if (trade.market == MarketTab::Stocks && trade.sizeStep > 1) e.lot = trade.sizeStep;
    // The risk and the yield as the stored terms give them, so the outcome at the stop is −1R.
    const bool finiteTerms =
        std::ranges::all_of(std::array{e.entry, e.stop, e.target, e.valuePerPrice, e.entryCost,
                                       e.exitCostFixed, e.exitCostPerPrice, e.quotedAt},
                            [](double v) { return std::isfinite(v); });
    e.riskMoney = finiteTerms ? kept(lossAtStop(e)) : std::numeric_limits<double>::infinity();
    e.yieldMoney = finiteTerms ? kept(resultAt(e, e.target).money) : e.riskMoney;
    if (trade.capital != 0 && std::isfinite(e.riskMoney) && std::isfinite(e.yieldMoney)) {
        e.riskPercent = (Num(e.riskMoney) / trade.capital * 100).value();
        e.yieldPercent = (Num(e.yieldMoney) / trade.capital * 100).value();
    }
    return e;
}

namespace {

// A figure the journal could not show or count (a size or a price typed a thousand times too
// large makes money past any account) is refused before it is written: no infinity reaches the
// file, its sums or a window.
void refuseFiguresPastTheJournal(const JournalEntry& e, char sep) {
    const auto refuse = [sep](std::string_view header, Real value) {
        const std::string figure = std::isfinite(value) ? " " + formatNumber(value, sep) : "";
        throw Refusal(fill(say("Journal", "План не записан: «%1»%2 больше, чем журнал может учесть "
                                          "(до %3). Проверьте цены, объём и капитал."),
                           {say("Journal", std::string(header).c_str()), figure,
                            formatNumber(kLargestJournalNumber, sep)}));
    };
    for (const JournalField& f : journalFields()) {
        if (f.number && !(std::fabs(e.*f.number) < kLargestJournalNumber))
            refuse(f.header, e.*f.number);
        if (f.optional && e.*f.optional && !(std::fabs(*(e.*f.optional)) < kLargestJournalNumber))
            refuse(f.header, *(e.*f.optional));
        if (f.kind == FieldKind::Targets)
            for (const TargetLeg& leg : e.targets)
                if (!(leg.price < kLargestJournalNumber)) refuse(f.header, leg.price);
    }
}

} // namespace

double marginHeld(const TradePlan& plan, char sep) {
    if (plan.sized.market != MarketTab::Futures) return 0;
    const auto perContract = numberOrNone(plan.inputs.margin, sep);
    return perContract ? static_cast<double>(*perContract * plan.taken().size) : 0;
}

PlanRecorder::PlanRecorder(JournalStore& store, const Environment& env, const CurrentPlan& plan)
    : store_(store), env_(env), plan_(plan) {}

SavedPlan PlanRecorder::save() {
    const TradePlan* plan = plan_.current();
    if (!plan) throw Refusal(say("Journal", kNothingToSave));
    JournalEntry entry = planEntry(*plan, env_.clock.now());
    if (entry.riskMoney <= 0) throw Refusal(say("Journal", kNoRiskToSave));
    refuseFiguresPastTheJournal(entry, env_.decimalSeparator);
    entry.margin = marginHeld(*plan, env_.decimalSeparator);
    if (knownTags_) entry.tags = tidiedTags(entry.tags, knownTags_());
    if (entry.tags.size() > kMaxCellBytes)
        throw Refusal(
            fill(say("Journal", "План не записан: теги длиннее %1 байт (около %2 русских букв)."),
                 {std::to_string(kMaxCellBytes), std::to_string(kMaxCellBytes / 2)}));
    if (limitCheck_) {
        const std::vector<LimitBreach> breaches = limitCheck_(*plan);
        std::string lossStops;
        for (const LimitBreach& b : breaches)
            if (b.lossStop())
                lossStops += (lossStops.empty() ? "" : "; ") + breachText(b, env_.decimalSeparator);
        if (!lossStops.empty() &&
            !env_.dialogs.confirm(lossStops + ". " + say("Journal", kSaveOverLossLimit)))
            return {0, {}};
        entry.brokenLimits = breachesCode(breaches);
    }
    store_.add(entry); // a failure reaches the user as the error box, the journal unchanged
    saves_.notify();
    return {entry.id, kPlanSaved};
}

} // namespace pelorix
