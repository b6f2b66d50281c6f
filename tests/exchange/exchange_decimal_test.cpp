#include "exchange/exchange_decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelorix {
namespace {

TEST(ExchangeDecimal, ReadsTheExchangesFiguresAsPlainDecimals) {
    const struct {
        const char* text;
        const char* plain; // nullptr: refused
    } cases[] = {
        {"18.47002", "18.47002"},
        {"10", "10"},
        {"10.50", "10.5"},
        {"0.01", "0.01"},
        {"1e-05", "0.00001"},
        {"2.5E+3", "2500"},
        {"007", "7"},
        {"0", nullptr},
        {"0.000", nullptr},
        {"-1", nullptr},
        {"", nullptr},
        {"abc", nullptr},
        {"1e400", nullptr},
        {"1e31", nullptr},
        {"1234567890123456789", nullptr},
        {"12 ", nullptr},
        {"NaN", nullptr},
        {"Infinity", nullptr},
    };
    for (const auto& c : cases) {
        const auto read = positiveDecimal(c.text);
        if (c.plain)
            EXPECT_EQ(read.value_or("(refused)"), c.plain) << c.text;
        else
            EXPECT_FALSE(read) << c.text << " read as " << *read;
    }
}

// A figure goes into a field with the locale's separator and comes back from the trader's typing
// the same way, blanks around it left out.
TEST(ExchangeDecimal, AFigureIsShownInAFieldAndReadBackFromIt) {
    EXPECT_EQ(shownDecimal("5e-06", ','), "0,000005");
    for (const auto& [typed, read] :
         std::vector<std::pair<const char*, std::optional<std::string>>>{{" 0,000005 ", "0.000005"},
                                                                         {"27638,82", "27638.82"},
                                                                         {"", std::nullopt},
                                                                         {"   ", std::nullopt},
                                                                         {"0", std::nullopt},
                                                                         {"1 000", std::nullopt},
                                                                         {"-5", std::nullopt}})
        EXPECT_EQ(typedDecimal(typed, ','), read) << typed;
}

TEST(ExchangeDecimal, MoneyPerPointIsTheStepPriceOverTheStepInDecimal) {
    const struct {
        const char* stepPrice;
        const char* step;
        const char* perPoint;
    } cases[] = {
        {"18.47002", "10", "1.847002"}, // never 1.8470020000000003
        {"7.82012", "0.01", "782.012"},
        {"1", "1", "1"},
        {"13.6278", "0.0001", "136278"},
        {"0.1", "3", "0.0333333333333333"},             // fifteen digits where it never ends
        {"2", "3", "0.666666666666667"},                // rounded, not cut
        {"9.999999999999999", "1", "10"},               // the rounding carries into a new digit
        {"1.000000000000005", "1", "1"},                // a tie goes to the even digit…
        {"1.000000000000015", "1", "1.00000000000002"}, // …in both directions
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalQuotient(c.stepPrice, c.step).value_or("(none)"), c.perPoint)
            << c.stepPrice << " / " << c.step;
    EXPECT_FALSE(decimalQuotient("18.47", "0"));
    EXPECT_FALSE(decimalQuotient("-18.47", "10"));
}

TEST(ExchangeDecimal, APriceMovesByWholeStepsInDecimal) {
    const struct {
        const char* price;
        const char* step;
        int steps;
        const char* moved; // nullptr: none
    } cases[] = {
        {"100.3", "0.01", 1, "100.31"}, // never 100.31000000000001
        {"100.3", "0.01", 10, "100.4"},
        {"100.3", "0.01", -100, "99.3"},
        {"99.99", "0.01", 1, "100"},
        {"101250", "10", 100, "102250"},
        {"1.1", "0.0001", 1, "1.1001"},
        {"100.005", "0.01", 1, "100.015"}, // off the step, it stays as far off it
        {"0", "0.01", 1, "0.01"},
        {"0.00", "0.5", 10, "5"},
        {"0.01", "0.01", -1, nullptr},  // a price never reaches zero…
        {"0.5", "0.01", -100, nullptr}, // …nor goes below it
        {"100", "0", 1, nullptr},
        {"100", "-1", 1, nullptr},
        {"abc", "0.01", 1, nullptr},
        {".", "0.01", 1, nullptr},
        {"123456789012345678", "0.000000000000000001", 1, "123456789012345678.000000000000000001"},
        {"1e29", "1e-29", 1, nullptr}, // more digits than the sum holds
    };
    for (const auto& c : cases) {
        const auto moved = decimalMoved(c.price, c.step, c.steps);
        if (c.moved)
            EXPECT_EQ(moved.value_or("(none)"), c.moved) << c.price << " " << c.steps;
        else
            EXPECT_FALSE(moved) << c.price << " " << c.steps << " moved to " << *moved;
    }
}

} // namespace
} // namespace pelorix
