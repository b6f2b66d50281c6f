#include "calc/sized_trade.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelorix {

namespace {

// Sizes are cut to steps from quotients such as 2000 ÷ 10 that a binary fraction may leave a
// hair below the whole number they are.
constexpr Real kHair = 1e-9L;

Real stepsIn(Real size, Real step) {
    return std::floor(size / step + kHair) * step;
}

} // namespace

bool SizedTrade::fits(Real size) const {
    if (size < 0) return false;
    if (riskPercent && *riskPercent > 0 &&
        positionOf(size).riskMoney > roundDecimalTo2(capital * *riskPercent / 100))
        return false;
    switch (market) {
    case MarketTab::Stocks:
        return roundDecimalTo2(size * entry) <= capital;
    case MarketTab::Futures:
        return roundDecimalTo2(size * marginPerContract) <= capital;
    case MarketTab::Forex:
        return size <= capital * 100; // the largest lot the calculation accepts
    }
    return true;
}

Real SizedTrade::defaultTakenSize() const {
    return largestFitting(optimal ? optimal->size : std::numeric_limits<Real>::infinity());
}

Real SizedTrade::largestFitting(Real bound) const {
    const Real asked = bound;
    const Real unitRisk = -netResultAt(unit, stop);
    if (riskPercent && *riskPercent > 0 && unitRisk > 0)
        bound = std::min(bound, capital * *riskPercent / 100 / unitRisk);
    if (market == MarketTab::Stocks && entry > 0) bound = std::min(bound, capital / entry);
    if (market == MarketTab::Futures && marginPerContract > 0)
        bound = std::min(bound, capital / marginPerContract);
    if (market == MarketTab::Forex) bound = std::min(bound, capital * 100);
    if (!std::isfinite(bound)) bound = requested.size;

    // The bounds are worked in binary fractions; the step that fits is checked to the kopeck.
    Real size = stepsIn(std::max<Real>(bound, 0), sizeStep);
    while (size > 0 && !fits(size))
        size -= sizeStep;
    size = std::max<Real>(size, 0);
    // A risk of exactly the allowed kopecks may leave the binary bound a hair below its step.
    if (size + sizeStep <= asked && fits(size + sizeStep)) size += sizeStep;
    return size;
}

} // namespace pelorix
