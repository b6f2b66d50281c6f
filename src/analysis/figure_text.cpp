/*
 * Turns the analysis's figures into text. Money, percentages, ratios and R all go through
 * twoDecimals or signedTwoDecimals, and money gets the currency after it. Prices are rounded to
 * priceDecimals and grouped. priceDecimalsOf picks that count from the decimals formatNumber shows
 * for the trade's own prices.
 */
#include "analysis/figure_text.h"

#include <algorithm>
#include <cmath>

namespace pelorix {

namespace {

// Scales by 10 to the power of decimals, so that whole acts on the last kept digit, then scales
// back.
Real roundTo(Real value, int decimals) {
    const Real scale = std::pow(10.0L, decimals);
    return whole(value * scale) / scale;
}

// Counts the digits after the separator in formatNumber's text: "250,125" with ',' gives 3, and
// "250" gives 0. A text in exponent form counts as 8.
int decimalsShown(Real value, char sep) {
    const std::string text = formatNumber(value, sep);
    if (text.find('E') != std::string::npos) return 8;
    const auto at = text.find(sep);
    return at == std::string::npos ? 0 : static_cast<int>(text.size() - at - 1);
}

} // namespace

std::string FigureText::money(Real value) const {
    return twoDecimals(value, sep) + " " + currency;
}

std::string FigureText::signedMoney(Real value) const {
    return signedTwoDecimals(value, sep) + " " + currency;
}

std::string FigureText::percent(Real value) const {
    return twoDecimals(value, sep) + " %";
}

std::string FigureText::ratio(Real value) const {
    return twoDecimals(value, sep);
}

std::string FigureText::price(Real value) const {
    return groupedNumber(roundTo(value, priceDecimals), sep);
}

std::string FigureText::count(Real value) const {
    return groupedNumber(roundDecimalTo2(value), sep);
}

std::string FigureText::rMultiple(Real value) const {
    return signedTwoDecimals(value, sep) + "R";
}

std::string FigureText::orDash(const std::optional<std::string>& text) {
    return text ? *text : "—";
}

int priceDecimalsOf(Real entry, Real stop, Real target, char sep) {
    // Example: entry 250,5, stop 249 and target 255,25 show 1, 0 and 2 decimals, so most is 2 and
    // the price gets 3, capped at 10.
    const int most = std::max(
        {2, decimalsShown(entry, sep), decimalsShown(stop, sep), decimalsShown(target, sep)});
    return std::min(most + 1, 10);
}

} // namespace pelorix
