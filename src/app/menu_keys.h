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
// bar while that window is the active one: the menu is reached without the mouse.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFirstMenu();

    QPointer<QMenuBar> bar_;
    bool altOpens_;
    bool altAlone_ = false;
};

} // namespace pelorix
