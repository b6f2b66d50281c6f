#include "analysis/price_scale.h"

#include <cmath>

namespace pelorix {

PriceScale::PriceScale(Real entry, Real stop) : entry_(entry) {
    const Real typicalStop = std::fabs(entry) * kTypicalStop;
    const Real stopDistance = std::fabs(entry - stop);
    stopOutOfScale_ = stopDistance > kLimit * typicalStop;
    typical_ = stopOutOfScale_ || stopDistance == 0 ? typicalStop : stopDistance;
}

Real PriceScale::distances(Real price) const {
    // An entry of 0 leaves nothing to measure by: every price is in scale.
    if (typical_ == 0) return 0;
    return std::fabs(price - entry_) / typical_;
}

} // namespace pelorix
