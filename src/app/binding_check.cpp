/*
 * Checks a form's model against the window designed for it and returns each disagreement as a
 * readable sentence, an empty list when they agree. bindingMismatches checks names and widget
 * classes, and captionMismatches checks shown texts and item lists. Both look controls up through
 * namedObjects(window) by the control's name. captionMismatches skips any name with no widget or
 * several, since bindingMismatches already reports those.
 */
#include "app/binder.h"
#include "app/display_text.h"
#include "app/named_objects.h"
#include "app/widget_kinds.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace pelorix {

namespace {

// The meta-object's class name is that of the most-derived class, so the message names the real
// widget class.
QString className(const QObject& object) {
    return QString::fromLatin1(object.metaObject()->className());
}

// The text a window's design shows in the widget or action of a control of that kind; nothing
// for a kind that shows no text of the model's.
std::optional<QString> designedText(ControlKind kind, const QObject& object) {
    // A menu or action answers with its title or text whatever the control's kind, so these are
    // tried before the switch.
    if (const auto* menu = qobject_cast<const QMenu*>(&object)) return menu->title();
    if (const auto* action = qobject_cast<const QAction*>(&object)) return action->text();
    switch (kind) {
    case ControlKind::Edit:
        return static_cast<const QLineEdit&>(object).text();
    case ControlKind::Label:
        return static_cast<const QLabel&>(object).text();
    case ControlKind::ComboBox:
        return static_cast<const QComboBox&>(object).currentText();
    case ControlKind::RadioButton:
    case ControlKind::Button:
        return static_cast<const QAbstractButton&>(object).text();
    case ControlKind::GroupBox:
        return static_cast<const QGroupBox&>(object).title();
    // Kinds such as tabs, images, pictures and grids have no single designed text, so their text
    // is not compared.
    default:
        return std::nullopt;
    }
}

// Only combo boxes and tab bars list items; any other object gives an empty list, which skips the
// item check.
QStringList designedItems(const QObject& object) {
    QStringList items;
    if (const auto* box = qobject_cast<const QComboBox*>(&object))
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    if (const auto* bar = qobject_cast<const QTabBar*>(&object))
        for (int i = 0; i < bar->count(); ++i)
            items << bar->tabText(i);
    return items;
}

// Item texts are taken as stored, without the line-ending change applied to control texts.
QStringList modelItems(const Control& control) {
    QStringList items;
    if (const auto* box = dynamic_cast<const ComboBox*>(&control))
        for (const std::string& item : box->items())
            items << QString::fromStdString(item);
    if (const auto* tabs = dynamic_cast<const TabControl*>(&control))
        for (const std::string& tab : tabs->tabs())
            items << QString::fromStdString(tab);
    return items;
}

} // namespace

QStringList captionMismatches(const Form& form, QWidget& window) {
    QStringList problems;
    const QString caption = QString::fromStdString(form.caption());
    if (window.windowTitle() != caption)
        problems << QStringLiteral("the window's title is '%1', not '%2'")
                        .arg(window.windowTitle(), caption);
    const auto named = namedObjects(window);
    for (const Control* control : form.controls()) {
        const QString name = QString::fromStdString(control->name());
        const auto objects = named.value(name);
        // Zero or several widgets of one name are reported by bindingMismatches, so comparing
        // texts here would add noise.
        if (objects.size() != 1) continue; // a misfit of its own
        const QObject& object = *objects.front();
        if (const auto* text = dynamic_cast<const TextControl*>(control)) {
            // Passed through displayText so that a model text with "\r\n" matches the "\n" the
            // widget holds.
            const QString modelText = displayText(text->text());
            const auto shown = designedText(control->kind(), object);
            if (shown && *shown != modelText)
                problems << QStringLiteral("%1 shows '%2', not '%3'").arg(name, *shown, modelText);
        }
        const QStringList shownItems = designedItems(object);
        // A designed list that is empty is never compared; for example, designed items "a","b"
        // against model item "a" give "X lists 'a|b', not 'a'".
        if (!shownItems.isEmpty() && shownItems != modelItems(*control))
            problems << QStringLiteral("%1 lists '%2', not '%3'")
                            .arg(name, shownItems.join(QLatin1Char('|')),
                                 modelItems(*control).join(QLatin1Char('|')));
    }
    return problems;
}

QStringList bindingMismatches(const Form& form, QWidget& window) {
    const QString formName = QString::fromStdString(form.name());
    QStringList problems;
    if (window.objectName() != formName)
        problems << QStringLiteral("the window is named '%1', not '%2'")
                        .arg(window.objectName(), formName);

    const auto named = namedObjects(window);
    for (const Control* control : form.controls()) {
        const QString name = QString::fromStdString(control->name());
        const QString kind = kindName(control->kind());
        const auto objects = named.value(name);
        // A hidden value slot must have no widget at all; anything named like it is a problem, and
        // nothing else is checked for it.
        if (control->kind() == ControlKind::Slot) {
            if (!objects.isEmpty())
                problems << QStringLiteral("%1 is a hidden value slot but has a %2")
                                .arg(name, className(*objects.front()));
            continue;
        }
        if (objects.isEmpty()) {
            problems << QStringLiteral("%1 (%2) has no widget; it needs a %3")
                            .arg(name, kind, widgetClassFor(control->kind()));
        } else if (objects.size() > 1) {
            problems << QStringLiteral("%1 (%2) has %3 widgets of that name")
                            .arg(name, kind)
                            .arg(objects.size());
        } else if (!fitsKind(control->kind(), *objects.front())) {
            problems << QStringLiteral("%1 (%2) needs a %3, not a %4")
                            .arg(name, kind, widgetClassFor(control->kind()),
                                 className(*objects.front()));
        }
    }
    // Sorted so that the problems for widgets without a control come out in the same order on
    // every run.
    QStringList names = named.keys();
    std::sort(names.begin(), names.end());
    for (const QString& name : names)
        if (!form.find(name.toStdString()))
            problems << QStringLiteral("%1 (%2) has no control")
                            .arg(name, className(*named.value(name).front()));
    return problems;
}

} // namespace pelorix
