#pragma once

#include "base/form.h"
#include "base/handler_boundary.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

#include <stdexcept>
#include <vector>

class QComboBox;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTabBar;

namespace pelorix {

// A window's widget tree does not fit its model; the message lists every misfit.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every way the widget tree built for a window and the window's model fail to match, one line
// each; empty when they match. The window itself carries the form's name; every control except
// a hidden value slot has exactly one widget (or action) of its kind under the control's name;
// every named widget and action has a control. The insides of a control's widget (a combo box's
// line edit, a tab bar's scroll buttons) and other windows it owns are not looked at.
QStringList bindingMismatches(const Form& form, QWidget& window);

// Every text a window's design shows that differs from the text its model starts with, one line
// each: the window's title, each control's text or caption, a pick list's items and a tab strip's
// tabs (a design may leave the items and tabs out). The model is the home of each text and the
// binder shows the model's; the design repeats them only so that it reads as the window looks.
QStringList captionMismatches(const Form& form, QWidget& window);

// Marks the top-level widgets that are windows of the program, so that a window can tell
// whether it gets the focus back from another of them or from a message box or another program.
inline constexpr const char* kProgramWindow = "pelorixWindow";

// The program's window the user was last in (a file chooser or a box does not count); nullptr
// when it is gone.
QWidget* lastProgramWindow();

// Joins one window model to its widget tree, knowing nothing of any particular window.
// User to model: typed characters pass the control's key filter, user edits and choices become
// model texts, and focus moves, clicks, keys, hover, activation and close requests run the
// model's handlers behind the program's handler boundary. Model to widgets: every change of a
// control or of the window repaints its widget, with the widget's signals blocked so that a
// repaint never reads as a user action.
class Binder : public QObject {
    Q_OBJECT
public:
    // Where a window's frame (title bar and borders included) goes each time it is shown: its
    // top left corner, and the size of its client area (kept only by a window that resizes).
    using Placement = std::function<QRect(QWidget& window)>;

    // Throws BindError when the tree does not match the model. Without a placement the window
    // manager places the window.
    Binder(HandlerBoundary& boundary, Form& form, QWidget& window, Placement placement = {});
    ~Binder() override;
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    Form& form() const { return form_; }
    QWidget& window() const { return *window_; }
    // The widget or action that shows the control; nullptr for a hidden value slot.
    QObject* objectOf(const Control& control) const;
    // Paints every control again: the colours its roles take have changed (light or dark).
    void repaintAll();

signals:
    // The user closed the window and its model let it close.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        Control* control;
        QPointer<QObject> object;
    };

    // User to model, one function for each kind of widget.
    void attach(Control& control, QObject& object);
    void attachEdit(QLineEdit& edit, Control& control);
    void attachCombo(QComboBox& box, Control& control);
    void attachTabBar(QTabBar& bar, TabControl& tabs);
    void attachLabel(QLabel& label, const Control& control);
    void click(Control& control);
    void listenTo(QObject& object, Control& control);
    void paint(Control& control);
    void paintWindow();
    void placeFrame();
    void setUpWindow();
    // A work window: its designed client area scrolls inside a window the user may resize.
    void makeScrolling(QWidget& clientArea, const QSize& client);

    bool windowEvent(QEvent& event);
    bool keyPress(Control& control, QObject& receiver, QKeyEvent& event);
    // Tells the window a key pressed in it, with `focused` (or none) holding the focus, and
    // closes the window when the key asks for it.
    KeyAnswer windowKey(Control* focused, const QKeyEvent& event);
    bool inputMethodText(Control& control, QObject& receiver, QInputMethodEvent& event);
    void mouseEvent(Control& control, QObject& watched, QEvent& event);
    void focusIn(Control& control, Qt::FocusReason reason);
    void selectAfterClick(Control& control, QObject& watched);
    // What the control's key filter lets through of the typed characters, as replaced.
    std::u32string filtered(Control& control, const std::u32string& typed);
    void resend(QObject& receiver, QEvent& replacement);
    // Tells the model which characters of the field are selected, before a typed key is filtered.
    void tellSelection(Control& control, QObject& receiver);
    void userText(Control& control, const QString& text);
    void userCheckedRadio(Control& control);
    void run(const std::function<void()>& handler);

    HandlerBoundary& boundary_;
    Form& form_;
    QPointer<QWidget> window_;
    std::vector<Binding> bindings_;
    // The model's changes that repaint the widgets: every control's and the window's own.
    std::vector<Subscription> repaints_;
    QHash<QObject*, Control*> controlOf_;
    int raisedCount_ = 0;
    Control* focusShown_ = nullptr;
    Placement placement_;
    std::optional<QPoint> framePlace_;
    // A tool window that goes while the user works in it hands him back to the program's window
    // he was in when it came up, as a box does (the window manager would pick the main window,
    // or none). Qt takes the activation away before the window's Hide: whether it had it is
    // noted as the hiding starts.
    QPointer<QWidget> opener_;
    bool handsBackFocus_ = false;
    bool skipNextActivation_ = false;
    bool resending_ = false;
    QObject* doubleClicked_ = nullptr;
    // The field a click has just brought the focus into, until the button is up.
    Control* clickFocused_ = nullptr;
    // Whether a field had the focus since the window was last shown: the first one is reached
    // as at a start, later activations return to it.
    bool focusedSinceShow_ = false;
};

} // namespace pelorix
