#include "ui/help_window.h"
#include "base/say.h"

namespace pelorix {

// A tool window of a fixed size: the document scrolls in its own view, which a work window's
// scrolled design would cut at the side when narrowed beside the main window.
HelpWindow::HelpWindow(const Environment& env)
    : Form(env, "Help", say("HelpWindow", "Справка Pelorix"), 600, 600) {}

} // namespace pelorix
