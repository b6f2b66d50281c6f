#include "app/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>

namespace pelorix {

namespace {

QMenuBar* menuBarOf(const QAction& action) {
    for (QObject* holder : action.associatedObjects())
        if (auto* bar = qobject_cast<QMenuBar*>(holder)) return bar;
    return nullptr;
}

// The letter a title underlines, lower case; nothing when it has no mnemonic.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// The Russian letter on the key that types `latin` in the Latin layout: a mnemonic of the
// Russian titles is found by the key's place, whichever layout is on.
QChar russianLetterOnKey(QChar latin) {
    static const QString kLatin = QStringLiteral("qwertyuiop[]asdfghjkl;'zxcvbnm,.`");
    static const QString kRussian = QStringLiteral("йцукенгшщзхъфывапролджэячсмитьбюё");
    const qsizetype at = kLatin.indexOf(latin.toLower());
    return at < 0 ? QChar() : kRussian[at];
}

} // namespace

QString actionTitle(const QAction& action, const QString& title) {
    // No text of the program marks a letter with "&": one in a title (a preset the trader named
    // «Газ & нефть») is shown as typed, never taken for a mark.
    QString escaped = title;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QMenuBar* bar = menuBarOf(action);
    if (!bar) return escaped;
    QList<QChar> taken;
    for (const QAction* other : bar->actions())
        if (other != &action) taken << mnemonicOf(other->text());
    for (qsizetype i = 0; i < escaped.size(); ++i)
        if (escaped[i].isLetter() && !taken.contains(escaped[i].toLower()))
            return escaped.insert(i, QLatin1Char('&'));
    return escaped;
}

MenuKeys::MenuKeys(QMenuBar& bar)
    : QObject(&bar), bar_(&bar),
      // A style that already opens the bar with Alt (the Windows one) keeps its own way.
      altOpens_(!bar.style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, &bar)) {
    // Seen before any widget of the window: the key is taken at the first object it reaches.
    qApp->installEventFilter(this);
}

bool MenuKeys::eventFilter(QObject*, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    if (!bar_ || QApplication::activeWindow() != bar_->window() ||
        QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return false;
    const auto& key = static_cast<QKeyEvent&>(*event);
    if (type == QEvent::KeyPress) {
        altAlone_ = key.key() == Qt::Key_Alt && !key.isAutoRepeat();
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
            openFirstMenu();
            return true;
        }
        if (key.modifiers() == Qt::AltModifier && key.text().size() == 1)
            return openByMnemonic(russianLetterOnKey(key.text().front()));
        const bool enter =
            key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
        if (enter && key.modifiers() == Qt::NoModifier) return triggerChosenTitle();
        return false;
    }
    if (altOpens_ && key.key() == Qt::Key_Alt && altAlone_ && !key.isAutoRepeat()) {
        altAlone_ = false;
        openFirstMenu();
        return true;
    }
    return false;
}

void MenuKeys::openFirstMenu() {
    const auto actions = bar_->actions();
    for (QAction* action : actions)
        if (action->isVisible() && action->isEnabled()) {
            bar_->setActiveAction(action);
            return;
        }
}

} // namespace pelorix

namespace pelorix {

bool MenuKeys::openByMnemonic(QChar letter) {
    if (letter.isNull()) return false;
    const auto actions = bar_->actions();
    for (QAction* action : actions) {
        if (!action->isVisible() || !action->isEnabled() || mnemonicOf(action->text()) != letter)
            continue;
        if (action->menu())
            bar_->setActiveAction(action);
        else
            action->trigger();
        return true;
    }
    return false;
}

bool MenuKeys::triggerChosenTitle() {
    // A title without a menu («О программе»), reached with the arrows: Enter opens what it
    // names, as a click does (the style leaves it to the bar, which does nothing with it).
    // A title is chosen by the keyboard when the bar has the keys, or when the mouse, which
    // highlights the title it passes over, is not over the bar.
    QAction* chosen = bar_->activeAction();
    const bool byKeyboard = bar_->hasFocus() || !bar_->underMouse();
    if (!byKeyboard || !chosen || chosen->menu() || !chosen->isEnabled()) return false;
    QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_, &leave);
    chosen->trigger();
    return true;
}

} // namespace pelorix
