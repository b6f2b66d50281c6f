#pragma once

#include "journal/journal_entry.h"
#include "journal/trade_excursions.h"
#include "volatility/candle_source.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelorix {

// Measures the excursions of some closed trades, one after another, from the candles a source
// gives: each trade's candles asked for (excursionAsk), its MAE and MFE worked out, the trades
// that cannot be measured counted by why. The first failure of the source ends the run with
// what was measured before it. Nothing is written here: the caller stores `measured`.
class ExcursionJob {
public:
    struct Report {
        std::vector<JournalEntry> measured; // with maeR and mfeR filled in
        std::size_t asked = 0;              // the trades given
        std::size_t forex = 0;              // Forex trades: the exchange has no candles for them
        std::size_t withoutCandles = 0;     // measurable, but no candle in their days
        std::size_t notMeasurable = 0;      // not closed, no ticker, no stop, no days
        std::string failure;                // why the run ended early; empty when it did not
        bool cancelled = false;
    };
    using Progress = std::function<void(std::size_t done, std::size_t of)>;
    using Done = std::function<void(const Report&)>;

    explicit ExcursionJob(CandleSource& source) : source_(source) {}

    // Starts measuring `trades`; `done` is called once at the end. Ignored while a run goes on.
    // A trade with times in `held` (one made from the broker's fills) is measured between them.
    void start(std::vector<JournalEntry> trades, Progress progress, Done done,
               HeldTimesById held = {});
    void cancel();
    bool running() const { return running_; }

private:
    void next();
    void answered(const CandleAnswer& answer);
    void finish();

    CandleSource& source_;
    const HeldTimes* heldOf(const JournalEntry& trade) const;

    std::vector<JournalEntry> trades_;
    HeldTimesById held_;
    std::size_t at_ = 0;
    Report report_;
    Progress progress_;
    Done done_;
    bool running_ = false;
    bool fetching_ = false;       // inside the source's fetch
    bool answeredWithin_ = false; // and the source answered there
};

// What a run did, in one line for the status line or the runner: how many trades were
// measured, the Forex ones said once, the failure that ended it.
std::string excursionReportText(const ExcursionJob::Report& report);

} // namespace pelorix
