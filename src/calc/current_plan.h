#pragma once

#include "base/subscription.h"
#include "calc/trade_plan.h"

#include <optional>
#include <vector>

namespace pelorix {

// The plan of the last calculation that ran to its end: the one value the analysis shows and
// the journal saves. A refused or failed calculation leaves it in place but no longer current,
// so the analysis can still show it, marked, while nothing is saved from it.
class CurrentPlan {
public:
    // What the last calculation made: its plan, or none when it was refused or failed.
    void calculated(const std::optional<TradePlan>& plan) {
        if (plan) plan_ = plan;
        current_ = plan.has_value();
        changes_.notify();
    }
    // The last plan made, current or not; none before the first calculation.
    const std::optional<TradePlan>& last() const { return plan_; }
    // The plan of the last calculation; none when that one was refused or failed.
    const TradePlan* current() const { return current_ ? &*plan_ : nullptr; }
    // The trader's several targets for the plan (typed in the analysis after the calculation).
    void setTargets(std::vector<TargetLeg> legs) {
        if (plan_) plan_->targets = std::move(legs);
    }
    // The trader's tags for the plan, typed in the analysis.
    void setTags(std::string tags) {
        if (plan_) plan_->tags = std::move(tags);
    }
    // The size the trader takes, typed in the analysis after the calculation.
    void setTakenSize(Real size) {
        if (plan_) plan_->takenSize = size;
    }
    // Each listener hears of every calculation, for as long as its subscription lasts.
    Subscription subscribe(std::function<void()> listener) {
        return changes_.subscribe(std::move(listener));
    }

private:
    std::optional<TradePlan> plan_;
    bool current_ = false;
    Listeners<> changes_;
};

} // namespace pelorix
