#pragma once

#include "base/form.h"

namespace pelorix {

// The help: how to use the program, inside the program (F1, «Справка → Прочитать», the title
// link). The document is the skin's, in the program's resources, so it reads the same in a
// build and in the package and needs no application of the desktop. Escape closes it.
class HelpWindow : public Form {
public:
    explicit HelpWindow(const Environment& env);
};

} // namespace pelorix
