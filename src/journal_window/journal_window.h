#pragma once

#include "base/drawing.h"
#include "base/form.h"
#include "base/grid.h"
#include "base/say.h"
#include "journal/excursion_job.h"
#include "journal/journal_store.h"
#include "journal/journal_table.h"
#include "journal/tag_field.h"
#include "journal/tag_statistics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

class ImportPreviewWindow;

// The trade journal window: the saved plans and their outcomes in a grid, newest first, filtered
// by market, instrument, period, state and tag and sorted by any column; the statistics and the
// equity curve of the entries shown, and the statistics of each tag side by side; the outcome of
// the chosen entry recorded from its exit price, share, date and note (a part of the position at
// a time), and its tags; the shown entries written to a CSV file and a CSV file read into the
// journal. The grid only shows the journal: every change goes through the window's fields and
// buttons to the store.
class JournalWindow : public Form {
public:
    // The exit date offered is the day of the program's clock; an import shows the file's
    // check in `preview` before anything is written.
    JournalWindow(const Environment& env, JournalStore& store, ImportPreviewWindow& preview);

    // "Журнал сделок": reads the journal afresh and shows the window.
    void open();
    // The journal changed elsewhere (a plan saved): read again while the window is shown; a
    // hidden window reads it when it is opened.
    void journalChanged();
    // The entries the filter chosen lets through, as a value for the windows that use the same
    // trades (the analysis draws its simulation from their results).
    const JournalFilter& chosenFilter() const { return chosenFilter_; }
    // Told when the filter changes and when this window writes to the journal (an outcome, a
    // state, an import).
    Subscription subscribeChanges(std::function<void()> listener) {
        return changes_.subscribe(std::move(listener));
    }
    // Where the closed trades' excursions are measured from: the exchange's candles; none in a
    // run without the network, where the buttons say so.
    void measureWith(CandleSource* source);

    static constexpr const char* kAllMarkets = SAY_NOOP("Journal", "Все рынки");
    static constexpr const char* kAllStates = SAY_NOOP("Journal", "Все состояния");

    // The filter.
    ComboBox marketBox{this, "marketBox", say("Journal", kAllMarkets), marketItems()};
    ComboBox stateFilterBox{this, "stateFilterBox", say("Journal", kAllStates), stateItems(true)};
    Edit instrumentFilterEdit{this, "instrumentFilterEdit"};
    Edit fromEdit{this, "fromEdit"};
    Edit toEdit{this, "toEdit"};
    Label filterNote{this, "filterNote"};

    Grid entriesGrid{this, "entriesGrid", JournalTable::columns()};

    static constexpr const char* kEquityCaption =
        SAY_NOOP("Journal", "Кривая капитала в R, сделки по дате выхода");
    static constexpr const char* kNoCurve =
        SAY_NOOP("Journal", "Кривая капитала в R: у показанных сделок нет записанного итога");

    // What the entries shown say.
    GroupBox statisticsBox{this, "statisticsBox", say("Journal", "Статистика показанных сделок")};
    Label statisticsFigures{this, "statisticsFigures"};
    Label equityCaption{this, "equityCaption", say("Journal", kEquityCaption)};
    Picture equityPicture{this, "equityPicture"};

    // The outcome of the chosen entry.
    GroupBox outcomeBox{this, "outcomeBox", say("Journal", "Итог выбранной сделки")};
    Label chosenEntry{this, "chosenEntry"};
    Edit exitPriceEdit{this, "exitPriceEdit"};
    // The share of the position this exit closes, in percent: a target leg's, or all that is
    // still open.
    Edit exitShareEdit{this, "exitShareEdit"};
    Edit exitDateEdit{this, "exitDateEdit"};
    Edit noteEdit{this, "noteEdit"};
    Button recordButton{this, "recordButton", say("Journal", "Записать результат")};
    // Where the chosen trade stands: a plan entered, or given up.
    ComboBox stateBox{this, "stateBox", stateItems(false).front(), stateItems(false)};
    Button stateButton{this, "stateButton", say("Journal", "Сменить состояние")};
    static constexpr const char* kAllTags = SAY_NOOP("Journal", "Все теги");
    // The figures of each setup among the entries shown, side by side, and the filter by one.
    GroupBox tagStatisticsBox{this, "tagStatisticsBox",
                              say("Journal", "Статистика по тегам показанных сделок")};
    ComboBox tagFilterBox{
        this, "tagFilterBox", say("Journal", kAllTags), {say("Journal", kAllTags)}};
    // The chosen trade's tags, completed from those the journal knows.
    Edit tagsEdit{this, "tagsEdit"};
    Button tagsButton{this, "tagsButton", say("Journal", "Записать теги")};
    Grid tagGrid{this, "tagGrid", TagStatisticsTable::columns()};

