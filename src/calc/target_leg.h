#pragma once

#include "base/numbers.h"

namespace pelorix {

// One exit of a trade with several targets: the price it closes at and the share of the position
// it closes, in percent (the legs of a plan sum to 100).
struct TargetLeg {
    Real price = 0;
    Real sharePercent = 0;
};

} // namespace pelorix
