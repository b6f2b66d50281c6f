// The journal window's measuring of its closed trades' excursions from the exchange's candles.
#include "base/app_error.h"

#include "base/say.h"
#include "journal/trade_excursions.h"
#include "journal_window/journal_window.h"
#include "statements/held_times.h"

namespace pelorix {

void JournalWindow::measureWith(CandleSource* source) {
    excursionJob_ = source ? std::make_unique<ExcursionJob>(*source) : nullptr;
}

std::string JournalWindow::measureClick(bool allShown) {
    if (!excursionJob_)
        throw Refusal(say("Journal", "В этом запуске программы нет связи с биржей."));
    if (excursionJob_->running()) {
        excursionJob_->cancel(); // its report is in the status line
        return statusLine.text();
    }
    std::vector<JournalEntry> trades;
    if (allShown) {
        for (const JournalEntry* e : table_.shown())
            if (e->state == EntryState::Closed) trades.push_back(*e);
        if (trades.empty()) throw Refusal(say("Journal", "Среди показанных сделок нет закрытых."));
    } else {
        const JournalEntry* chosen = table_.current();
        if (!chosen) throw Refusal(say("Journal", "Выберите сделку в таблице журнала."));
        if (chosen->state != EntryState::Closed)
            throw Refusal(say("Journal", "Худший и лучший ход считаются у закрытой сделки."));
        if (chosen->market == MarketTab::Forex)
            throw Refusal(say("Journal", "У Forex нет свечей биржи: ход сделки не измерить."));
        trades.push_back(*chosen);
    }
    // Trades made from the broker's fills are measured between their fills' times.
    HeldTimesById held = heldTimes(store_.fills(), trades, store_.serverOffsets());
    // The candles come through the network link from the event loop: the window stays free
    // while they come, and each trade's figures take a moment of it.
    excursionJob_->start(
        std::move(trades),
        [this](std::size_t done, std::size_t of) {
            statusLine.setText(
                fill(say("Journal", "Свечи биржи: сделка %1 из %2… (нажмите ещё раз, "
                                    "чтобы остановить)"),
                     {std::to_string(done + 1), std::to_string(of)}));
        },
        [this](const ExcursionJob::Report& report) { measured(report); }, std::move(held));
    return statusLine.text(); // the progress, or the report of a run that ended at once
}

void JournalWindow::measured(const ExcursionJob::Report& report) {
    std::string text = excursionReportText(report);
    try {
        if (!report.measured.empty()) store_.setExcursions(report.measured);
        reload();
    } catch (const AppError& e) {
        text = e.message();
    }
    statusLine.setText(text);
}

} // namespace pelorix
