#pragma once

#include "base/control_group.h"
#include "base/controls.h"
#include "base/say.h"

namespace pelorix {

// What a calculation shows of the ticket: the market risk and the yield as a percentage and in
// money, the comment, the optimal position with its risk and yield, and the account's limits the
// ticket breaks. A calculation's figures reach them through `TForm1::resultControl`.
struct ResultControls : ControlGroup {
    explicit ResultControls(Form* window) : ControlGroup(window) {
        Edit12.setEnabled(false);
        Edit13.setEnabled(false);
        Label42.setVisible(false);
        limitLine.setFontColor(Color::warning()); // a broken limit is a warning, whenever it shows
    }

    // The ticket's own risk and yield: percentages, and beside them the money.
    GroupBox GroupBox2{owner, "GroupBox2", say("MainWindow", "Результат расчёта")};
    Label Label7{owner, "Label7", say("MainWindow", "Рыночный риск: ")};
    Edit Edit7{owner, "Edit7"};
    Label Label12{owner, "Label12", "%"};
    Edit Edit12{owner, "Edit12"};
    Label Label8{owner, "Label8", say("MainWindow", "Доходность: ")};
    Edit Edit8{owner, "Edit8"};
    Label Label26{owner, "Label26", "%"};
    Edit Edit13{owner, "Edit13"};
    // The comment on the trade, and the saying the box shows until the first calculation.
    GroupBox GroupBox4{owner, "GroupBox4", say("MainWindow", "Комментарий")};
    Label Label17{owner, "Label17"};
    Label Label43{owner, "Label43"};
    // The optimal position in a line and, where the market has one, a second line under it; then
    // its risk and its yield on the capital: percentages, and beside them the money.
    GroupBox GroupBox3{owner, "GroupBox3",
                       say("MainWindow", "Расчёт оптимального размера позиции: ")};
    Label Label20{owner, "Label20"};
    Label Label42{owner, "Label42"};
    Label Label21{owner, "Label21", say("MainWindow", "При этом риск на капитал составит:")};
    Label Label23{owner, "Label23"};
    Label Label39{owner, "Label39"};
    Label Label22{owner, "Label22", say("MainWindow", "Дох-сть при выполнении цели будет:")};
    Label Label24{owner, "Label24"};
    Label Label40{owner, "Label40"};
    // The account's limits the ticket would break, in one line; empty when it breaks none.
    Label limitLine{owner, "limitLine"};
};

} // namespace pelorix
