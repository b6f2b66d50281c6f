#pragma once

#include "base/say.h"
#include "base/seams.h"
#include "base/subscription.h"
#include "calc/current_plan.h"
#include "calc/limit_breach.h"
#include "journal/journal_store.h"

#include <string>
#include <vector>

namespace pelorix {

// The journal entry of a plan: the ticket and what the calculation sized, the position taken
// with its point value and costs, the trader's targets and the verdict;
// `savedAt` "YYYY-MM-DD HH:MM:SS".
JournalEntry planEntry(const TradePlan& plan, std::string savedAt);
// The futures margin (ГО) the plan's requested contracts hold; 0 on other markets or for a
// margin that is no number.
double marginHeld(const TradePlan& plan, char sep);

// A plan saved: its entry's id and the sentence that tells the trader so.
struct SavedPlan {
    std::int64_t id;
    std::string report;
};

// Saves the current plan to the journal: the one action behind "Записать в журнал" wherever it
// is offered (the main menu, the trade analysis window).
class PlanRecorder {
public:
    PlanRecorder(JournalStore& store, const Environment& env, const CurrentPlan& plan);

    // Each listener hears of every plan saved, for as long as its subscription lasts.
    Subscription subscribeSaves(std::function<void()> listener) {
        return saves_.subscribe(std::move(listener));
    }
    // Saves the plan stamped with the program's clock; without a current plan, or when the save
    // fails, the user is told and the journal stays as it was. The window the user saved from
    // tells him of the success, in its status line.
    // When the day's or the week's loss limit is reached the trader is asked first (a "no"
    // saves nothing and reports nothing); a plan saved over any limit keeps which in its entry.
    SavedPlan save();

    // The limits of the account the plan would break once entered.
    using LimitCheck = std::function<std::vector<LimitBreach>(const TradePlan&)>;
    void setLimitCheck(LimitCheck check) { limitCheck_ = std::move(check); }
    // The tags the journal knows: a tag typed in another case is saved as the journal writes it.
    using KnownTags = std::function<const std::vector<std::string>&()>;
    void setKnownTags(KnownTags known) { knownTags_ = std::move(known); }

private:
    JournalStore& store_;
    const Environment& env_;
    const CurrentPlan& plan_;
    Listeners<> saves_;
    LimitCheck limitCheck_;
    KnownTags knownTags_;
};

inline constexpr const char* kNothingToSave =
    SAY_NOOP("Journal", "Нечего записывать: сначала рассчитайте сделку.");
inline constexpr const char* kNoRiskToSave =
    SAY_NOOP("Journal", "План не записан: позиция не теряет денег на стопе — укажите размер «Беру "
                        "позицию» больше 0.");
inline constexpr const char* kPlanSaved = SAY_NOOP("Journal", "План сделки записан в журнал.");
inline constexpr const char* kSaveOverLossLimit =
    SAY_NOOP("Journal", "Всё равно записать план в журнал?");

} // namespace pelorix
