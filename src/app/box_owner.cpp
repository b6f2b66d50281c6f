#include "app/box_owner.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace pelorix {
namespace {

const char* const kFocusAfterBox = "pelorixFocusAfterBox";
// The window manager's answer to the box's closing comes at once (the owner itself may be
// activated first, by Qt); an activation of another window later than this is the user's own.
constexpr int kWindowManagerAnswerMs = 1000;

} // namespace

QWidget* boxOwner() {
    return QApplication::activeWindow();
}

void returnFocusAfterBox(QWidget* owner) {
    if (!owner || !owner->isVisible()) return;
    owner->setProperty(kFocusAfterBox, true);
    QTimer::singleShot(kWindowManagerAnswerMs, owner,
                       [owner] { owner->setProperty(kFocusAfterBox, QVariant()); });
    owner->raise();
    owner->activateWindow();
}

void forgetFocusReturns() {
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setProperty(kFocusAfterBox, QVariant());
}

void keepFocusInProgram(QWidget* fallback) {
    QPointer<QWidget> window(fallback);
    QTimer::singleShot(kWindowManagerAnswerMs / 4, [window] {
        if (QApplication::activeWindow() || !window || !window->isVisible()) return;
        window->raise();
        window->activateWindow();
    });
}

bool passesFocusBackAfterBox(QWidget& activated) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->property(kFocusAfterBox).toBool() || window == &activated) continue;
        window->setProperty(kFocusAfterBox, QVariant());
        if (!window->isVisible()) return false;
        window->raise();
        window->activateWindow();
        return true;
    }
    return false;
}

} // namespace pelorix
