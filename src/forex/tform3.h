#pragma once

#include "base/field_link.h"
#include "base/forex_instrument.h"
#include "base/form.h"
#include "base/grid.h"
#include "base/say.h"
#include "forex/quote_fields.h"
#include "forex/quote_lookup.h"
#include "import/refusal_line.h"
#include "storage/connection.h"
#include "storage/reference_database.h"
#include "storage/table_handle.h"

namespace pelorix {

class ImportPreviewWindow;

// The Forex reference editor: the instruments with their price step, spread and pair type.
class TForm3 : public Form {
public:
    // `mainWindowQuote`: the main window's fields that the save looks the instrument up for.
    TForm3(const Environment& env, const QuoteFields& mainWindowQuote);

    void FormCreate() override;
    // Refused while the price step has no value.
    bool FormClose() override;
    void BitBtn1Click(); // Save
    // Stores the row being edited unless it lacks the price step the editor asks for; such a
    // row stays in edit, the table never keeping a step the editor refuses.
    void storePendingEdit();
    // The program is ending: the row being edited is stored as storePendingEdit does, and one
    // without its price step is dropped.
    void endPendingEdit();

    // The instrument table in and out of a CSV file the user picks (tform3_csv.cpp): a row still
    // being edited is stored first, so the file holds what the editor shows; after an import
    // the editor shows the new rows, the chosen instrument kept current. The export answers
    // what to tell the trader of its success, empty when nothing was written; the import shows
    // the file's check in `preview` and tells `written` what it wrote once the user confirmed.
    std::string exportCsv();
    void importCsv(ImportPreviewWindow& preview,
                   std::function<void(const std::string& report)> written);

    static constexpr const char* kEnterPriceStep = SAY_NOOP("ForexWindow", "Введите шаг цены !");
    static constexpr const char* kEmptySpread = SAY_NOOP(
        "ForexWindow", "Спред не может содержать пустое значение! Введите ноль или другое число!");

    // The instrument table that the whole program shares: its current row is the editor's
    // selection, the instrument the quote lookup found, and the row the Forex sizing reads.
    Connection ADOConnection1{"ADOConnection1"};
    TableHandle ADOTable1{ADOConnection1, "ADOTable1", std::string(kInstrumentTable),
                          env().decimalSeparator};

    Label Label1{this, "Label1", say("ForexWindow", "Здесь вы можете менять параметры ")};
    // The instrument of the current row, which the fields beside the grid edit.
    Label editedInstrument{this, "editedInstrument"};
    Grid DBGrid1{this,
                 "DBGrid1",
                 {{"currency", say("ForexWindow", "Инструмент"), 120, true},
                  {"Price_step", say("ForexWindow", "Шаг цены"), 64, false},
                  {"spread", say("ForexWindow", "Спред"), 64, false},
                  {"type", say("ForexWindow", "Тип инструмента"), 64, false}}};
    Label Label6{this, "Label6", say("ForexWindow", "Тип валютной пары")};
    ComboBox DBComboBox1{this, "DBComboBox1", "", {"прямая", "обратная", "кросс-курс"}};
    Label Label7{this, "Label7", say("ForexWindow", "Шаг цены")};
    Edit DBEdit1{this, "DBEdit1"};
    Label Label8{this, "Label8", say("ForexWindow", "Спред")};
    Edit DBEdit2{this, "DBEdit2"};
    Label Label5{this, "Label5", "*"};
    Label Label4{this, "Label4", "*"};
    Label Label3{this, "Label3", "*"};
    Button BitBtn1{this, "BitBtn1", say("ForexWindow", "сохранить")};
    Label Label2{this, "Label2"};
    Placeholder DBNavigator1{this, ControlKind::Navigator, "DBNavigator1"};
    Image Image1{this, "Image1"};

private:
    const QuoteFields mainWindowQuote_;
    // The boxes beside the grid show and edit the current instrument.
    FieldLink priceStepLink_{DBEdit1, ADOTable1, "Price_step"};
    FieldLink spreadLink_{DBEdit2, ADOTable1, "spread"};
    FieldLink typeLink_{DBComboBox1, ADOTable1, "type"};
    FieldLink instrumentLink_{editedInstrument, ADOTable1, std::string(kInstrumentName)};
    Subscription refusalLine_;
    // Whether the price step would leave the sizing with a step of zero to divide by: no value,
    // or a text such as "0,0" that reads as zero.
    bool priceStepMissing() const;
    // Raises the step or spread message for a row that lacks a price step (or has a step of
    // zero) or a spread.
    void refuseIncompleteRow() const;
    // Reruns the Forex quote lookup for the main window's instrument, with the entry-price test:
    // its search saves the row being edited here, makes the main window's instrument current
    // and updates the main window's point value.
    QuoteLookup rerunQuoteLookup();
    void storeBeforeCsv();
};

} // namespace pelorix
