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
