/*
 * Runs the dialog that maps a broker table's column titles to the fields of a fill. ask gives
 * every field's pick list a no-column item followed by the file's titles, preselects columns whose
 * title keys match a fixed list, and shows the window. saveClick checks the choices, stores the
 * named mapping in the data folder and hands it to the waiting callback. Cancel, closing the frame
 * or a new ask answer a pending callback with no mapping. answer clears the callback before
 * calling it, so each question is answered at most once.
 */
#include "statements/column_mapping_window.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/text.h"
#include "statements/mapped_fields.h"
#include "statements/mapping_store.h"
#include "statements/statement_values.h"

#include <algorithm>

namespace pelorix {

namespace {

// Titles the brokers give each field, as titleKey makes them. Only a title equal to one of them
// is guessed: a fragment would take «Дата урегулирования» for the trade's date.
struct UsualTitles {
    std::string_view code;
    std::vector<const char*> keys;
};
// Built once on first use. guessColumns tries each field's keys in this list order.
const std::vector<UsualTitles>& usualTitles() {
    static const std::vector<UsualTitles> titles = {
        {"date", {"дата", "датасделки", "датазаключения", "date"}},
        {"time",
         {"время", "датаивремязаключениясделки", "датаивремязаключения", "датаивремя", "time",
          "времязаключения"}},
        {"number", {"номер", "номерсделки", "deal", "ticket", "trade"}},
        {"side", {"операция", "направление", "видсделки", "type", "side"}},
        {"instrument", {"кодбумаги", "кодинструмента", "инструмент", "тикер", "symbol", "бумага"}},
        {"price", {"цена", "price", "ценасделки"}},
        {"quantity", {"кол-во", "количество", "volume", "quantity"}},
        {"fee", {"комиссияброкера", "комиссия", "commission"}},
        {"fee2", {"комиссиятс", "комиссиябиржи", "суммарнаякомиссиятс"}},
        {"fee3", {"клиринговаякомиссия", "комиссияклир"}},
        {"account", {"кодклиента", "портфель", "счет", "account", "договор"}},
        {"currency", {"валюта", "currency"}},
    };
    return titles;
}

} // namespace

ColumnMappingWindow::ColumnMappingWindow(const Environment& env)
    : Form(env, "ColumnMapping", say("Statements", "Столбцы таблицы сделок"), 560, 552) {
    // Labels and boxes are pushed in kMappedFields order and numbered from 1, so fieldBoxes[i]
    // belongs to kMappedFields[i]. Required fields get " *" after the title.
    for (std::size_t i = 0; i < kMappedFields.size(); ++i) {
        const MappedField& f = kMappedFields[i];
        const std::string n = std::to_string(i + 1);
        fieldLabels.push_back(std::make_unique<Label>(
            this, "fieldLabel" + n,
            say("Statements", std::string(f.title).c_str()) + (f.required ? " *" : "")));
        fieldBoxes.push_back(std::make_unique<ComboBox>(this, "fieldBox" + n));
    }
    // Each click sets both options, so exactly one stays checked.
    for (RadioButton* choice : {&unitsRadio, &lotsRadio})
        choice->onClick = [this, choice] {
            unitsRadio.setChecked(choice == &unitsRadio);
            lotsRadio.setChecked(choice == &lotsRadio);
        };
    saveButton.onClick = [this] { saveClick(); };
    // Cancel answers with no mapping before hiding the window.
    cancelButton.onClick = [this] {
        answer(std::nullopt);
        hide();
    };
}

void ColumnMappingWindow::ask(std::vector<std::string> titles, Chosen chosen) {
    // A question still pending from an earlier ask gets no mapping before its callback is
    // replaced.
    answer(std::nullopt);
    titles_ = std::move(titles);
    chosen_ = std::move(chosen);
    explainLabel.setText(
        say("Statements", "Этот файл — таблица, которую программа ещё не знает. Укажите, в каком "
                          "столбце что записано (поля со звёздочкой обязательны), и назовите "
                          "сопоставление: для следующих файлов с такими столбцами оно будет "
                          "выбрано само."));
    // The no-column item comes first, and the titles follow exactly as written. A picked item
    // therefore always equals a title or the no-column text.
    std::vector<std::string> items{say("Statements", kNoColumn)};
    items.insert(items.end(), titles_.begin(), titles_.end());
    for (auto& box : fieldBoxes)
        box->setItems(items);
    // Overwrites each box's text with its guess, so nothing from an earlier file carries over.
    guessColumns();
    unitsRadio.setChecked(true);
    lotsRadio.setChecked(false);
    nameEdit.setText({});
    statusLine.setText({});
    show();
    setFocus(*fieldBoxes.front());
}

// Each field takes the first of its usual keys that equals some title's key, and that title is
// shown. Example: title keys {"датасделки", "цена"} give date "дата" (absent), then "датасделки"
// (found at 0), so the date box shows the first title. A field with no usual titles or no match
// shows the no-column item.
void ColumnMappingWindow::guessColumns() {
    std::vector<std::string> keys;
    for (const std::string& t : titles_)
        keys.push_back(titleKey(t));
    for (std::size_t i = 0; i < kMappedFields.size(); ++i) {
        const auto usual =
            std::find_if(usualTitles().begin(), usualTitles().end(),
                         [&](const auto& u) { return u.code == kMappedFields[i].code; });
        std::string guess = say("Statements", kNoColumn);
        for (const char* key :
             usual == usualTitles().end() ? std::vector<const char*>{} : usual->keys)
            if (const auto at = std::find(keys.begin(), keys.end(), key); at != keys.end()) {
                // keys was built from titles_ one to one, so the position found in keys indexes
                // titles_.
                guess = titles_[static_cast<std::size_t>(at - keys.begin())];
                break;
            }
        fieldBoxes[i]->setText(guess);
    }
}

// Builds the mapping from the boxes and throws a Refusal at the first problem: an empty name, a
// required field left on no column, or a box text that is no title of the file. On a Refusal the
// window stays open and the callback keeps waiting.
void ColumnMappingWindow::saveClick() {
    ColumnMapping mapping;
    mapping.name = trimmed(nameEdit.text());
    if (mapping.name.empty()) throw Refusal(say("Statements", "Введите название сопоставления."));
    mapping.unit = lotsRadio.checked() ? QuantityUnit::Lots : QuantityUnit::Units;
    for (std::size_t i = 0; i < kMappedFields.size(); ++i) {
        const MappedField& f = kMappedFields[i];
        const std::string& chosen = fieldBoxes[i]->text();
        // An empty text counts as no column. Optional fields in that state are simply left out of
        // columns.
        if (chosen.empty() || chosen == say("Statements", kNoColumn)) {
            if (f.required)
                throw Refusal(fill(say("Statements", "Выберите столбец для поля «%1»."),
                                   {say("Statements", std::string(f.title).c_str())}));
            continue;
        }
        // The text must equal a title exactly. Anything else is refused, with the text shortened
        // for the message.
        if (std::find(titles_.begin(), titles_.end(), chosen) == titles_.end())
            throw Refusal(fill(
                say("Statements", "В файле нет столбца «%1» (поле «%2»): выберите "
                                  "его из списка."),
                {shortenedForMessage(chosen), say("Statements", std::string(f.title).c_str())}));
        // Keyed by the field's code. Nothing stops one title from being chosen for several fields.
        mapping.columns[std::string(f.code)] = chosen;
    }
    // A non-empty note from saveMapping is shown before the window closes.
    const std::string note = saveMapping(env().dataFolder(), mapping);
    if (!note.empty()) env().dialogs.information(note);
    hide();
    // Answers last, after the mapping is saved and the window hidden.
    answer(std::move(mapping));
}

// Does nothing without a pending callback. The callback is taken out before it runs, so an ask
// made from inside it starts a fresh question instead of being answered again.
void ColumnMappingWindow::answer(std::optional<ColumnMapping> mapping) {
    if (!chosen_) return;
    const Chosen chosen = std::move(chosen_);
    // A moved-from std::function is left valid but unspecified, so it is cleared explicitly.
    chosen_ = nullptr;
    chosen(std::move(mapping));
}

// A close from the window frame answers with no mapping and lets the close go ahead. After Save or
// Cancel there is no callback left, so this does nothing.
bool ColumnMappingWindow::FormClose() {
    answer(std::nullopt);
    return true;
}

} // namespace pelorix
