#pragma once

#include "base/form.h"
#include "base/say.h"
#include "statements/statement_readers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// The window where the trader tells once which column of a broker's table is what: a pick list
// of the file's titles for each field of a fill (guessed from titles the brokers use), the unit
// of the quantity, and a name. Saved into the data folder (mapping_store.h), the mapping is offered
// for every later file with those titles.
class ColumnMappingWindow : public Form {
public:
    explicit ColumnMappingWindow(const Environment& env);

    // What the import does on MappingNeeded: shows the window for the table's titles; `chosen`
    // is called once, with the mapping as saved, or with none when the trader closes the window
    // without saving. A question still open is answered with none first.
    using Chosen = std::function<void(std::optional<ColumnMapping>)>;
    void ask(std::vector<std::string> titles, Chosen chosen);

    // The item of a field's list that maps it to no column.
    static constexpr const char* kNoColumn = SAY_NOOP("Statements", "— нет —");

    Label explainLabel{this, "explainLabel"};
    // One pair a field, in the order of kMappedFields: fieldLabel1/fieldBox1 …
    std::vector<std::unique_ptr<Label>> fieldLabels;
    std::vector<std::unique_ptr<ComboBox>> fieldBoxes;
    RadioButton unitsRadio{this, "unitsRadio", say("Statements", "Количество в штуках (единицах)"),
                           true};
    RadioButton lotsRadio{this, "lotsRadio", say("Statements", "Количество в лотах")};
    Label nameLabel{this, "nameLabel", say("Statements", "Название сопоставления:")};
    Edit nameEdit{this, "nameEdit"};
    Button saveButton{this, "saveButton", say("Statements", "Сохранить")};
    Button cancelButton{this, "cancelButton", say("Statements", "Отмена")};
    StatusLine statusLine{this};

    bool FormClose() override;

private:
    void guessColumns();
    void saveClick();
    // Answers the open question, once.
    void answer(std::optional<ColumnMapping> mapping);

    std::vector<std::string> titles_;
    Chosen chosen_;
};

} // namespace pelorix
