#include "app/skin.h"

#include "app/window_trees.h"
#include "base/app_error.h"
#include "ui/program.h"

#include <QScreen>
#include <QWindow>

#include <algorithm>

// The pictures drawn for the program (pictures.qrc) live in the skin's static library, whose
// resources are registered by hand; outside any namespace, as Qt requires.
static void registerPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace pelorix {

Skin::Skin(Program& program) : program_(program) {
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
    // Unhook the models before the widgets go.
    unbuilt_.clear();
    binders_.clear();
    main_.reset();
}

Binder& Skin::build(Form& form) {
    std::unique_ptr<QWidget> window = buildWindowTree(form.name());
    if (!window) throw BindError("There is no window layout for " + form.name());
    QWidget& bound = *window;
    if (!main_) {
        main_ = std::move(window);
    } else {
        window->setParent(main_.get(), Qt::Tool);
        window.release(); // owned by the main window from here on
    }
    binders_.push_back(std::make_unique<Binder>(program_, form, bound, placement(bound)));
    unbuilt_.erase(&form);
    return *binders_.back();
}

Binder::Placement Skin::placement(const QWidget& window) const {
    if (&window == main_.get()) return [](const QWidget&) { return QPoint(0, 0); };
    return [this](const QWidget& tool) { return besideMainWindow(tool); };
}

// A tool window opens beside the main window, top edges level, so that it never covers the main
// window's menu or fields; where the screen has no room on the right it goes to the left, and
// it always stays within the screen.
QPoint Skin::besideMainWindow(const QWidget& tool) const {
    const QRect main = main_->frameGeometry();
    const QRect screen = main_->screen()->availableGeometry();
    // The tool window has no frame yet: the main window's frame stands in for its size.
    const QWindow* mainHandle = main_->windowHandle();
    const QMargins frame = mainHandle ? mainHandle->frameMargins() : QMargins();
    const QSize size = tool.size().grownBy(frame);
    int x = main.right() + 1;
    if (x + size.width() > screen.right() + 1 && main.left() - size.width() >= screen.left())
        x = main.left() - size.width();
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    const int y = std::clamp(main.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

Binder& Skin::binder(const Form& form) {
    for (const auto& b : binders_)
        if (&b->form() == &form) return *b;
    for (Form* f : program_.forms())
        if (f == &form) return build(*f);
    throw BindError("The window " + form.name() + " is not part of this skin");
}

} // namespace pelorix
