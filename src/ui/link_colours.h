#pragma once

#include "base/controls.h"

namespace pelorix {

// The colour a link to the maker's pages takes under the mouse.
inline constexpr Color kLinkHover = Color::of(Color::Role::LinkHover);

} // namespace pelorix
