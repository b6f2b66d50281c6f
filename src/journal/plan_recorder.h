#pragma once

#include "base/seams.h"
#include "base/subscription.h"
#include "calc/sized_trade.h"
#include "journal/journal_store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The journal entry of a plan: the ticket and what the calculation sized, the requested
// position's point value and costs kept with it. `instrument` is what the ticket names (on any
// market), `verdict` the calculation's comment, `savedAt` "YYYY-MM-DD HH:MM:SS".
JournalEntry planEntry(const SizedTrade& trade, const std::string& instrument,
                       const std::string& verdict, std::string savedAt);

// The local time now as the journal keeps it.
std::string journalTimestampNow();

// Follows the calculations and saves the last successful one to the journal: the one action
// behind "Записать в журнал" wherever it is offered (the main menu, the trade analysis window).
class PlanRecorder {
public:
    // What the window showed beside the numbers when the calculation ended.
    struct Context {
        std::string instrument;
        std::string verdict;
    };
    using ContextReader = std::function<Context()>;
    using Clock = std::function<std::string()>;

    PlanRecorder(JournalStore& store, Dialogs& dialogs, ContextReader context,
                 Clock clock = journalTimestampNow);

    // Hears of every calculation: a refused or failed one leaves nothing to save.
    void heard(const std::optional<SizedTrade>& sized);
    bool canSave() const { return plan_.has_value(); }
    // The time the next saves are stamped with, for a script whose output is compared.
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // The time now by that clock.
    std::string now() const { return clock_(); }
    // The several targets the plan goes with, as the trade analysis window has them when the
    // plan is saved (typed after the calculation); none read, the calculation's one target.
    void setTargetsReader(std::function<std::vector<TargetLeg>()> targets) {
        targets_ = std::move(targets);
    }
    // Each listener hears of every plan saved, for as long as its subscription lasts.
    Subscription subscribeSaves(std::function<void()> listener) {
        return saves_.subscribe(std::move(listener));
    }
    // Saves the plan and says so; without a plan, or when the save fails, the user is told and
    // the journal stays as it was. Returns the saved entry's id.
    std::int64_t save();

private:
    JournalStore& store_;
    Dialogs& dialogs_;
    ContextReader context_;
    Clock clock_;
    std::function<std::vector<TargetLeg>()> targets_;
    std::optional<JournalEntry> plan_;
    Listeners<> saves_;
};

inline constexpr const char* kNothingToSave = "Нечего записывать: сначала рассчитайте сделку.";
inline constexpr const char* kPlanSaved = "План сделки записан в журнал.";

} // namespace pelorix
