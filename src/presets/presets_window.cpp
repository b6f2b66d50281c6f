/*
 * Shows the preset book as a table and lets the trader save the current ticket as a preset, load,
 * delete or reorder presets. PresetTable reads its rows straight from the book and follows the
 * book's changes to keep its current row in range. PresetsWindow follows the same changes to show
 * the book's problem. Each button's work runs inside statusLine.run and returns the text to
 * report. The keys Ctrl+1 to Ctrl+9 belong to places in the list, so saving and moving report the
 * key at the preset's new place.
 */
#include "presets/presets_window.h"
#include "base/say.h"

#include "base/app_error.h"
#include "base/text.h"
#include "presets/preset_menu.h"

namespace pelorix {

namespace {

// The figures a preset brings beside its risk, as the trader reads them.
std::string figuresOf(const TicketPreset& p) {
    const TicketInputs& t = p.ticket;
    std::string text;
    // Empty figures are left out: a preset with only a margin of 5000 and a lot of 10 reads "ГО
    // 5000, лот 10".
    const auto add = [&text](const char* name, const std::string& value) {
        if (!value.empty())
            text += (text.empty() ? "" : ", ") + say("PresetsWindow", name) + " " + value;
    };
    add(SAY_NOOP("PresetsWindow", "ГО"), t.margin);
    add(SAY_NOOP("PresetsWindow", "руб/пункт"), t.pointValue);
    add(SAY_NOOP("PresetsWindow", "контрактов"), t.contracts);
    add(SAY_NOOP("PresetsWindow", "лот"), t.lot);
    std::string shares;
    // Blank target shares are skipped and the rest joined by "/": {"50", "", "50"} gives "50/50".
    for (const std::string& share : p.targetShares)
        if (!share.empty()) shares += (shares.empty() ? "" : "/") + share;
    add(SAY_NOOP("PresetsWindow", "доли целей"), shares);
    return text;
}

std::string keyOf(std::size_t index) {
    // Index 0 gives Ctrl+1, index 8 gives Ctrl+9; from index 9 on there is no key.
    return index < PresetMenu::kKeyed ? "Ctrl+" + std::to_string(index + 1) : std::string();
}

} // namespace

PresetTable::PresetTable(PresetBook& book)
    : book_(book), bookChanges_(book.subscribe([this] { listChanged(); })) {}

std::vector<Grid::Column> PresetTable::columns() {
    return {{"key", say("PresetsWindow", "Клавиши"), 62},
            {"name", say("PresetsWindow", "Название"), 136},
            {"market", say("PresetsWindow", "Рынок"), 80},
            {"instrument", say("PresetsWindow", "Инструмент"), 90},
            {"risk", say("PresetsWindow", "Риск, %"), 56, true, true},
            {"figures", say("PresetsWindow", "Фигуры инструмента"), 212}};
}

int PresetTable::rowCount() const {
    return static_cast<int>(book_.presets().size());
}

// Rows out of range and the row already current are ignored, so listeners hear only real moves.
void PresetTable::moveTo(int row) {
    if (row < 0 || row >= rowCount() || row == current_) return;
    current_ = row;
    listeners_.notify(TableChange::RowMoved);
}

std::string PresetTable::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    const auto index = static_cast<std::size_t>(row);
    const TicketPreset& p = book_.presets()[index];
    if (field == "key") return keyOf(index);
    if (field == "name") return p.name;
    if (field == "market") return shownMarketName(p.ticket.market);
    if (field == "instrument") return p.ticket.instrument();
    if (field == "risk") return p.ticket.riskPercent;
    if (field == "figures") return figuresOf(p);
    return {};
}

// After the book changes, the current row is pulled back into range. A list shrinking from 5 to 3
// with row 4 current moves it to 2; an empty list leaves -1; a first preset added to an empty list
// makes row 0 current.
void PresetTable::listChanged() {
    const int count = rowCount();
    if (current_ >= count) current_ = count - 1;
    if (current_ < 0 && count > 0) current_ = 0;
    listeners_.notify(TableChange::StateChanged);
}

