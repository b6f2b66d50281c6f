/*
 * Builds the currency-list window, whose grid edits the currency table. The table is opened for
 * editing at FormCreate, and its refusals are shown in Label2.
 */
#include "settings/tform5.h"
#include "base/say.h"

#include "storage/table_setup.h"

namespace pelorix {

TForm5::TForm5(const Environment& env)
    : Form(env, "Form5", say("CurrencyWindow", "Валюта расчета"), 219, 227) {
    DBGrid1.bind(ADOTable1, env.dialogs);
}

void TForm5::FormCreate() {
    refusalLine_ = showRefusalsIn(Label2, ADOConnection1);
    openForEditing(ADOConnection1, ADOTable1, env().dataFolder());
}

} // namespace pelorix
