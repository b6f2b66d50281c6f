#pragma once

#include "base/controls.h"

#include <array>
#include <cstdint>

namespace pelorix {

// The colours behind the roles, one table for each look of the program. Only the skin paints
// with them; the core names roles. The light table is what the program has always shown, but
// for the few inks that were too pale to read (under 4,5 : 1 on their background), which are
// darkened; the dark table keeps every ink at least as readable on the dark surfaces.
enum class Shade { Light, Dark };

struct Swatch {
    Color::Role role;
    std::uint32_t rgb; // 0xRRGGBB
};
using Palette = std::array<Swatch, Color::kRoles>;

const Palette& palette(Shade shade);
std::uint32_t rgbOf(Color colour, Shade shade);

} // namespace pelorix
