#pragma once

#include "base/numbers.h"

#include <optional>

namespace pelorix {

// Figures far outside what a trader usually types, most often a slip of the keys (digits typed
// onto the old value, a comma in the wrong place). They are marked for a second look, never
// refused: a trade may really be that wide.
inline constexpr double kUsualRiskPercentUpTo = 10;
inline constexpr double kUsualPercentFromEntryUpTo = 30;

inline bool unusualRisk(std::optional<Real> percent) {
    return percent && *percent > kUsualRiskPercentUpTo;
}

// A stop or a target more than 30 % away from the entry; nothing is marked until both are typed.
inline bool farFromEntry(std::optional<Real> entry, std::optional<Real> price) {
    if (!entry || !price || *entry <= 0 || *price <= 0) return false;
    const Real distance = *price > *entry ? *price - *entry : *entry - *price;
    // In whole percents, so that a price exactly 30 % away is not pushed over by a binary 0,3.
    return distance * 100 > *entry * kUsualPercentFromEntryUpTo;
}

} // namespace pelorix
