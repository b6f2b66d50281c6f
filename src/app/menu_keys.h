#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QMenuBar;

namespace pelorix {

// The text a menu item or a menu bar's title shows for `title`, every "&" of it shown as typed. A
// title of the bar also gets the mnemonic (&) before its first letter that no other title of the
// bar underlines, so Alt with that letter opens it.
QString actionTitle(const QAction& action, const QString& title);

// F10, and Alt pressed and let go on its own, open the first menu of the main window's menu
// bar while that window is the active one: the menu is reached without the mouse. Alt with a
// title's letter opens it in the Latin layout too, by the key's place, and Enter runs a title
// without a menu.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFirstMenu();
    // Alt with a letter key in any layout opens the title that underlines the Russian letter
    // on that key; false when no title does.
    bool openByMnemonic(QChar letter);
    // Enter on a title without a menu, reached by the keyboard, runs it.
    bool triggerChosenTitle();

    QPointer<QMenuBar> bar_;
    bool altOpens_;
    bool altAlone_ = false;
};

} // namespace pelorix
