#include "app/binder.h"

#include "app/appearance.h"

#include "app/display_text.h"
#include "app/key_events.h"
#include "app/menu_keys.h"
#include "app/said_items.h"
#include "app/table_grid_model.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QWindow>

#include <algorithm>

namespace pelorix {

namespace {

// The colour is compared in the state the control is painted in: a label in the desktop's own ink
// keeps the palette it inherits until it is to show another colour (greyed when disabled, say).
// Giving each of the main window's fifty labels a palette of its own took a start 1 M instructions.
void setPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color, bool enabled) {
    const QPalette& shown = widget.palette();
    if (enabled ? shown.color(QPalette::Active, role) == color &&
                      shown.color(QPalette::Inactive, role) == color
                : shown.color(QPalette::Disabled, role) == color)
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

void paintLineText(QLineEdit& edit, const QString& text) {
    // Only a real change moves the cursor (to the end, where typing goes on).
    if (edit.text() != text) edit.setText(text);
}

// The model's selection (Ctrl+A, a field reached by a key) in the field the user types in; a
// selection the user made with the mouse or Shift was told to the model and looks the same.
void paintSelection(QLineEdit& edit, const TextControl& model) {
    if (model.selectionLength() == 0) return;
    const std::u32string text = QString::fromStdString(model.text()).toStdU32String();
    const auto utf16Length = [&text](std::size_t from, std::size_t count) {
        return static_cast<int>(fromCodePoints(text.substr(from, count)).size());
    };
    const int start = utf16Length(0, model.selectionStart());
    const int length = utf16Length(model.selectionStart(), model.selectionLength());
    if (edit.selectionStart() != start || edit.selectedText().size() != length)
        edit.setSelection(start, length);
}

// A field the window fills and the trader does not type in (the money at risk, the yield) is
// disabled, yet its figure is the one he reads first: it keeps a strong ink (about 12 : 1 on its
// paper) instead of the style's pale grey (under 2 : 1).
void keepFigureReadable(QLineEdit& edit) {
    const QColor ink = paintedColour(Color::of(Color::Role::ReadOnlyFigure));
    if (edit.palette().color(QPalette::Disabled, QPalette::Text) == ink) return;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, ink);
    edit.setPalette(palette);
}

void paintEdit(QLineEdit& edit, const Edit& model) {
    paintLineText(edit, QString::fromStdString(model.text()));
    paintSelection(edit, model);
    setPaletteColor(edit, QPalette::Base, paintedColour(model.color()), model.enabled());
    keepFigureReadable(edit);
}

void paintTabBar(QTabBar& bar, const TabControl& model) {
    if (bar.currentIndex() != model.tabIndex()) bar.setCurrentIndex(model.tabIndex());
}

void paintRadio(QRadioButton& radio, const RadioButton& model) {
    radio.setText(displayText(model.text()));
    // The model decides which options are checked; the group's own exclusivity would refuse to
    // uncheck the checked one.
    radio.setAutoExclusive(false);
    radio.setChecked(model.checked());
    radio.setAutoExclusive(true);
}

void paintCombo(QComboBox& box, const ComboBox& model) {
    const QSignalBlocker quietLine(box.lineEdit());
    QStringList items;
    for (const std::string& item : model.items())
        items << shownItem(box, model, item);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i)
        shown << box.itemText(i);
    const QString text = shownItem(box, model, model.text());
    if (shown != items) {
        box.clear();
        box.addItems(items);
        box.setCurrentIndex(-1);
    }
    if (box.currentText() != text) {
        box.setCurrentIndex(box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        box.setEditText(text);
    }
    if (text == QString::fromStdString(model.text()))
        paintSelection(*box.lineEdit(), model);
    else if (model.selectionLength() > 0 && !box.lineEdit()->hasSelectedText())
        box.lineEdit()->selectAll(); // an item shown in other words is selected whole
    setPaletteColor(box, QPalette::Base, paintedColour(model.color()), model.enabled());
}

const char* const kDesignedPicture = "pelorixDesignedPicture";

void paintPicture(QLabel& label, const Image& model) {
    // The picture drawn into the window's design, kept from the first paint on (the binding).
    if (!label.property(kDesignedPicture).isValid())
        label.setProperty(kDesignedPicture, label.pixmap());
    if (model.picture().empty()) {
        // No file of the model's: the picture drawn into the window's design, if any.
        label.setPixmap(label.property(kDesignedPicture).value<QPixmap>());
        return;
    }
    // A picture that cannot be loaded leaves the one shown before; the model reports the file.
    QPixmap picture;
    if (picture.load(QString::fromStdString(model.picture()))) label.setPixmap(picture);
}

void paintAction(QAction& action, const Control& control) {
    action.setText(
        actionTitle(action, displayText(static_cast<const TextControl&>(control).text())));
    action.setVisible(control.visible());
    action.setEnabled(control.enabled());
    if (const auto* item = dynamic_cast<const MenuItem*>(&control); item && item->checkable()) {
        action.setCheckable(true);
        action.setChecked(item->checked());
    }
}

// What a control of each kind shows: its text, value, colour or picture.
void paintContent(QWidget& widget, Control& control) {
    switch (control.kind()) {
    case ControlKind::Edit:
        paintEdit(static_cast<QLineEdit&>(widget), static_cast<Edit&>(control));
        break;
    case ControlKind::ComboBox:
        paintCombo(static_cast<QComboBox&>(widget), static_cast<ComboBox&>(control));
        break;
    case ControlKind::Label:
        static_cast<QLabel&>(widget).setText(displayText(static_cast<Label&>(control).text()));
        setPaletteColor(widget, QPalette::WindowText, paintedColour(control.fontColor()),
                        control.enabled());
        break;
    case ControlKind::TabControl:
        paintTabBar(static_cast<QTabBar&>(widget), static_cast<TabControl&>(control));
        break;
    case ControlKind::RadioButton:
        paintRadio(static_cast<QRadioButton&>(widget), static_cast<RadioButton&>(control));
        break;
    case ControlKind::Button:
        static_cast<QAbstractButton&>(widget).setText(
            displayText(static_cast<Button&>(control).text()));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox&>(widget).setTitle(
            displayText(static_cast<GroupBox&>(control).text()));
        break;
    case ControlKind::Image:
        paintPicture(static_cast<QLabel&>(widget), static_cast<Image&>(control));
        break;
    case ControlKind::Picture:
        widget.update();
        break;
    case ControlKind::Grid:
        if (auto* model = qobject_cast<TableGridModel*>(static_cast<QTableView&>(widget).model()))
            model->refresh();
        break;
    default:
        break;
    }
}

} // namespace

