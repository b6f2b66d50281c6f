#pragma once

#include "base/subscription.h"
#include "calc/trade_plan.h"

#include <optional>
#include <vector>

namespace pelorix {

// What changed in the plan: a calculation ran (a new plan, or one refused or failed), or the
// trader changed the plan he has (the size taken, the targets, the tags).
enum class PlanChange { Calculated, Edited };

// The plan of the last calculation that ran to its end: the one value the analysis shows, the
// account's limits are checked on and the journal saves. A refused or failed calculation leaves
// it in place but no longer current, so the analysis can still show it, marked, while nothing is
// saved from it. Every change is told to every listener, whichever window made it, so that no
// window shows a plan the others have moved past.
class CurrentPlan {
public:
    // What the last calculation made: its plan, or none when it was refused or failed.
    void calculated(const std::optional<TradePlan>& plan) {
        if (plan) plan_ = plan;
        current_ = plan.has_value();
        changes_.notify(PlanChange::Calculated);
    }
    // The last plan made, current or not; none before the first calculation.
    const std::optional<TradePlan>& last() const { return plan_; }
    // The plan of the last calculation; none when that one was refused or failed.
    const TradePlan* current() const { return current_ ? &*plan_ : nullptr; }
    // The trader's several targets for the plan (typed in the analysis after the calculation).
    void setTargets(std::vector<TargetLeg> legs) {
        if (plan_ && !sameLegs(plan_->targets, legs))
            edit([&] { plan_->targets = std::move(legs); });
    }
    // The trader's tags for the plan, typed in the analysis.
    void setTags(std::string tags) {
        if (plan_ && plan_->tags != tags) edit([&] { plan_->tags = std::move(tags); });
    }
    // The size the trader takes, typed in the analysis after the calculation.
    void setTakenSize(Real size) {
        if (plan_ && plan_->takenSize != size) edit([&] { plan_->takenSize = size; });
    }
    // Each listener hears of every calculation and every change of the plan, for as long as its
    // subscription lasts.
    Subscription subscribe(std::function<void(PlanChange)> listener) {
        return changes_.subscribe(std::move(listener));
    }

private:
    template <class Change> void edit(Change change) {
        change();
        changes_.notify(PlanChange::Edited);
    }
    static bool sameLegs(const std::vector<TargetLeg>& a, const std::vector<TargetLeg>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].price != b[i].price || a[i].sharePercent != b[i].sharePercent) return false;
        return true;
    }

    std::optional<TradePlan> plan_;
    bool current_ = false;
    Listeners<PlanChange> changes_;
};

} // namespace pelorix
