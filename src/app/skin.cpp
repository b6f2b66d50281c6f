#include "app/skin.h"

#include "app/make_room.h"
#include "app/menu_keys.h"
#include "app/window_trees.h"
#include "base/app_error.h"
#include "ui/program.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

// The pictures drawn for the program (pictures.qrc) and the help (help.qrc) live in the skin's
// static library, whose resources are registered by hand; outside any namespace, as Qt requires.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(help);
}

namespace pelorix {

Skin::Skin(Program& program) : program_(program), places_(program.env().dataFolder()) {
    registerPictures();
    const auto& forms = program.forms();
    build(*forms.front());
    for (auto it = forms.begin() + 1; it != forms.end(); ++it) {
        Form* form = *it;
        // Building the window drops this subscription, and its binder listens from then on.
        unbuilt_.emplace(form, form->subscribe([this, form] {
            if (!form->visible()) return;
            try {
                build(*form);
            } catch (const BindError& e) {
                throw AppError(e.what());
            }
        }));
    }
}

Skin::~Skin() {
    for (const auto& b : binders_)
        if (b->form().role() == Form::Role::Work && b->window().isVisible())
            keepPlace(b->form(), b->window());
    // Unhook the models before the widgets go.
    unbuilt_.clear();
    binders_.clear();
    workWindows_.clear();
    main_.reset();
}

void Skin::repaintAll() {
    for (const auto& b : binders_)
        b->repaintAll();
}

Binder& Skin::build(Form& form) {
    std::unique_ptr<QWidget> window = buildWindowTree(form.name());
    if (!window) throw BindError("There is no window layout for " + form.name());
    QWidget& bound = *window;
    if (!main_) {
        main_ = std::move(window);
        if (auto* bar = main_->findChild<QMenuBar*>()) new MenuKeys(*bar); // owned by the bar
    } else if (form.role() == Form::Role::Work) {
        // No owner window: the window manager lists it and raises it by a click like any
        // other, instead of keeping it above the main window.
        window->setWindowFlag(Qt::Window);
        workWindows_.push_back(std::move(window));
    } else {
        window->setParent(main_.get(), Qt::Tool);
        window.release(); // owned by the main window from here on
    }
    binders_.push_back(std::make_unique<Binder>(program_, form, bound, placement(bound, form)));
    if (form.role() == Form::Role::Work)
        QObject::connect(binders_.back().get(), &Binder::closed,
                         [this, &form, &bound] { keepPlace(form, bound); });
    unbuilt_.erase(&form);
    return *binders_.back();
}

Binder::Placement Skin::placement(const QWidget& window, const Form& form) {
    if (&window == main_.get())
        return [](const QWidget& main) { return QRect(QPoint(0, 0), main.size()); };
    if (form.role() == Form::Role::Tool)
        return [this](QWidget& tool) { return openingAgain(tool, false); };
    return [this, &form](QWidget& work) {
        if (placed_.contains(&work)) return openingAgain(work, true);
        placed_.insert(&work);
        const QRect screen = main_->screen()->availableGeometry();
        const auto kept = places_.placeOf(form.name(), screen, work.maximumSize(), mainFrame());
        if (kept && !coversOrigin(*kept, work)) return *kept;
        return opening(work, true);
    };
}

// Whether a window at `place` (frame's top left corner, client size) would cover the window,
// other than the main one, that it is asked for from.
bool Skin::coversOrigin(const QRect& place, const QWidget& window) const {
    const QWidget& from = origin(window);
    return &from != main_.get() && QRect(place.topLeft(), place.size().grownBy(mainFrame()))
                                       .intersects(from.frameGeometry());
}

void Skin::keepPlace(const Form& form, const QWidget& window) {
    places_.keep(form.name(), QRect(window.frameGeometry().topLeft(), window.size()));
}

// The program's window the user was in when another one first opens: it opens beside that one,
// so that the risk or the presets asked for from the journal do not hide the journal. A file
// chooser or a question stands for the window that asked it.
QWidget& Skin::origin(const QWidget& opening) const {
    // Between a file chooser closing and its window getting the focus back, none is active.
    QWidget* from =
        QApplication::activeWindow() ? QApplication::activeWindow() : lastProgramWindow();
    while (from && !from->property(kProgramWindow).toBool())
        from = from->parentWidget() ? from->parentWidget()->window() : nullptr;
    if (!from || from == &opening || !from->isVisible()) return *main_;
    return *from;
}

// Beside the window it was asked for from where that leaves both wholly in view, or where that
// window makes room for it; otherwise beside the main window, as when it is asked for from there.
QRect Skin::opening(QWidget& window, bool resizes) {
    placed_.insert(&window);
    QWidget& from = origin(window);
    if (&from != main_.get()) {
        if (const Beside place = beside(from, window, resizes); place.clear) return place.place;
        if (const auto place = makeRoom(from, window, resizes)) return *place;
    }
    return beside(*main_, window, resizes).place;
}

// Where it was, unless that covers the window it is asked for from now.
QRect Skin::openingAgain(QWidget& window, bool resizes) {
    const QRect was(window.frameGeometry().topLeft(), window.size());
    if (!placed_.contains(&window) || coversOrigin(was, window)) return opening(window, resizes);
    return was;
}

// Another window opens beside `anchor`, top edges level, so that it never covers its menu or
// fields: on the right, or on the left where only that side has room. A work window that fits on
// neither side is made narrower (and lower) to fit the wider side, as long as that leaves it
// usable; a tool window, or a screen with no such room, keeps its size on the wider side and stays
// within the screen, over as little of the anchor as it can.
Skin::Beside Skin::beside(const QWidget& anchor, const QWidget& other, bool resizes) const {
    const QRect near = anchor.frameGeometry();
    const QRect screen = main_->screen()->availableGeometry();
    const QMargins frame = mainFrame();
    QSize size = framedSize(other, resizes);
    const int roomRight = screen.right() - near.right();
    const int roomLeft = near.left() - screen.left();
    if (resizes) {
        const int room = std::max(roomRight, roomLeft);
        if (size.width() > room && room >= kNarrowestWorkWindow) size.setWidth(room);
        size.setHeight(std::min(size.height(), screen.height()));
    }
    const bool leftFits = size.width() <= roomLeft;
    const bool rightFits = size.width() <= roomRight;
    int x = near.right() + 1;
    if ((leftFits && !rightFits) || (!leftFits && !rightFits && roomLeft > roomRight))
        x = near.left() - size.width();
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(near.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {{QPoint(x, y), size.shrunkBy(frame)}, leftFits || rightFits};
}

// A work window with no room on either side for a window asked for from it makes room: the
// window opens at the screen's edge on the work window's wider side (over the main window, which
// is not where the trader works now), and the work window moves aside, narrowed to the rest of
// the screen where it must be, as long as that leaves it usable. It takes back its place when
// that window goes, unless the trader moved it meanwhile.
std::optional<QRect> Skin::makeRoom(QWidget& opener, QWidget& window, bool resizes) {
    if (!isWorkWindow(opener)) return std::nullopt;
    const QRect screen = main_->screen()->availableGeometry();
    const QMargins frame = mainFrame();
    const QSize size = framedSize(window, resizes);
    const QRect near = opener.frameGeometry();
    const int rest = std::min(near.width(), screen.width() - size.width());
    if (rest < std::min(near.width(), kNarrowestWorkWindow)) return std::nullopt;
    const bool onLeft = near.left() - screen.left() >= screen.right() - near.right();
    const int x = onLeft ? screen.left() : screen.right() + 1 - size.width();
    const int openerX = onLeft ? x + size.width() : x - rest;
    const QWindow* shown = opener.windowHandle();
    const QRect moved = QRect(openerX, near.top(), rest, near.height())
                            .marginsRemoved(shown ? shown->frameMargins() : frame);
    new GiveBackRoom(window, opener, moved);
    opener.setGeometry(moved);
    const int y = std::clamp(near.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size.shrunkBy(frame).boundedTo(screen.size().shrunkBy(frame)));
}

// The size a window opens at, frame included. A work window taller than the screen scrolls up
// and down: its scroll bar gets room of its own beside the content rather than hiding the
// content's right edge behind a sideways scroll.
QSize Skin::framedSize(const QWidget& window, bool resizes) const {
    QSize size = window.size().grownBy(mainFrame());
    if (resizes && size.height() > main_->screen()->availableGeometry().height())
        size.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
    return size;
}

bool Skin::isWorkWindow(const QWidget& window) const {
    return std::any_of(binders_.begin(), binders_.end(), [&window](const auto& b) {
        return &b->window() == &window && b->form().role() == Form::Role::Work;
    });
}

// A window not shown yet has no frame: the main window's frame stands in for its own.
QMargins Skin::mainFrame() const {
    const QWindow* handle = main_->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

Binder& Skin::binder(const Form& form) {
    for (const auto& b : binders_)
        if (&b->form() == &form) return *b;
    for (Form* f : program_.forms())
        if (f == &form) return build(*f);
    throw BindError("The window " + form.name() + " is not part of this skin");
}

} // namespace pelorix
