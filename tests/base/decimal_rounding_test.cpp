#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace pelorix {
namespace {

// Figures read back from a double column (the journal's) carry their binary error: 2,675 is
// 2,67499999999999982236431605997495353221893310546875 there. Rounded as the user reads them,
// ties go to the even hundredth whichever side of the tie the double fell.
TEST(RoundDecimalTo2, RoundsTheFigureAsReadTiesToEven) {
    struct Case {
        double value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {2.675, "2,68"},
        {8.345, "8,34"},
        {1.115, "1,12"},
        {0.285, "0,28"},
        {-2.675, "-2,68"},
        {0.005, "0"},
        {0.015, "0,02"},
        {0.0051, "0,01"},
        {-0.004, "0"},
        {99.995, "100"},
        {1234.5678, "1234,57"},
        {7, "7"},
        {1e20, "1E20"},
        {100.000000000001, "100"},
        // The average of four results in R, 1 + 1 − 1,2 + 2,3 over 4: a tie at 0,775.
        {(1.0 + 1.0 - 1.2 + 2.3) / 4, "0,78"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Real rounded = roundDecimalTo2(c.value);
        EXPECT_EQ(formatNumber(rounded, ','), c.expected);
        EXPECT_FALSE(std::signbit(rounded) && rounded == 0) << "no negative zero";
    }
    EXPECT_TRUE(std::isinf(roundDecimalTo2(std::numeric_limits<Real>::infinity())));
}

} // namespace
} // namespace pelorix
