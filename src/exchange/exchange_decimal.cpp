/*
 * Reads the exchange's decimal texts into a digit string and a power of ten, and computes on them
 * in decimal so no binary fraction enters a figure. parse turns text into a normalized Decimal
 * within the size limits, and plain writes one back with a point. positiveDecimal is parse then
 * plain, and shownDecimal and typedDecimal swap the separator around it. decimalQuotient divides
 * digit by digit and rounds through roundedToShown, and decimalMoved adds whole steps in 128-bit
 * integers at a common exponent.
 */
#include "exchange/exchange_decimal.h"

#include <algorithm>
#include <cstdint>

namespace pelorix {

namespace {

// value = digits × 10^exponent, digits without leading zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

constexpr std::size_t kMostDigits = 18;  // what fits a 64-bit integer whole
constexpr int kLargestExponent = 30;     // no price or margin comes near 10^30
constexpr std::size_t kShownDigits = 15; // the figures the window writes

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading zeros dropped, trailing zeros moved into the exponent; empty digits for a zero.
Decimal normalized(Decimal d) {
    // Example: digits "00120" with exponent -3 (0.120) lose two leading zeros and one trailing
    // zero, leaving "12" with exponent -2. All-zero digits are erased whole, so a zero comes out
    // with no digits.
    const std::size_t first = d.digits.find_first_not_of('0');
    d.digits.erase(0, first == std::string::npos ? d.digits.size() : first);
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
        ++d.exponent;
    }
    return d;
}

std::optional<Decimal> parse(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    bool anyDigit = false;
    // Digits before and after the point are both optional as long as one appears somewhere, so
    // ".5" and "5." are read. A sign is never read, so "-1" ends with no digit.
    for (; i < text.size() && isDigit(text[i]); ++i, anyDigit = true)
        d.digits += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i, anyDigit = true) {
            d.digits += text[i];
            --d.exponent;
        }
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        int shift = 0;
        const std::size_t start = i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            if ((shift = shift * 10 + (text[i] - '0')) > 1000) return std::nullopt;
        if (i == start) return std::nullopt;
        d.exponent += negative ? -shift : shift;
    }
    if (i != text.size()) return std::nullopt;
    d = normalized(std::move(d));
    // Counted after normalizing, so trailing zeros do not count against the 18: "1000000" is one
    // digit with exponent 6. Empty digits mean the text was a zero.
    if (d.digits.empty() || d.digits.size() > kMostDigits) return std::nullopt;
    const int magnitude = d.exponent + static_cast<int>(d.digits.size());
    if (magnitude > kLargestExponent || magnitude < -kLargestExponent) return std::nullopt;
    return d;
}

std::string plain(const Decimal& d) {
    if (d.exponent >= 0) return d.digits + std::string(static_cast<std::size_t>(d.exponent), '0');
    const auto fraction = static_cast<std::size_t>(-d.exponent);
    // Example: "105" with exponent -1 splits into "10.5". "1" with exponent -5 has fewer digits
    // than fraction places, so it becomes "0." with four zeros before the "1".
    if (d.digits.size() > fraction)
        return d.digits.substr(0, d.digits.size() - fraction) + "." +
               d.digits.substr(d.digits.size() - fraction);
    return "0." + std::string(fraction - d.digits.size(), '0') + d.digits;
}

// Keeps the first kShownDigits digits, the rest rounded half to even (`inexact`: digits beyond
// those in `d` were not zero).
Decimal roundedToShown(Decimal d, bool inexact) {
    if (d.digits.size() <= kShownDigits) return d;
    const std::string dropped = d.digits.substr(kShownDigits);
    d.exponent += static_cast<int>(dropped.size());
    d.digits.resize(kShownDigits);
    // Example: "1234567890123455" drops "5". With nothing after it and `inexact` false, that is an
    // exact half, and the kept 15th digit 5 is odd, so it rounds up to 6. All nines carry into a
    // new leading 1, which normalized folds back.
    const bool beyondHalf = dropped.find_first_not_of('0', 1) != std::string::npos || inexact;
    const bool up =
        dropped[0] > '5' || (dropped[0] == '5' && (beyondHalf || (d.digits.back() - '0') % 2));
    if (up) {
        std::size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0)
            d.digits.insert(d.digits.begin(), '1');
        else
            ++d.digits[i - 1];
    }
    return normalized(std::move(d));
}

