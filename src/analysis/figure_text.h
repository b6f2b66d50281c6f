#pragma once

#include "base/numbers.h"

#include <optional>
#include <string>

namespace pelorix {

// How the analysis writes its figures: the locale's separator, thousands grouped, money,
// percentages and R with two decimals, prices to the decimals the trade's own prices need.
struct FigureText {
    char sep;
    int priceDecimals;
    std::string currency;

    std::string money(Real value) const;
    std::string signedMoney(Real value) const; // "+15 000,00 руб." or "-5 000,00 руб."
    std::string percent(Real value) const;     // "27,03 %"
    std::string ratio(Real value) const;       // "2,70"
    std::string price(Real value) const;
    std::string rMultiple(Real value) const; // "+2,70R"
    // A size or a count: hundredths at most, no trailing zeros ("1 000", "371,06").
    std::string count(Real value) const;
    // The text, or a dash when there is no figure.
    static std::string orDash(const std::optional<std::string>& text);
};

// The decimals a price needs: one more than the most the entry, stop and target show (at least
// two), so that a break-even price between two ticks can be told from both.
int priceDecimalsOf(Real entry, Real stop, Real target, char sep);

} // namespace pelorix
