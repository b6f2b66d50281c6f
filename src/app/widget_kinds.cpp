/*
 * Names each control kind two ways, as a word for the kind and as the Qt class a widget of that
 * kind must be, and checks a widget or action against a kind. fitsKind relies on widgetClassFor
 * for the plain kinds and tests the others itself.
 */
#include "app/widget_kinds.h"

#include <QObject>

namespace pelorix {

QString kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        return QStringLiteral("Edit");
    case ControlKind::Label:
        return QStringLiteral("Label");
    case ControlKind::ComboBox:
        return QStringLiteral("ComboBox");
    case ControlKind::TabControl:
        return QStringLiteral("TabControl");
    case ControlKind::RadioButton:
        return QStringLiteral("RadioButton");
    case ControlKind::Button:
        return QStringLiteral("Button");
    case ControlKind::GroupBox:
        return QStringLiteral("GroupBox");
    case ControlKind::Image:
        return QStringLiteral("Image");
    case ControlKind::MenuItem:
        return QStringLiteral("MenuItem");
    case ControlKind::Grid:
        return QStringLiteral("Grid");
    case ControlKind::Navigator:
        return QStringLiteral("Navigator");
    case ControlKind::Picture:
        return QStringLiteral("Picture");
    case ControlKind::Slot:
        return QStringLiteral("Slot");
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return QStringLiteral("?");
}

QString widgetClassFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
        return QStringLiteral("QLineEdit");
    case ControlKind::Label:
    case ControlKind::Image:
        return QStringLiteral("QLabel");
    case ControlKind::ComboBox:
        return QStringLiteral("QComboBox");
    case ControlKind::TabControl:
        return QStringLiteral("QTabBar");
    case ControlKind::RadioButton:
        return QStringLiteral("QRadioButton");
    case ControlKind::Button:
        return QStringLiteral("QPushButton");
    case ControlKind::GroupBox:
        return QStringLiteral("QGroupBox");
    case ControlKind::MenuItem:
        // Two texts here describe a choice of classes rather than one class name; fitsKind tests
        // those kinds itself, so this text never reaches inherits.
        return QStringLiteral("QAction or QMenu");
    case ControlKind::Grid:
        return QStringLiteral("QTableView");
    case ControlKind::Navigator:
        return QStringLiteral("QWidget or QFrame");
    case ControlKind::Picture:
        return QStringLiteral("QFrame");
    case ControlKind::Slot:
        // A slot has no widget class and gets the empty text, which fitsKind never uses since it
        // answers false for a slot.
        break;
    }
    return {};
}

bool fitsKind(ControlKind kind, const QObject& object) {
    switch (kind) {
    case ControlKind::MenuItem:
        return object.inherits("QAction") || object.inherits("QMenu");
    case ControlKind::Navigator: {
        // A bare frame only: anything richer would be a control of its own.
        const QString cls = QString::fromLatin1(object.metaObject()->className());
        return cls == QLatin1String("QWidget") || cls == QLatin1String("QFrame");
    }
    case ControlKind::Picture:
        // An exact class name, not inherits: a QLabel is a QFrame by inheritance and would pass
        // otherwise.
        return QString::fromLatin1(object.metaObject()->className()) == QLatin1String("QFrame");
    case ControlKind::Slot:
        return false;
    default:
        // inherits takes the class name as Latin-1 bytes; Image and Label both demand a QLabel
        // here.
        return object.inherits(widgetClassFor(kind).toLatin1().constData());
    }
}

} // namespace pelorix
