/*
 * Watches one window for its hiding, then gives the opener back its earlier place once and deletes
 * itself.
 */
#include "app/make_room.h"

#include <QEvent>

namespace pelorix {

GiveBackRoom::GiveBackRoom(QWidget& window, QWidget& opener, const QRect& moved)
    : QObject(&window), opener_(&opener), before_(opener.geometry()), moved_(moved) {
    window.installEventFilter(this);
}

bool GiveBackRoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide) return QObject::eventFilter(watched, event);
    // A geometry other than `moved` means the opener was moved meanwhile, so it keeps that place.
    if (opener_ && opener_->isVisible() && opener_->geometry() == moved_)
        opener_->setGeometry(before_);
    watched->removeEventFilter(this);
    deleteLater();
    return false;
}

} // namespace pelorix