// A zero written plainly: "0", "0.00", ".0".
bool plainZero(std::string_view text) {
    return text.find_first_not_of("0.") == std::string_view::npos &&
           text.find('0') != std::string_view::npos && text.find('.') == text.rfind('.');
}

// The decimal's digits scaled to 10^exponent (at most its own exponent); none when that needs
// more digits than the sum below can hold.
std::optional<__int128> scaledTo(const Decimal& d, int exponent) {
    __int128 value = 0;
    for (const char c : d.digits)
        value = value * 10 + (c - '0');
    if (value == 0) return value;
    const int shift = d.exponent - exponent;
    // decimalMoved passes an exponent at or below d's own, so shift is not negative. The 36-digit
    // cap keeps the value well inside what __int128 holds.
    if (d.digits.size() + static_cast<std::size_t>(shift) > kMostDigits * 2) return std::nullopt;
    for (int i = 0; i < shift; ++i)
        value *= 10;
    return value;
}

} // namespace

std::optional<std::string> positiveDecimal(std::string_view text) {
    const auto d = parse(text);
    if (!d) return std::nullopt;
    return plain(*d);
}

std::optional<std::string> decimalQuotient(std::string_view dividend, std::string_view divisor) {
    const auto a = parse(dividend);
    const auto b = parse(divisor);
    if (!a || !b) return std::nullopt;
    // Each digit string has at most 18 digits, which fits an unsigned 64-bit integer. The divisor
    // is never zero because parse refuses a zero.
    const std::uint64_t numerator = std::stoull(a->digits);
    const std::uint64_t denominator = std::stoull(b->digits);
    Decimal q{std::to_string(numerator / denominator), a->exponent - b->exponent};
    unsigned __int128 rest = numerator % denominator;
    // One digit past those shown decides the rounding; the remainder says whether more follow.
    auto significant = [&] { return q.digits.size() - q.digits.find_first_not_of('0'); };
    // The first test keeps significant() from running on a quotient of zeros only. Digits are
    // added until 16 are significant, one past those shown: 1 ÷ 3 gives sixteen 3s and a
    // remainder, which rounds as inexact to "0.333333333333333".
    while (rest != 0 && (q.digits.find_first_not_of('0') == std::string::npos ||
                         significant() <= kShownDigits)) {
        rest *= 10;
        q.digits += static_cast<char>('0' + static_cast<int>(rest / denominator));
        rest %= denominator;
        --q.exponent;
    }
    return plain(roundedToShown(normalized(std::move(q)), rest != 0));
}

std::optional<std::string> decimalMoved(std::string_view price, std::string_view step, int steps) {
    const auto b = parse(step);
    auto a = parse(price);
    // parse refuses a zero, so a plainly written zero price is let in here as empty digits.
    if (!a && plainZero(price)) a = Decimal{};
    if (!a || !b) return std::nullopt;
    // The finer of the two exponents makes both values whole numbers. Example: "100.3" (exponent
    // -1) and step "0.01" (-2) scale to 10030 and 1, and one step up gives 10031, written
    // "100.31".
    const int exponent = std::min(a->digits.empty() ? b->exponent : a->exponent, b->exponent);
    const auto from = scaledTo(*a, exponent);
    const auto by = scaledTo(*b, exponent);
    if (!from || !by) return std::nullopt;
    const __int128 moved = *from + *by * steps;
    if (moved <= 0) return std::nullopt;
    std::string digits;
    for (__int128 v = moved; v > 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    return plain(normalized({digits, exponent}));
}

std::optional<std::string> shownDecimal(std::string_view text, char separator) {
    auto plain = positiveDecimal(text);
    if (plain)
        for (char& c : *plain)
            if (c == '.') c = separator;
    return plain;
}

std::optional<std::string> typedDecimal(std::string_view text, char separator) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    std::string d(text.substr(first, text.find_last_not_of(' ') - first + 1));
    for (char& c : d)
        if (c == separator) c = '.';
    return positiveDecimal(d);
}

} // namespace pelorix
