#pragma once

#include "account/account_risk_window.h"
#include "analysis/trade_analysis_window.h"
#include "base/handler_boundary.h"
#include "base/seams.h"
#include "forex/tform3.h"
#include "import/import_preview.h"
#include "journal/closed_results.h"
#include "journal/journal_store.h"
#include "journal/plan_recorder.h"
#include "journal/tag_field.h"
#include "journal_window/journal_window.h"
#include "presets/presets_window.h"
#include "settings/tform4.h"
#include "settings/tform5.h"
#include "statements/column_mapping_window.h"
#include "storage/database_check.h"
#include "ui/help_window.h"
#include "ui/tform1.h"
#include "ui/tform2.h"
#include "volatility/atr_settings_window.h"
#include "volatility/candle_source.h"

#include <array>
#include <memory>
#include <vector>

namespace pelorix {

// The windows of a run, built in their fixed order, and the boundary their events pass.
// Closing the main window ends the program.
class Program : public HandlerBoundary {
public:
    // `exchange`: the exchange's information server, reached only when the trader asks; none
    // in a run that has no network. `candleExchange`: the same server for candles, a link of
    // its own so that the stop by ATR never waits for a fetch of the instruments.
    // `excursionExchange`: a link of its own for the candles the journal measures its trades on,
    // so that neither fetch cuts one off; none, the instruments' link.
    explicit Program(const Environment& env, ExchangeLink* exchange = nullptr,
                     ExchangeLink* candleExchange = nullptr,
                     ExchangeLink* excursionExchange = nullptr);

    TForm1 Form1;
    TForm2 Form2;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
    // The plan of the main window's last calculation: the analysis shows it and adds the
    // trader's targets to it, the journal saves it.
    CurrentPlan plan;
    // The project's own window: the analysis of the current plan.
    TradeAnalysisWindow TradeAnalysis;
    // The trade journal beside the reference database, and the one action that saves the
    // current plan to it (the main menu's and the trade analysis window's).
    JournalStore journal;
    PlanRecorder planRecorder;
    // The results of the closed trades the journal window's filter shows, for the analysis's
    // simulation by the trader's record.
    ClosedResults journalResults;
    // The tags the journal knows, which the plan's tags field completes from.
    JournalTags journalTags{journal};
    // The one window every import shows its file's check in before anything is written.
    ImportPreviewWindow ImportPreview;
    // The journal's window: its entries, their statistics, their outcomes, CSV in and out.
    JournalWindow Journal;
    // Which column of a broker's table is what, asked once per shape of table.
    ColumnMappingWindow MappingWindow;
    HelpWindow Help;
    // The instruments fetched from the exchange, opened when first needed; the fetch, in a run
    // that can reach the exchange.
    InstrumentStore exchangeInstruments;
    std::unique_ptr<ExchangeFetch> exchangeFetch;
    // The instruments' daily candles for the stop by ATR, in a run that can reach the exchange.
    std::unique_ptr<CandleFetch> candleFetch;
    std::unique_ptr<DailyCandles> dailyCandles;
    // The exchange's intraday candles, which the journal measures its closed trades on.
    std::unique_ptr<CandleSource> exchangeCandles;

    // The risk of the whole account: the journal's open trades and the ticket against the
    // trader's limits, and its window.
    AccountRisk accountRisk;
    AccountRiskWindow AccountRiskView;

    // The ATR's period and method, its multiples for the stop and the chandelier's figures.
    AtrSettingsWindow AtrSettingsView;

    // The trader's presets of the ticket, their window, and the main menu's nine.
    PresetBook presetBook;
    PresetsWindow Presets;

    // The capital and its currency as the main window holds them now.
    Account account() const;

    const std::vector<Form*>& forms() const { return forms_; }
    Form* findForm(const std::string& name) const;

    // Runs the five creation handlers in order; a failing one is reported and start-up goes on.
    // The reference database is looked at once before the windows that use it are created: a
    // missing, damaged or locked file is told in one box (with the offer to put the shipped
    // database back), and the tables that cannot be used stay closed with plain words for
    // every later action that needs them.
    void create();
    // The same in two steps for the real start: the main window shows first, the reference
    // database is opened the moment after, so the trader sees his window without waiting for
    // the database's check (a box about it then stands over the window it concerns).
    void createMainWindows();
    void openReferenceAfterShow();
    // Before a logout the session asks for the user's data: written as a close writes it, with
    // the program left running until the session ends it (or the user cancels the logout, so
    // an editor row without its price step stays in edit rather than being dropped).
    void saveForSessionEnd();

private:
    // Closing the main window ends the program: rows still being edited are stored first.
    void closed(Form& form) override;
    // `ending`: the program ends, and a reference row that cannot be stored is dropped.
    void savePendingEdits(bool ending);
    // The four windows' connections to the reference database, which learn of its lock and its
    // damage together.
    std::array<Connection*, 4> referenceConnections();
    // The start's look at the database (program_database.cpp): its one box, the restore.
    void openReference();
    DatabaseCheck checkDatabaseAtStart();
    void closeUnusableTables(const DatabaseCheck& check);
    // The menu's instrument import, then the main window's Forex figures from the new terms.
    std::string importInstruments();
    // The plan's breaches of the account's limits in the main window's line and the account's
    // window, after any change of the plan, the journal or the limits.
    void showLimitsOfTicket();
    // What starts once the main window is on the screen: the presets on the menu (a file that
    // cannot be read told in the status line) and the exchange's refresh when it is turned on.
    void afterMainWindowShown();
    // The pieces of the start, in the order the constructor runs them.
    TForm1::Links mainWindowLinks();
    PresetsWindow::Screen presetScreen();
    void wireLimits();
    void wireJournal();
    void wirePresets();
    // A preset given to the main window and the analysis's targets as the trader types.
    void enterPreset(const TicketInputs& ticket, const TargetShares& shares);
    std::array<Edit*, 4> targetShareFields();

    std::vector<Form*> forms_;
    std::optional<TagCompleter> planTagCompletion_;
    Subscription planFollowsCalculations_;
    Subscription journalFollowsSaves_;
    Subscription limitsFollowPlan_;
    Subscription limitsFollowSettings_;
    Subscription riskFollowsSaves_;
    Subscription menuFollowsPresets_;
    Subscription windowsFollowJournal_;
    Subscription levelsFollowAtrSettings_;
};

} // namespace pelorix
