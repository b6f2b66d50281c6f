#pragma once

#include "app/binder.h"
#include "app/window_places.h"

#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace pelorix {

class Program;

// The program's windows on screen: each built from its Designer file and bound to its model.
// The first window is the main one, built at once; the tool windows are owned by it, so they go
// with it, the work windows stand on their own; each is built the first time its model is shown (or
// asked for here), which keeps start-up short. The main window opens at the top left corner of the
// screen, frame included; a tool window opens beside the window it was asked for from.
class Skin {
public:
    // Throws BindError when the main window does not match its model.
    explicit Skin(Program& program);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    QWidget& mainWindow() const { return *main_; }
    // The window and the binder of a form of the program, built now if it was not yet.
    QWidget& window(const Form& form) { return binder(form).window(); }
    Binder& binder(const Form& form);
    // Every window built so far painted again, after the look changed.
    void repaintAll();

private:
    Binder& build(Form& form);
    Binder::Placement placement(const QWidget& window, const Form& form);
    // Keeps where a work window is, for the next time it opens (in this run or the next).
    void keepPlace(const Form& form, const QWidget& window);
    // Where a window other than the main one opens the first time, and again when where it was
    // would cover the window it is now asked for from.
    QRect opening(QWidget& window, bool resizes);
    QRect openingAgain(QWidget& window, bool resizes);
    QWidget& origin(const QWidget& opening) const;
    struct Beside {
        QRect place;
        bool clear; // on a side of the anchor, sharing none of its pixels
    };
    Beside beside(const QWidget& anchor, const QWidget& other, bool resizes) const;
    std::optional<QRect> makeRoom(QWidget& opener, QWidget& window, bool resizes);
    QSize framedSize(const QWidget& window, bool resizes) const;
    bool coversOrigin(const QRect& place, const QWidget& window) const;
    bool isWorkWindow(const QWidget& window) const;
    QMargins mainFrame() const;
    // A work window made narrower to open beside the main window keeps at least this width.
    static constexpr int kNarrowestWorkWindow = 400;

    Program& program_;
    std::unique_ptr<QWidget> main_;
    std::vector<std::unique_ptr<Binder>> binders_;
    WindowPlaces places_;
    // The work windows, which have no owner window to go with.
    std::vector<std::unique_ptr<QWidget>> workWindows_;
    // The windows placed once already: shown again, they stay where they were.
    std::set<const QWidget*> placed_;
    // The windows not built yet, each waiting to be shown.
    std::map<const Form*, Subscription> unbuilt_;
};

} // namespace pelorix
