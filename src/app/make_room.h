#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace pelorix {

// A work window that moved aside to make room for another window gives that room back when the
// other window goes: it takes its place again, unless the trader has moved it meanwhile (then
// his place stands). Owned by the window given room, it ends with it.
class GiveBackRoom : public QObject {
public:
    // `opener` was at its place now and moves to `moved` (client geometry) for `window`.
    GiveBackRoom(QWidget& window, QWidget& opener, const QRect& moved);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> opener_;
    QRect before_;
    QRect moved_;
};

} // namespace pelorix
