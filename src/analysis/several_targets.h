#pragma once

#include "calc/sized_trade.h"
#include "calc/target_leg.h"

#include <string>
#include <vector>

namespace pelorix {

// Up to four exits, each for a share of the position.
constexpr int kMaxTargets = 4;

// One target as the user typed it: its price and its share of the position in percent.
struct TargetText {
    std::string price;
    std::string share;
};

// The targets read from the rows, or the reason they cannot be used. No rows filled in means
// the single target of the calculation.
struct TargetsRead {
    std::vector<TargetLeg> legs;
    std::string error; // in the program's words; empty when the rows are good
};

// Reads the filled rows (a row with both texts empty is skipped): each needs a price on the
// profit side of the entry and a share above 0 and at most 100, and the shares must sum to
// 100 % (to the hundredth).
TargetsRead readTargets(const std::vector<TargetText>& rows, const SizedTrade& trade, char sep);

// The position's gain, and the exit commission paid, when each leg closes its share at its
// price.
struct BlendedExit {
    Real yieldMoney = 0;
    Real exitCost = 0;
};
BlendedExit blendedExit(const SizedTrade& trade, const SizedPosition& position,
                        const std::vector<TargetLeg>& legs);

} // namespace pelorix
