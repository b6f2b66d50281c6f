#include "app/binder.h"

#include "app/box_owner.h"
#include "app/drawing_painter.h"
#include "app/key_events.h"
#include "app/named_objects.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

namespace pelorix {

namespace {

// The program's window the user was last in (a file chooser or a box does not count).
QPointer<QWidget>& lastActiveWindow() {
    static QPointer<QWidget> window;
    return window;
}

std::string joinLines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace

QWidget* lastProgramWindow() {
    return lastActiveWindow().data();
}

Binder::Binder(HandlerBoundary& boundary, Form& form, QWidget& window, Placement placement)
    : boundary_(boundary), form_(form), window_(&window), placement_(std::move(placement)) {
    const QStringList problems = bindingMismatches(form, window);
    if (!problems.isEmpty())
        throw BindError("The window " + form.name() + " does not match its model:\n" +
                        joinLines(problems));

    const auto named = namedObjects(window);
    for (Control* control : form.controls()) {
        if (control->kind() == ControlKind::Slot) continue;
        QObject* object = named.value(QString::fromStdString(control->name())).front();
        bindings_.push_back({control, object});
        attach(*control, *object);
        repaints_.push_back(control->subscribe([this, control] { paint(*control); }));
        paint(*control);
    }
    setUpWindow();
    // A window bound while its model is already shown (the tool windows are built when the menu
    // first shows them) comes to the front with the focus like any later show.
    raisedCount_ = form.visible() ? form.raiseCount() - 1 : form.raiseCount();
    repaints_.push_back(form.subscribe([this] { paintWindow(); }));
    paintWindow();
}

Binder::~Binder() = default;

QObject* Binder::objectOf(const Control& control) const {
    for (const Binding& b : bindings_)
        if (b.control == &control) return b.object;
    return nullptr;
}

void Binder::run(const std::function<void()>& handler) {
    boundary_.dispatch(handler);
}

void Binder::listenTo(QObject& object, Control& control) {
    controlOf_.insert(&object, &control);
    object.installEventFilter(this);
}

void Binder::setUpWindow() {
    window_->setProperty(kProgramWindow, true);
    window_->setWindowTitle(QString::fromStdString(form_.caption()));
    auto* main = qobject_cast<QMainWindow*>(window_.data());
    QWidget& clientArea = main && main->centralWidget() ? *main->centralWidget() : *window_;
    // The designed client size, grown to hold every control where the desktop's fonts need
    // more room than the design gave; the same in every mode, whatever a mode hides.
    QRect content;
    for (const QWidget* child : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) content |= child->geometry();
    const QSize client = QSize(form_.clientWidth(), form_.clientHeight())
                             .expandedTo(QSize(content.right() + 1 + content.left(),
                                               content.bottom() + 1 + content.left()));
    if (form_.role() == Form::Role::Work) {
        makeScrolling(clientArea, client);
    } else if (main && main->centralWidget()) {
        // The client area excludes the menu bar; the frame follows from both.
        clientArea.setFixedSize(client);
        main->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window_->setFixedSize(client);
    }
    window_->installEventFilter(this);
}

void Binder::makeScrolling(QWidget& clientArea, const QSize& client) {
    auto* content = new QWidget;
    for (QWidget* child : clientArea.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->setParent(content);
    content->setFixedSize(client);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(&clientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    window_->resize(client);
    // Larger than its content beside a scroll bar, the window would show nothing more.
    const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    window_->setMaximumSize(client + QSize(bar, bar));
    // A field reached by the keyboard scrolls into view, in a window narrowed beside the main one.
    connect(qApp, &QApplication::focusChanged, scroll, [scroll, content](QWidget*, QWidget* now) {
        if (now && content->isAncestorOf(now)) scroll->ensureWidgetVisible(now);
    });
}

bool Binder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) return windowEvent(*event);
    if (framePlace_ && watched == window_->windowHandle() && event->type() == QEvent::Expose &&
        window_->windowHandle()->isExposed())
        placeFrame();
    Control* control = controlOf_.value(watched);
    if (!control) return false;
    switch (event->type()) {
    case QEvent::Paint:
        if (control->kind() != ControlKind::Picture) return false;
        paintDrawing(static_cast<QWidget&>(*watched), static_cast<Picture&>(*control).drawing());
        return true;
    case QEvent::KeyPress:
        return keyPress(*control, *watched, static_cast<QKeyEvent&>(*event));
    case QEvent::InputMethod:
        return inputMethodText(*control, *watched, static_cast<QInputMethodEvent&>(*event));
    case QEvent::FocusIn:
        focusIn(*control, static_cast<QFocusEvent&>(*event).reason());
        return false;
    default:
        mouseEvent(*control, *watched, *event);
        return false;
    }
}

// Whatever brings the user into a field, its whole value is selected, so that what he types
// replaces it: Tab, Shift+Tab, a key of the window's own (Enter, an arrow, which moved the model's
// focus first), a mnemonic, the window's first focus at its start, and the click that brings him
// in from elsewhere (selected once the button is up, so that a drag still selects what it
// covers). A return to the window (from a menu, a box or another window) keeps the field as he
// left it, as does a click into the field he is already in.
void Binder::focusIn(Control& control, Qt::FocusReason reason) {
    const bool returning =
        std::exchange(focusedSinceShow_, true) &&
        (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason);
    if (reason == Qt::MouseFocusReason) clickFocused_ = &control;
    const bool selects = !returning && reason != Qt::MouseFocusReason;
    run([this, &control, selects] {
        if (selects)
            form_.moveFocus(control);
        else
            form_.setFocus(control);
    });
}

void Binder::selectAfterClick(Control& control, QObject& watched) {
    auto* text = dynamic_cast<TextControl*>(&control);
    const auto* edit = qobject_cast<QLineEdit*>(&watched);
    if (!text || !edit || edit->hasSelectedText() || !edit->hasFocus()) return;
    run([text] { text->selectAll(); });
}

// Clicks on a field or a label and the mouse passing over a label run their handlers; the
// widget still gets each event.
void Binder::mouseEvent(Control& control, QObject& watched, QEvent& event) {
    auto* label = qobject_cast<QLabel*>(&watched);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (qobject_cast<QLineEdit*>(&watched) &&
            static_cast<QMouseEvent&>(event).button() == Qt::LeftButton && control.onClick)
            run(control.onClick);
        break;
    case QEvent::MouseButtonDblClick:
        // The button going up after a double click ends no second click.
        if (label) doubleClicked_ = &watched;
        break;
    case QEvent::MouseButtonRelease: {
        if (std::exchange(clickFocused_, nullptr) == &control) selectAfterClick(control, watched);
        if (std::exchange(doubleClicked_, nullptr) == &watched) break;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (label && mouse.button() == Qt::LeftButton &&
            label->rect().contains(mouse.position().toPoint()) && control.onClick)
            run(control.onClick);
        break;
    }
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (label && control.onMouseMove) run(control.onMouseMove);
        break;
    case QEvent::Leave:
        if (label && control.onMouseLeave) run(control.onMouseLeave);
        break;
    default:
        break;
    }
}

std::u32string Binder::filtered(Control& control, const std::u32string& typed) {
    auto* text = dynamic_cast<TextControl*>(&control);
    if (!text) return typed;
    std::u32string passed;
    for (const char32_t ch : typed) {
        std::optional<char32_t> kept; // a filter that fails refuses the character
        run([text, ch, &kept] { kept = text->filterKey(ch); });
        if (kept) passed.push_back(*kept);
    }
    return passed;
}

void Binder::tellSelection(Control& control, QObject& receiver) {
    auto* text = dynamic_cast<TextControl*>(&control);
    auto* edit = qobject_cast<QLineEdit*>(&receiver);
    if (!text || !edit) return;
    const QString shown = edit->text();
    const qsizetype start = edit->hasSelectedText() ? edit->selectionStart() : shown.size();
    const auto codePoints = [](const QString& part) {
        return static_cast<std::size_t>(part.toStdU32String().size());
    };
    text->select(codePoints(shown.left(start)),
                 edit->hasSelectedText() ? codePoints(edit->selectedText()) : 0);
}

void Binder::resend(QObject& receiver, QEvent& replacement) {
    resending_ = true;
    QCoreApplication::sendEvent(&receiver, &replacement);
    resending_ = false;
}

KeyAnswer Binder::windowKey(Control* focused, const QKeyEvent& event) {
    const auto key = modelKey(event);
    if (!key) return KeyAnswer::Pass;
    KeyAnswer answer = KeyAnswer::Pass;
    run([this, focused, k = *key, &answer] { answer = form_.keyDown(focused, k); });
    // Closed as the window manager closes it, once the key's handling is over.
    if (answer == KeyAnswer::Close)
        QMetaObject::invokeMethod(window_.data(), &QWidget::close, Qt::QueuedConnection);
    return answer;
}

bool Binder::keyPress(Control& control, QObject& receiver, QKeyEvent& event) {
    if (resending_) return false;
    // The window and the key-down handler come first. A key the window takes (Ctrl+Enter,
    // Escape, Ctrl+A) ends there; any other still does its ordinary work in the field it was
    // pressed in.
    if (windowKey(&control, event) != KeyAnswer::Pass) return true;

    const std::u32string typed = typedCharacters(event);
    if (typed.empty()) return false;
    tellSelection(control, receiver);
    const std::u32string passed = filtered(control, typed);
    if (passed == typed) return false;
    if (passed.empty()) return true; // refused: the field never sees it
    // Replaced: the field gets the filter's characters instead, typed plainly.
    QKeyEvent replaced(QEvent::KeyPress, keyCodeFor(passed), Qt::NoModifier, fromCodePoints(passed),
                       event.isAutoRepeat());
    resend(receiver, replaced);
    return true;
}

bool Binder::inputMethodText(Control& control, QObject& receiver, QInputMethodEvent& event) {
    // An input method hands over typed text without key presses; it passes the same filter.
    if (resending_ || event.commitString().isEmpty()) return false;
    const std::u32string typed = event.commitString().toStdU32String();
    tellSelection(control, receiver);
    const std::u32string passed = filtered(control, typed);
    if (passed == typed) return false;
    QInputMethodEvent replaced(event.preeditString(), event.attributes());
    replaced.setCommitString(fromCodePoints(passed), event.replacementStart(),
                             event.replacementLength());
    resend(receiver, replaced);
    return true;
}

bool Binder::windowEvent(QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
        // A key from a widget of no control (the window itself, a grid's cell editor): the
        // window's own keys still work there. Keys of a control were answered in its filter.
        if (controlOf_.contains(QApplication::focusWidget())) return false;
        return windowKey(nullptr, static_cast<QKeyEvent&>(event)) != KeyAnswer::Pass;
    case QEvent::WindowActivate:
        lastActiveWindow() = window_;
        if (passesFocusBackAfterBox(*window_)) return false;
        // Only a return from another window of the program counts; closing a message box over
        // the window does not, so a handler that shows one cannot run itself again and again.
        if (skipNextActivation_) {
            skipNextActivation_ = false;
            return false;
        }
        boundary_.activate(form_);
        return false;
    case QEvent::WindowDeactivate: {
        const QWidget* next = QApplication::activeWindow();
        skipNextActivation_ = !(next && next->property(kProgramWindow).toBool());
        return false;
    }
    case QEvent::Show:
        focusedSinceShow_ = false;
        if (lastActiveWindow() != window_) opener_ = lastActiveWindow();
        // Escape on one window and a key for another at once: the new window keeps the focus.
        forgetFocusReturns();
        return false;
    case QEvent::Hide:
        // A work window is an ordinary window: where the focus goes after it is the window
        // manager's to say, and a click on another window meanwhile must not be undone; only
        // where it gives the focus to none does the window it came from take it.
        if (!std::exchange(handsBackFocus_, false)) return false;
        if (form_.role() == Form::Role::Tool)
            returnFocusAfterBox(opener_);
        else
            keepFocusInProgram(opener_ ? opener_.data() : lastActiveWindow().data());
        return false;
    case QEvent::Close:
        if (!boundary_.close(form_)) {
            event.ignore();
            return true;
        }
        handsBackFocus_ = window_->isActiveWindow();
        emit closed();
        return false;
    default:
        return false;
    }
}

} // namespace pelorix
