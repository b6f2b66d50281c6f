/*
 * Measures trades one at a time, driven by the candle source's answers. next skips and counts
 * unmeasurable trades and asks for the next candles; answered records MAE and MFE and moves on.
 * finish ends the run at the end, on the first failure or on cancel.
 */
#include "journal/excursion_job.h"

#include "base/say.h"
#include "journal/trade_excursions.h"

namespace pelorix {

void ExcursionJob::start(std::vector<JournalEntry> trades, Progress progress, Done done,
                         HeldTimesById held) {
    // A second start during a run is dropped, so the current trades, report and done stay as they
    // are.
    if (running_) return;
    trades_ = std::move(trades);
    held_ = std::move(held);
    at_ = 0;
    report_ = {};
    report_.asked = trades_.size();
    progress_ = std::move(progress);
    done_ = std::move(done);
    running_ = true;
    next();
}

void ExcursionJob::cancel() {
    if (!running_) return;
    source_.cancel();
    report_.cancelled = true;
    finish();
}

const HeldTimes* ExcursionJob::heldOf(const JournalEntry& trade) const {
    const auto found = held_.find(trade.id);
    return found == held_.end() ? nullptr : &found->second;
}

void ExcursionJob::next() {
    while (running_ && at_ < trades_.size()) {
        if (progress_) progress_(at_, trades_.size());
        const JournalEntry& trade = trades_[at_];
        const ExcursionSkip skip = excursionSkip(trade);
        if (skip != ExcursionSkip::Measurable) {
            // Forex is counted apart from other unmeasurable trades so the report can name it
            // once.
            ++(skip == ExcursionSkip::Forex ? report_.forex : report_.notMeasurable);
            ++at_;
            continue;
        }
        // A source that answers within fetch (stored candles) is followed by this loop, not by
        // a call deeper for every trade.
        fetching_ = true;
        answeredWithin_ = false;
        source_.fetch(excursionAsk(trade, heldOf(trade)),
                      [this](CandleAnswer answer) { answered(answer); });
        fetching_ = false;
        // If the source will answer later, the loop returns and answered resumes through next. If
        // it answered already, at_ has moved on and the loop continues.
        if (!answeredWithin_) return;
    }
    if (running_) finish();
}

void ExcursionJob::answered(const CandleAnswer& answer) {
    if (!running_) return;
    if (!answer.failure.empty()) {
        report_.failure = std::string(answer.failure);
        // The first failure ends the run; trades already in measured stay in the report.
        return finish();
    }
    JournalEntry& measured = trades_[at_];
    if (const auto e = tradeExcursion(measured, answer.candles, heldOf(measured))) {
        measured.maeR = static_cast<double>(e->maeR);
        measured.mfeR = static_cast<double>(e->mfeR);
        // The trade is not looked at again: moved, not copied.
        report_.measured.push_back(std::move(measured));
    } else {
        ++report_.withoutCandles;
    }
    ++at_;
    // Inside fetch, only a flag is set; calling next here would nest one call per trade answered
    // at once.
    if (fetching_)
        answeredWithin_ = true;
    else
        next();
}

void ExcursionJob::finish() {
    running_ = false;
    trades_.clear();
    held_.clear();
    // done_ is moved out before the call, so a later cancel cannot call it twice, and done may
    // start a new run.
    if (Done done = std::move(done_)) done(report_);
}

std::string excursionReportText(const ExcursionJob::Report& r) {
    std::string text = r.cancelled ? say("Journal", "Измерение остановлено. ") : "";
    text += fill(say("Journal", "Худший и лучший ход измерены у сделок: %1 из %2"),
                 {std::to_string(r.measured.size()), std::to_string(r.asked)});
    if (r.withoutCandles)
        text += fill(say("Journal", "; без свечей биржи в дни сделки: %1"),
                     {std::to_string(r.withoutCandles)});
    if (r.notMeasurable)
        text += fill(say("Journal", "; не закрыты, без тикера или без стопа: %1"),
                     {std::to_string(r.notMeasurable)});
    text += ".";
    if (r.forex)
        text += fill(say("Journal", " У Forex нет свечей биржи: ячейки его сделок (%1) пусты."),
                     {std::to_string(r.forex)});
    if (!r.failure.empty()) text += " " + r.failure;
    return text;
}

} // namespace pelorix
