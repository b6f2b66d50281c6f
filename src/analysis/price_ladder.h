#pragma once

#include "analysis/figure_text.h"
#include "analysis/several_targets.h"
#include "analysis/trade_figures.h"
#include "base/drawing.h"

namespace pelorix {

// The trade as the long/short tools draw it, on a price scale (y: price, x: 0 to 1 across the
// picture): the loss zone red from the entry to the stop, the profit zone green from the entry
// to the farthest target, a line for the entry, the stop and each target, dashed lines for the
// break-even exit and the 1R, 2R, 3R prices, each labelled with its price, the position's
// result there in money and in R. `legs` empty means the calculation's single target.
Drawing priceLadder(const SizedTrade& trade, const SizedPosition& position,
                    const PositionFigures& figures, const std::vector<TargetLeg>& legs,
                    const FigureText& text);

} // namespace pelorix
