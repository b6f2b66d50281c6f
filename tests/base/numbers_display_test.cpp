// How the project's own windows write figures: in full, never in the scientific form, grouped
// by thousands, money, percentages and R with both decimals.
#include "base/numbers.h"

#include "support/error_of.h"
#include "support/grouped_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::nbsp;

TEST(PlainNumber, TheProjectsFiguresNeverTakeTheScientificForm) {
    struct Case {
        std::string text;
        std::string plain;      // plainNumber
        std::string hundredths; // signedTwoDecimals
    };
    const std::vector<Case> cases = {
        {"2,92670686553905E25", "29267068655390500000000000",
         "+29 267 068 655 390 500 000 000 000,00"},
        {"-1,5E15", "-1500000000000000", "-1 500 000 000 000 000,00"},
        {"123456789012345678", "123456789012346000", "+123 456 789 012 346 000,00"},
        {"1,25E-6", "0,00000125", "0,00"},
        {"-3,5E-8", "-0,000000035", "0,00"},
        {"106004000", "106004000", "+106 004 000,00"},
        {"2,675", "2,675", "+2,68"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Real value = parseNumber(c.text, ',');
        EXPECT_EQ(plainNumber(value, ','), c.plain);
        EXPECT_EQ(signedTwoDecimals(value, ','), nbsp(c.hundredths));
        // Read back, the full form is the figure formatNumber names.
        EXPECT_EQ(formatNumber(parseNumber(c.plain, ','), ','), formatNumber(value, ','));
    }
}

// The figures of the project's own windows: thousands grouped by a no-break space, money,
// percentages and R always with two decimals, rounded as the trader reads the figure.
TEST(TwoDecimals, GroupsThousandsAndKeepsBothDecimals) {
    struct Case {
        std::string text;
        char sep;
        std::string plain;   // twoDecimals
        std::string signed_; // signedTwoDecimals
    };
    const std::vector<Case> cases = {
        {"106004000", ',', "106 004 000,00", "+106 004 000,00"},
        {"-5390", ',', "-5 390,00", "-5 390,00"},
        {"999,995", ',', "1 000,00", "+1 000,00"},
        {"1000", '.', "1 000.00", "+1 000.00"},
        {"999", ',', "999,00", "+999,00"},
        {"695,2", ',', "695,20", "+695,20"},
        {"-0,5", ',', "-0,50", "-0,50"},
        {"0,005", ',', "0,00", "0,00"},  // a tie goes to the even hundredth
        {"-0,004", ',', "0,00", "0,00"}, // no "-0,00"
        {"0", ',', "0,00", "0,00"},
        {"1,25E-6", ',', "0,00", "0,00"},
        {"2,92670686553905E25", ',', "29 267 068 655 390 500 000 000 000,00",
         "+29 267 068 655 390 500 000 000 000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Real value = parseNumber(c.text, c.sep);
        EXPECT_EQ(twoDecimals(value, c.sep), nbsp(c.plain));
        EXPECT_EQ(signedTwoDecimals(value, c.sep), nbsp(c.signed_));
    }
    EXPECT_EQ(errorOf([] { twoDecimals(std::numeric_limits<Real>::infinity(), ','); }),
              "Invalid floating point operation");
}

// Prices, sizes and counts keep the digits they have; only the whole part is grouped.
TEST(GroupedNumber, GroupsOnlyTheWholePart) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"265260", "265 260"},
        {"1,08345", "1,08345"},
        {"-83100,5", "-83 100,5"},
        {"1234,56789", "1 234,56789"},
        {"100", "100"},
        {"0", "0"},
        {"1,5E15", "1 500 000 000 000 000"},
        {"2,5E-7", "0,00000025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(groupedNumber(parseNumber(c.text, ','), ','), nbsp(c.shown));
    }
}

} // namespace
} // namespace pelorix
