#include "base/numbers.h"

#include <algorithm>
#include <string>

// How the figures of the project's own windows are written out: in full, grouped by thousands,
// money, percentages and R to two decimals.
namespace pelorix {

std::string plainNumber(Real value, char sep) {
    const std::string text = formatNumber(value, sep);
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return text;
    // Sign, digits around the separator, and the power of ten that moves it.
    const bool negative = text[0] == '-';
    std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
    const long long exponent = std::stoll(text.substr(e + 1));
    const std::size_t at = mantissa.find(sep);
    long long point = at == std::string::npos ? static_cast<long long>(mantissa.size())
                                              : static_cast<long long>(at);
    if (at != std::string::npos) mantissa.erase(at, 1);
    point += exponent;
    std::string digits;
    if (point <= 0)
        digits = "0" + std::string(1, sep) + std::string(static_cast<std::size_t>(-point), '0') +
                 mantissa;
    else if (point >= static_cast<long long>(mantissa.size()))
        digits = mantissa + std::string(static_cast<std::size_t>(point) - mantissa.size(), '0');
    else
        digits = mantissa.substr(0, static_cast<std::size_t>(point)) + sep +
                 mantissa.substr(static_cast<std::size_t>(point));
    return (negative ? "-" : "") + digits;
}

namespace {

// The thousands of the whole part grouped: "-106004000,5" → "-106 004 000,5".
std::string grouped(const std::string& plain, char sep) {
    const std::size_t digitsFrom = plain.find_first_of("0123456789");
    if (digitsFrom == std::string::npos) return plain;
    const std::size_t wholeEnd = std::min(plain.find(sep, digitsFrom), plain.size());
    std::string text = plain.substr(0, digitsFrom);
    for (std::size_t i = digitsFrom; i < wholeEnd; ++i) {
        if (i > digitsFrom && (wholeEnd - i) % 3 == 0) text += kThousandsSpace;
        text += plain[i];
    }
    return text + plain.substr(wholeEnd);
}

// Hundredths rounded as the trader reads them, with both decimals written out.
std::string fixedHundredths(Real shown, char sep) {
    std::string text = plainNumber(shown, sep);
    const std::size_t at = text.find(sep);
    const std::size_t decimals = at == std::string::npos ? 0 : text.size() - at - 1;
    if (at == std::string::npos) text += sep;
    return text + std::string(2 - std::min<std::size_t>(decimals, 2), '0');
}

} // namespace

std::string groupedNumber(Real value, char sep) {
    return grouped(plainNumber(value, sep), sep);
}

std::string twoDecimals(Real value, char sep) {
    return grouped(fixedHundredths(roundDecimalTo2(value), sep), sep);
}

std::string signedTwoDecimals(Real value, char sep) {
    const Real shown = roundDecimalTo2(value);
    return (shown > 0 ? "+" : "") + grouped(fixedHundredths(shown, sep), sep);
}

} // namespace pelorix
