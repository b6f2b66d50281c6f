#include "journal/plan_recorder.h"

#include "base/app_error.h"
#include "journal/journal_tags.h"
#include "settings/csv.h"

namespace pelorix {

JournalEntry planEntry(const TradePlan& plan, std::string savedAt) {
    const SizedTrade& trade = plan.sized;
    const SizedPosition p = plan.taken();
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.market = trade.market;
    e.instrument = plan.inputs.instrument();
    e.side = trade.side;
    e.entry = trade.entry;
    e.stop = trade.stop;
    e.target = trade.target;
    e.targets = plan.targets;
    e.tags = tagsText(tagsOf(plan.tags));
    e.takenSize = p.size;
    if (trade.optimal) e.optimalSize = trade.optimal->size;
    e.currency = trade.currency;
    e.verdict = plan.verdict;
    e.valuePerPrice = p.valuePerPrice;
    e.entryCost = p.entryCost;
    e.exitCostFixed = p.exitCostFixed;
    e.exitCostPerPrice = p.exitCostPerPrice;
    e.quotedAt = trade.quotedAt;
    // The risk and the yield as the stored terms give them, so the outcome at the stop is −1R.
    e.riskMoney = lossAtStop(e);
    e.yieldMoney = resultAt(e, e.target).money;
    if (trade.capital != 0) {
        e.riskPercent = (Num(e.riskMoney) / trade.capital * 100).value();
        e.yieldPercent = (Num(e.yieldMoney) / trade.capital * 100).value();
    }
    return e;
}

double marginHeld(const TradePlan& plan, char sep) {
    if (plan.sized.market != MarketTab::Futures) return 0;
    const auto perContract = numberOrNone(plan.inputs.margin, sep);
    return perContract ? static_cast<double>(*perContract * plan.taken().size) : 0;
}

PlanRecorder::PlanRecorder(JournalStore& store, const Environment& env, const CurrentPlan& plan)
    : store_(store), env_(env), plan_(plan) {}

SavedPlan PlanRecorder::save() {
    const TradePlan* plan = plan_.current();
    if (!plan) throw Refusal(kNothingToSave);
    JournalEntry entry = planEntry(*plan, env_.clock.now());
    if (entry.riskMoney <= 0) throw Refusal(kNoRiskToSave);
    entry.margin = marginHeld(*plan, env_.decimalSeparator);
    if (knownTags_) entry.tags = tidiedTags(entry.tags, knownTags_());
    if (entry.tags.size() > kMaxCellBytes)
        throw Refusal("План не записан: теги длиннее " + std::to_string(kMaxCellBytes) +
                      " байт (около " + std::to_string(kMaxCellBytes / 2) + " русских букв).");
    if (limitCheck_) {
        const std::vector<LimitBreach> breaches = limitCheck_(*plan);
        std::string lossStops;
        for (const LimitBreach& b : breaches)
            if (b.lossStop) lossStops += (lossStops.empty() ? "" : "; ") + b.text;
        if (!lossStops.empty() && !env_.dialogs.confirm(lossStops + ". " + kSaveOverLossLimit))
            return {0, {}};
        entry.brokenLimits = breachesLine(breaches);
    }
    store_.add(entry); // a failure reaches the user as the error box, the journal unchanged
    saves_.notify();
    return {entry.id, kPlanSaved};
}

} // namespace pelorix
