#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The exchange's figures are decimal numbers written as text ("18.47002", "0.01", "1e-05"); they
// are kept as the exchange wrote them and divided in decimal, so that a step price of 18,47002 for
// a step of 10 gives 1,847002 rubles a point exactly, never the binary 1,8470020000000003.

// The text as a positive finite decimal in plain form with a point ("1e-05" → "0.00001",
// "10.50" → "10.5"); none for anything else: a sign, a zero, no digits, more than 18 significant
// digits, an exponent beyond ±30.
std::optional<std::string> positiveDecimal(std::string_view text);

// The text as positiveDecimal reads it, shown with `separator` in place of the point: how a
// figure of the exchange is written into a field (5e-06 as 0,000005, never 5E-6).
std::optional<std::string> shownDecimal(std::string_view text, char separator);

// The other way: what the trader typed in a field, blanks around it left out and `separator` read
// as the point, as positiveDecimal reads it; none for an empty field, zero or no number.
std::optional<std::string> typedDecimal(std::string_view text, char separator);

// dividend ÷ divisor, both positive decimals as positiveDecimal reads them: exact when the
// quotient ends within 15 significant digits, else rounded to 15 (ties to even) as the window
// shows figures. None when either is not a positive decimal.
std::optional<std::string> decimalQuotient(std::string_view dividend, std::string_view divisor);

// price + steps × step, exactly: 100.3 moved up by one step of 0.01 is 100.31, never
// 100.31000000000001. The price may be zero ("0", "0.00"), the step must be a positive decimal.
// None when either cannot be read, or when the result would not be above zero.
std::optional<std::string> decimalMoved(std::string_view price, std::string_view step, int steps);

} // namespace pelorix
