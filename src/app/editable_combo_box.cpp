#include "app/editable_combo_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QStyleOptionComboBox>

namespace pelorix {

namespace {

// Qt makes a box's completer only for a line that comes without one: every line is handed over
// with this one, which serves no line and is taken off again at once.
QCompleter& standInCompletion() {
    static QPointer<QCompleter> completion;
    if (!completion) completion = new QCompleter(qApp);
    return *completion;
}

} // namespace

void makeEditableWithoutCompletion(QComboBox& box) {
    if (!box.isEditable()) {
        // What QComboBox::setEditable does, but for the completer. A list made while the box
        // was not editable hides its scroll bar (the style's menu-like list); one made later,
        // on the first drop-down, shows it of itself, so the list is not made here.
        if (auto* list = box.findChild<QAbstractItemView*>()) {
            QStyleOptionComboBox option;
            option.initFrom(&box);
            if (box.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &box))
                list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        auto* line = new QLineEdit(&box);
        line->setPalette(box.palette());
        line->setCompleter(&standInCompletion());
        box.setLineEdit(line);
    }
    box.setCompleter(nullptr);
}

EditableComboBox::EditableComboBox(QWidget* parent) : QComboBox(parent) {
    makeEditableWithoutCompletion(*this);
}

} // namespace pelorix
