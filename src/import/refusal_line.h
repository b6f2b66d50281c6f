#pragma once

#include "base/controls.h"
#include "base/say.h"
#include "base/subscription.h"
#include "storage/connection.h"

namespace pelorix {

// The reference windows have no status line, only the hint under their grid. While the
// reference database refuses changes (another program holds it, or it is damaged) the hint
// gives way to why, in the loss colour, so that a change that did not reach the file never looks
// saved; the lock itself is told in a box once in the run. The typing stays in the grid's row,
// saved when the user moves on once the file is free, and the hint comes back.
Subscription showRefusalsIn(Label& hint, Connection& connection);

inline constexpr const char* kNotSavedLocked =
    SAY_NOOP("Base", "Правка не сохранена: база занята другой программой");
inline constexpr const char* kNotSavedDamaged =
    SAY_NOOP("Base", "Правки не сохраняются: база данных повреждена");

} // namespace pelorix
