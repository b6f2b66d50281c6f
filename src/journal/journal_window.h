#pragma once

#include "base/drawing.h"
#include "base/form.h"
#include "base/grid.h"
#include "journal/journal_store.h"
#include "journal/journal_table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pelorix {

class ImportPreviewWindow;

// The trade journal window: the saved plans and their outcomes in a grid, newest first, filtered
// by market, instrument, period and state and sorted by any column; the statistics and the equity
// curve of the entries shown; the outcome of the chosen entry recorded from its exit price, date
// and note; the shown entries written to a CSV file and a CSV file read into the journal. The grid
// only shows the journal: every change goes through the window's fields and buttons to the store.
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

    static constexpr const char* kAllMarkets = "Все рынки";
    static constexpr const char* kAllStates = "Все состояния";

    // The filter.
    ComboBox marketBox{this, "marketBox", kAllMarkets, marketItems()};
    ComboBox stateFilterBox{this, "stateFilterBox", kAllStates, stateItems(true)};
    Edit instrumentFilterEdit{this, "instrumentFilterEdit"};
    Edit fromEdit{this, "fromEdit"};
    Edit toEdit{this, "toEdit"};
    Label filterNote{this, "filterNote"};

    Grid entriesGrid{this, "entriesGrid", JournalTable::columns()};

    static constexpr const char* kEquityCaption = "Кривая капитала в R, сделки по дате выхода";
    static constexpr const char* kNoCurve =
        "Кривая капитала в R: у показанных сделок нет записанного итога";

    // What the entries shown say.
    GroupBox statisticsBox{this, "statisticsBox", "Статистика показанных сделок"};
    Label statisticsFigures{this, "statisticsFigures"};
    Label equityCaption{this, "equityCaption", kEquityCaption};
    Picture equityPicture{this, "equityPicture"};

    // The outcome of the chosen entry.
    GroupBox outcomeBox{this, "outcomeBox", "Итог выбранной сделки"};
    Label chosenEntry{this, "chosenEntry"};
    Edit exitPriceEdit{this, "exitPriceEdit"};
    Edit exitDateEdit{this, "exitDateEdit"};
    Edit noteEdit{this, "noteEdit"};
    Button recordButton{this, "recordButton", "Записать результат"};
    // Where the chosen trade stands: a plan entered, or given up.
    ComboBox stateBox{this, "stateBox", stateItems(false).front(), stateItems(false)};
    Button stateButton{this, "stateButton", "Сменить состояние"};

    Button exportButton{this, "exportButton", "Экспорт в CSV…"};
    Button importButton{this, "importButton", "Импорт из CSV…"};

    // The success of the window's last action.
    StatusLine statusLine{this};

private:
    static std::vector<std::string> marketItems();
    static std::vector<std::string> stateItems(bool withAll);
    void reload();
    void applyFilter();
    void showSortOrder();
    void showFigures();
    void showChosen();
    // The window's actions; each answers what to tell the trader of its success (empty when the
    // user cancelled), shown in the status line.
    std::string recordClick();
    std::string stateClick();
    std::string exportClick();
    std::string importClick();
    // A window left open past midnight offers the new day, unless the user typed a date.
    void FormActivate() override { offerToday(); }
    void offerToday();

    JournalStore& store_;
    ImportPreviewWindow& preview_;
    std::string offeredDay_; // "YYYY-MM-DD": the exit date the window put in the field
    JournalTable table_;
    std::int64_t filledFor_ = -1;       // the entry the outcome fields were last filled from
    std::uint64_t figuredVersion_ = -1; // the entries shown the figures were last made of
    std::optional<JournalMark> readAt_; // where the journal stood when the table was read
    JournalFilter chosenFilter_;
    Listeners<> changes_;
    Subscription tableChanges_;
};

} // namespace pelorix