    // The accounts the journal's trades came from; the filter by one.
    static constexpr const char* kAllAccounts = kEveryAccount;
    ComboBox accountBox{
        this, "accountBox", say("Journal", kAllAccounts), {say("Journal", kAllAccounts)}};
    // A broker's statement read into the journal: its fills paired into trades and laid against
    // the plans, shown in the preview before anything is written.
    Button statementButton{this, "statementButton", say("Journal", "Отчёт брокера…")};
    // Set by the program: the window that asks which column of a table is what.
    std::function<void(const std::filesystem::path&, const std::vector<std::string>&)> askMapping;
    // Set by the skin: a box with the question over one line of text holding `suggested`; none
    // when the trader cancels it. Without it a MetaTrader account's unknown server clock is said
    // and nothing imported.
    std::function<std::optional<std::string>(const std::string& question,
                                             const std::string& suggested)>
        askText;
    // The import of a chosen statement: again once the trader mapped a table's columns.
    void importStatement(const std::filesystem::path& file);

    Button exportButton{this, "exportButton", say("Journal", "Экспорт в CSV…")};
    Button importButton{this, "importButton", say("Journal", "Импорт из CSV…")};
    // The worst and best excursion (MAE, MFE) of the chosen closed trade, or of all shown, from
    // the exchange's intraday candles; a second click while they come stops it.
    Button excursionButton{this, "excursionButton", say("Journal", "Ход выбранной")};
    Button excursionsButton{this, "excursionsButton", say("Journal", "Ход показанных")};

    // The success of the window's last action.
    StatusLine statusLine{this};

private:
    static std::vector<std::string> marketItems();
    static std::vector<std::string> stateItems(bool withAll);
    void reload();
    // Puts an entry this window just wrote to the journal in the table, which then still holds
    // the journal as it is: its next opening need not read it all again.
    void replaceWritten(const JournalEntry& written);
    void applyFilter();
    void showSortOrder();
    void showFigures();
    void showChosen();
    // The window's actions; each answers what to tell the trader of its success (empty when the
    // user cancelled), shown in the status line.
    std::string recordClick();
    std::string stateClick();
    std::string tagsClick();
    // Whether `part` may go in: yes at once when it replaces nothing recorded, else as the
    // trader answers the question that says what goes.
    bool replacingAsked(const JournalEntry& chosen, const PartialExit& part);
    // Writes `part` of the chosen trade and readies the fields for its next exit; the trade as
    // written.
    JournalEntry writeExit(const JournalEntry& chosen, const PartialExit& part);
    // The tags' parts of the window: the filter's list, the per-tag figures, the completion.
    void setUpTags();
    void showTagFigures();
    void knownTagsChanged();
    // The share offered for the next exit of `e`: its next target leg's, or all that is open.
    std::string offeredShare(const JournalEntry& e) const;
    std::string measureClick(bool allShown);
    void measured(const ExcursionJob::Report& report);
    std::string exportClick();
    std::string importClick();
    std::string statementClick();
    // Asks the server clock of a MetaTrader account in a box, keeps it and imports again; what
    // to say when the trader would not tell it.
    std::string askServerClock(const std::filesystem::path& file, const std::string& account);

    // The accounts' list of the filter, from the journal read (journal_window_statements.cpp).
    void accountsChanged();
    // A window left open past midnight offers the new day, unless the user typed a date.
    void FormActivate() override { offerToday(); }
    void offerToday();

    JournalStore& store_;
    ImportPreviewWindow& preview_;
    std::string offeredDay_; // "YYYY-MM-DD": the exit date the window put in the field
    JournalTable table_;
    std::int64_t filledFor_ = -1;       // the entry the outcome fields were last filled from
    std::uint64_t figuredVersion_ = -1; // the entries shown the figures were last made of
    // The journal's snapshot the table shows (its version); none after a read that failed.
    std::optional<std::uint64_t> shownSnapshot_;
    JournalFilter chosenFilter_;
    Listeners<> changes_;
    Subscription tableChanges_;
    TagStatisticsTable tagTable_;
    std::vector<std::string> knownTags_; // those of the journal read, the most used first
    std::vector<std::string> knownAccounts_;
    std::optional<TagCompleter> tagCompleter_;
    std::unique_ptr<ExcursionJob> excursionJob_;
};

} // namespace pelorix