PresetsWindow::PresetsWindow(const Environment& env, PresetBook& book, Screen screen)
    : Form(env, "Presets", say("PresetsWindow", "Шаблоны"), 620, 392), book_(book),
      screen_(std::move(screen)), table_(book),
      bookChanges_(book.subscribe([this] { showProblem(); })) {
    // The window's table and its problem line both follow the book, through separate
    // subscriptions.
    setRole(Role::Work);
    presetsGrid.bind(table_, env.dialogs);
    saveButton.onClick = [this] { statusLine.run([this] { return saveClick(); }); };
    // The name typed, Enter saves: the window needs no mouse.
    nameEdit.onKeyDown = [this](Key key) {
        if (key == Key::Enter) saveButton.onClick();
    };
    loadButton.onClick = [this] { statusLine.run([this] { return load(chosen()); }); };
    // The arrows choose a preset in the list; Enter or a double click loads it.
    presetsGrid.onTakeRow = [this] { loadButton.onClick(); };
    deleteButton.onClick = [this] { statusLine.run([this] { return deleteClick(); }); };
    upButton.onClick = [this] { statusLine.run([this] { return moveClick(-1); }); };
    downButton.onClick = [this] { statusLine.run([this] { return moveClick(+1); }); };
}

void PresetsWindow::open() {
    showProblem();
    show();
    setFocus(nameEdit);
}

// The book's problem is shown in the warning colour with what saving will do about the damaged
// file. No problem gives an empty black label.
void PresetsWindow::showProblem() {
    const std::string& problem = book_.problem();
    problemLabel.setText(
        problem.empty()
            ? problem
            : problem + fill(say("PresetsWindow",
                                 " Новый шаблон сохранится, а этот файл будет отложен как «%1»."),
                             {kDamagedPresetsFile}));
    problemLabel.setFontColor(problem.empty() ? Color::black() : Color::warning());
}

std::size_t PresetsWindow::chosen() const {
    // The current index is checked against the row count because it is -1 when the list is empty.
    const int row = table_.currentIndex();
    if (row < 0 || row >= table_.rowCount())
        throw Refusal(say("PresetsWindow", "Выберите шаблон в списке."));
    return static_cast<std::size_t>(row);
}

std::string PresetsWindow::load(std::size_t index) {
    // An index past the list loads nothing and returns an empty text.
    if (index >= book_.presets().size()) return {};
    const TicketPreset preset = book_.presets()[index];
    screen_.enter(ticketFrom(preset, screen_.ticket()), preset.targetShares);
    return fill(say("PresetsWindow", "Шаблон «%1» загружен: введите цены сделки."), {preset.name});
}

std::string PresetsWindow::saveClick() {
    const std::string name = trimmed(nameEdit.text());
    // Saving under a name already in the list asks first; declining keeps nothing and returns an
    // empty text.
    for (const TicketPreset& p : book_.presets())
        if (p.name == name &&
            !env().dialogs.confirm(
                fill(say("PresetsWindow", "Шаблон «%1» уже есть. Заменить его текущим тикетом?"),
                     {name})))
            return {};
    const std::string note = book_.keep(presetOf(name, screen_.ticket(), screen_.shares()));
    const auto& list = book_.presets();
    // The saved preset's row is looked up by name in the list as keep left it, so the table's row
    // and the reported key follow where it sits.
    std::size_t index = 0;
    while (index < list.size() && list[index].name != name)
        ++index;
    table_.moveTo(static_cast<int>(index));
    const std::string key = keyOf(index);
    return fill(say("PresetsWindow", "Шаблон «%1» сохранён%2."),
                {name, key.empty() ? "" : " (" + key + ")"}) +
           note;
}

std::string PresetsWindow::deleteClick() {
    const std::size_t index = chosen();
    // The name is taken before remove, since after it the index points at another preset or past
    // the end.
    const std::string name = book_.presets()[index].name;
    if (!env().dialogs.confirm(fill(say("PresetsWindow", "Удалить шаблон «%1»?"), {name})))
        return {};
    return fill(say("PresetsWindow", "Шаблон «%1» удалён."), {name}) + book_.remove(index);
}

std::string PresetsWindow::moveClick(int by) {
    const std::size_t index = chosen();
    const std::string name = book_.presets()[index].name;
    const std::string note = book_.move(index, by);
    // If the move did nothing, the check below gives an empty text. Moving the first preset up
    // wraps the index to the largest size_t; moving the last one down gives the list's size. Both
    // fail the bound check.
    const auto to = static_cast<std::size_t>(static_cast<int>(index) + by);
    if (to >= book_.presets().size() || book_.presets()[to].name != name) return {};
    table_.moveTo(static_cast<int>(to));
    const std::string key = keyOf(to);
    // The place is told from 1: a preset moved to index 2 reads "на месте 3 (Ctrl+3)".
    return fill(say("PresetsWindow", "Шаблон «%1» на месте %2%3."),
                {name, std::to_string(to + 1), key.empty() ? "" : " (" + key + ")"}) +
           note;
}

} // namespace pelorix
