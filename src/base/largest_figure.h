#pragma once

namespace pelorix {

// The windows show every figure below this in full, never in the scientific form; a price, a
// size or money past it is a typo, and refused where it would reach the journal's figures.
inline constexpr double kLargestFigure = 1e15;

} // namespace pelorix
