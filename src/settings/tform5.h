/*
 * Declares the settlement-currency window: one connection and table handle on the currency table,
 * a one-column grid bound to it, an explanatory label and a label for refusals.
 */
#pragma once

#include "base/form.h"
#include "base/grid.h"
#include "base/say.h"
#include "import/refusal_line.h"
#include "storage/connection.h"
#include "storage/reference_database.h"
#include "storage/table_handle.h"

namespace pelorix {

// The list of settlement currencies the user can choose from.
class TForm5 : public Form {
public:
    explicit TForm5(const Environment& env);

    void FormCreate() override;

    Connection ADOConnection1{"ADOConnection1"};
    // Needs ADOConnection1 built first; members are constructed in declaration order.
    TableHandle ADOTable1{ADOConnection1, "ADOTable1", std::string(kCurrencyTable),
                          env().decimalSeparator};

    Label Label1{this, "Label1", say("CurrencyWindow", "Здесь вы можете добавить валюту ")};
    Grid DBGrid1{
        this, "DBGrid1", {{"currency", say("CurrencyWindow", "Валюта расчёта"), 170, true}}};
    Label Label2{this, "Label2"};

private:
    // Kept as a member so that it ends with the window.
    Subscription refusalLine_;
};

} // namespace pelorix
