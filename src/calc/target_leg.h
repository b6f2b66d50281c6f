#pragma once

#include "base/numbers.h"

namespace pelorix {

// One exit of a trade with several targets: its price and its share of the position in percent.
// The legs of a plan sum to 100 %; no legs means the ticket's one target.
struct TargetLeg {
    Real price = 0;
    Real sharePercent = 0;
};

} // namespace pelorix
