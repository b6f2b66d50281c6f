#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace pelorix {

// What the windows on screen show, for the desktop tests, which cannot read a field: every
// tenth of a second the texts of the named fields, pick lists, labels, buttons and the first rows
// of the tables of the program's visible windows, one "WINDOW/NAME<TAB>TEXT" line each (a box
// over them: "Box/:title", "Box/text" and a "Box/button" each), and a "cut WINDOW/NAME" line for
// each label or button whose text is wider than the room it has, are written whole to the file
// PELORIX_WIDGET_PROBE names (through a temporary file renamed over it, so a reader never sees
// half of it), and only when something changed. Off unless the variable is set.
class WidgetProbe : public QObject {
public:
    static std::unique_ptr<WidgetProbe> fromEnvironment();

private:
    explicit WidgetProbe(QString path);
    void tick();

    QString path_;
    QString written_;
    QTimer timer_;
};

} // namespace pelorix
