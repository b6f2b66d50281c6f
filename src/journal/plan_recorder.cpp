#include "journal/plan_recorder.h"

#include "base/app_error.h"

#include <ctime>

namespace pelorix {

JournalEntry planEntry(const SizedTrade& trade, const std::string& instrument,
                       const std::string& verdict, std::string savedAt) {
    const SizedPosition& p = trade.requested;
    JournalEntry e;
    e.savedAt = std::move(savedAt);
    e.market = trade.market;
    e.instrument = instrument;
    e.side = trade.side;
    e.entry = trade.entry;
    e.stop = trade.stop;
    e.target = trade.target;
    e.requestedSize = p.size;
    if (trade.optimal) e.optimalSize = trade.optimal->size;
    e.riskMoney = p.riskMoney;
    e.yieldMoney = p.yieldMoney;
    if (trade.capital != 0) {
        e.riskPercent = (Num(p.riskMoney) / trade.capital * 100).value();
        e.yieldPercent = (Num(p.yieldMoney) / trade.capital * 100).value();
    }
    e.currency = trade.currency;
    e.verdict = verdict;
    e.valuePerPrice = p.valuePerPrice;
    e.entryCost = p.entryCost;
    e.exitCostFixed = p.exitCostFixed;
    e.exitCostPerPrice = p.exitCostPerPrice;
    return e;
}

std::string journalTimestampNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

PlanRecorder::PlanRecorder(JournalStore& store, Dialogs& dialogs, ContextReader context,
                           Clock clock)
    : store_(store), dialogs_(dialogs), context_(std::move(context)), clock_(std::move(clock)) {}

void PlanRecorder::heard(const std::optional<SizedTrade>& sized) {
    plan_.reset();
    if (!sized) return;
    // The window's comment and instrument are read now, as the calculation left them.
    const Context c = context_();
    plan_ = planEntry(*sized, c.instrument, c.verdict, "");
}

std::int64_t PlanRecorder::save() {
    if (!plan_) throw Refusal(kNothingToSave);
    JournalEntry entry = *plan_;
    entry.savedAt = clock_();
    if (targets_) entry.targets = targets_();
    store_.add(entry); // a failure reaches the user as the error box, the journal unchanged
    dialogs_.information(kPlanSaved);
    saves_.notify();
    return entry.id;
}

} // namespace pelorix