void Binder::repaintAll() {
    for (Control* control : form_.controls())
        paint(*control);
}

void Binder::paint(Control& control) {
    QObject* object = objectOf(control);
    if (!object) return;
    if (auto* action = qobject_cast<QAction*>(object)) {
        paintAction(*action, control);
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        paintAction(*menu->menuAction(), control);
        return;
    }
    auto& widget = static_cast<QWidget&>(*object);
    const QSignalBlocker quiet(widget);
    paintContent(widget, control);
    widget.setEnabled(control.enabled());
    widget.setVisible(control.visible());
}

// The window is on screen, framed by the window manager: its frame goes to the place chosen.
void Binder::placeFrame() {
    QWindow& window = *window_->windowHandle();
    window.removeEventFilter(this);
    const QMargins frame = window.frameMargins();
    const QPoint client = *framePlace_ + QPoint(frame.left(), frame.top());
    // A window that can be resized may get a larger frame than the one its place was reckoned
    // with (a grip at the bottom): it is made that much smaller, so that it stays on the screen.
    if (form_.role() == Form::Role::Work) {
        const QRect screen = window.screen()->availableGeometry();
        const QPoint overrun(client.x() + window_->width() + frame.right() - 1 - screen.right(),
                             client.y() + window_->height() + frame.bottom() - 1 - screen.bottom());
        window_->resize(window_->width() - std::max(0, overrun.x()),
                        window_->height() - std::max(0, overrun.y()));
    }
    window.setPosition(client);
    framePlace_.reset();
}

void Binder::paintWindow() {
    if (placement_ && form_.visible() && !window_->isVisible()) {
        // Placed each time it is shown (the placement keeps it where the user left it, or moves
        // it off the window it is now asked for from). The window manager adds the frame only
        // when it maps the window: the client area goes to the place now, and the frame is put
        // there once the window is on screen.
        const QRect place = placement_(*window_);
        const bool resizes = form_.role() == Form::Role::Work;
        window_->setGeometry(QRect(place.topLeft(), resizes ? place.size() : window_->size()));
        window_->createWinId();
        framePlace_ = place.topLeft();
        window_->windowHandle()->installEventFilter(this);
    }
    if (form_.raiseCount() != raisedCount_) {
        raisedCount_ = form_.raiseCount();
        window_->show();
        window_->raise();
        window_->activateWindow();
    } else if (window_->isVisible() != form_.visible()) {
        if (!form_.visible()) handsBackFocus_ = window_->isActiveWindow();
        window_->setVisible(form_.visible());
    }
    Control* focused = form_.focused();
    if (focused == focusShown_) return;
    focusShown_ = focused;
    auto* widget = focused ? qobject_cast<QWidget*>(objectOf(*focused)) : nullptr;
    if (widget && !widget->hasFocus() && window_->focusWidget() != widget)
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace pelorix
