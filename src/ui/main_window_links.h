#pragma once

#include "base/current_row.h"
#include "base/form.h"
#include "base/late_ref.h"
#include "exchange/exchange_fetch.h"
#include "exchange/instrument_store.h"
#include "storage/table_handle.h"
#include "volatility/daily_candles.h"

#include <functional>
#include <string>

namespace pelorix {

// What the main window uses of the other windows, handed in once by the start-up sequence.
struct MainWindowLinks {
    // The open commission row that every calculation reads; the general settings window
    // keeps it open and edits it in place.
    LateRef<const CurrentRow> commissionRow;
    // The instrument table the reference editor keeps open: its current row is the chosen
    // instrument of the quote lookup, the instrument list and the Forex sizing.
    LateRef<TableHandle> instruments;
    // The windows the menu shows.
    Form& aboutWindow;
    Form& forexWindow;
    Form& settingsWindow;
    Form& currencyWindow;
    Form& analysisWindow;
    Form& helpWindow;
    // The menu «Журнал»: saving the last successful calculation, the journal window, the
    // Forex instrument table in and out of CSV.
    struct JournalActions {
        // Each action that can succeed answers what to tell the trader of it (empty when
        // the user cancelled): the main window says it in its status line.
        std::function<std::string()> save;
        std::function<void()> showJournal;
        std::function<void()> showAccountRisk;
        std::function<std::string()> exportInstruments;
        std::function<std::string()> importInstruments;
    } journal;
    // The instruments fetched from the exchange, and the fetch itself: none in a run that
    // cannot reach the exchange (and neither where the window is tested without them).
    std::function<InstrumentStore*()> exchangeInstruments = {};
    std::function<ExchangeFetch*()> exchangeFetch = {};
    // The instrument's daily candles for the stop by ATR; none without the exchange.
    std::function<DailyCandles*()> dailyCandles = {};
    // The window of the ATR's settings.
    std::function<void()> showAtrSettings = {};
};

} // namespace pelorix
