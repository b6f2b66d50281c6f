#pragma once

#include "base/form.h"
#include "base/grid.h"
#include "base/grid_table.h"
#include "base/say.h"
#include "presets/ticket_preset.h"

#include <functional>

namespace pelorix {

// The presets as the window's grid lists them, in the trader's order, with the key of each of
// the first nine.
class PresetTable : public ReadOnlyGridTable {
public:
    explicit PresetTable(PresetBook& book);
    static std::vector<Grid::Column> columns();

    int rowCount() const override;
    int currentIndex() const override { return current_; }
    void moveTo(int row) override;
    std::string cellText(int row, std::string_view field) const override;
    Subscription subscribe(std::function<void(TableChange)> listener) override {
        return listeners_.subscribe(std::move(listener));
    }

private:
    void listChanged();

    PresetBook& book_;
    int current_ = -1;
    Listeners<TableChange> listeners_;
    Subscription bookChanges_;
};

// «Шаблоны»: the ticket on the main window saved under a name, and the presets loaded into it,
// deleted and put in order; the first nine are on the main menu with Ctrl+1 … Ctrl+9.
class PresetsWindow : public Form {
public:
    // What the trader has on the screen, and how a preset is entered there as typing enters it.
    struct Screen {
        std::function<TicketInputs()> ticket; // the main window's
        std::function<TargetShares()> shares; // the trade analysis's targets'
        std::function<void(const TicketInputs&, const TargetShares&)> enter;
    };
    PresetsWindow(const Environment& env, PresetBook& book, Screen screen);

    // Shows the window, with what was wrong with the presets' file.
    void open();
    // Gives the main window the preset at `index`; answers what to tell the trader.
    std::string load(std::size_t index);

    Grid presetsGrid{this, "presetsGrid", PresetTable::columns()};
    Label problemLabel{this, "problemLabel"};
    Edit nameEdit{this, "nameEdit"};
    Button saveButton{this, "saveButton", say("PresetsWindow", "Сохранить тикет как шаблон")};
    Button loadButton{this, "loadButton", say("PresetsWindow", "Загрузить в тикет")};
    Button upButton{this, "upButton", say("PresetsWindow", "Выше")};
    Button downButton{this, "downButton", say("PresetsWindow", "Ниже")};
    Button deleteButton{this, "deleteButton", say("PresetsWindow", "Удалить")};
    StatusLine statusLine{this};

private:
    std::string saveClick();
    std::string deleteClick();
    std::string moveClick(int by);
    // The preset of the grid's current line; refused when there is none.
    std::size_t chosen() const;
    void showProblem();

    PresetBook& book_;
    Screen screen_;
    PresetTable table_;
    Subscription bookChanges_;
};

} // namespace pelorix
