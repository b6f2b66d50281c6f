// What the user does to each kind of widget, as the binder tells it to the model.
#include "app/binder.h"

#include "app/combo_completion.h"
#include "app/editable_combo_box.h"
#include "app/said_items.h"
#include "app/table_grid_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTableView>

namespace pelorix {

void Binder::attach(Control& control, QObject& object) {
    if (auto* action = qobject_cast<QAction*>(&object)) {
        connect(action, &QAction::triggered, this, [this, &control] { click(control); });
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(&object)) {
        connect(menu, &QMenu::aboutToShow, this, [this, &control] { click(control); });
        return;
    }
    auto& widget = static_cast<QWidget&>(object);
    listenTo(widget, control);
    switch (control.kind()) {
    case ControlKind::Edit:
        attachEdit(static_cast<QLineEdit&>(widget), control);
        break;
    case ControlKind::ComboBox:
        attachCombo(static_cast<QComboBox&>(widget), control);
        break;
    case ControlKind::TabControl:
        attachTabBar(static_cast<QTabBar&>(widget), static_cast<TabControl&>(control));
        break;
    case ControlKind::RadioButton:
        connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, this,
                [this, &control] { userCheckedRadio(control); });
        break;
    case ControlKind::Button:
        connect(static_cast<QAbstractButton*>(&widget), &QAbstractButton::clicked, this,
                [this, &control] { click(control); });
        break;
    case ControlKind::Grid:
        // The editing keys reach the grid's key-down handler through the event filter.
        attachGridView(static_cast<QTableView&>(widget), static_cast<Grid&>(control),
                       [this](const std::function<void()>& handler) { run(handler); });
        break;
    case ControlKind::Label:
    case ControlKind::Image:
        attachLabel(static_cast<QLabel&>(widget), control);
        break;
    default:
        break;
    }
}

void Binder::click(Control& control) {
    if (control.onClick) run(control.onClick);
    // A switch the handler left as it was (its setting could not be saved) takes back the
    // check mark the menu put on it.
    if (const auto* item = dynamic_cast<const MenuItem*>(&control); item && item->checkable())
        paint(control);
}

void Binder::attachEdit(QLineEdit& edit, Control& control) {
    connect(&edit, &QLineEdit::textEdited, this,
            [this, &control](const QString& text) { userText(control, text); });
}

void Binder::attachCombo(QComboBox& box, Control& control) {
    // The model sees exactly what the user typed or chose: no completion, no new items.
    makeEditableWithoutCompletion(box);
    box.setInsertPolicy(QComboBox::NoInsert);
    listenTo(*box.lineEdit(), control);
    attachEdit(*box.lineEdit(), control);
    connect(&box, &QComboBox::activated, this,
            [this, &control, &box](int index) { userText(control, box.itemText(index)); });
    if (!completes(box)) return;
    attachCompletion(box, [this, &control](const QString& text) { userText(control, text); });
    // What the model lists for the text just typed is shown under the box at once.
    connect(box.lineEdit(), &QLineEdit::textEdited, this,
            [&box, &control] { showCompletion(box, static_cast<const ComboBox&>(control)); });
}

void Binder::attachTabBar(QTabBar& bar, TabControl& tabs) {
    {
        const QSignalBlocker quiet(bar);
        while (bar.count() > 0)
            bar.removeTab(0);
        for (const std::string& tab : tabs.tabs())
            bar.addTab(QString::fromStdString(tab));
    }
    // Model changes reach the bar with its signals blocked, so this is the user's choice.
    connect(&bar, &QTabBar::currentChanged, this,
            [this, &tabs](int index) { run([&tabs, index] { tabs.chooseTab(index); }); });
}

void Binder::attachLabel(QLabel& label, const Control& control) {
    // Clicks and hover reach the label's handlers through the event filter.
    label.setTextFormat(Qt::PlainText);
    label.setMouseTracking(true);
    if (control.onClick) label.setCursor(Qt::PointingHandCursor);
}

void Binder::userText(Control& control, const QString& text) {
    // Typed keys were filtered on their way in; a paste, a drop or a cut arrives here whole and
    // goes through the field's paste rule. What the rule kept is shown, not what was pasted.
    auto& textControl = static_cast<TextControl&>(control);
    std::string value = text.toStdString();
    if (const auto* box = qobject_cast<const QComboBox*>(objectOf(control)))
        value = keptItem(*box, static_cast<const ComboBox&>(control), text);
    run([&textControl, &value] { textControl.edit(value); });
    paint(control);
}

void Binder::userCheckedRadio(Control& clicked) {
    // The click may have unchecked the other options of the group: the model learns them all.
    run([this, &clicked] {
        for (const Binding& b : bindings_)
            if (b.control->kind() == ControlKind::RadioButton && b.object)
                static_cast<RadioButton*>(b.control)->setChecked(
                    static_cast<QAbstractButton*>(b.object.data())->isChecked());
        if (clicked.onClick) clicked.onClick();
    });
}

} // namespace pelorix
