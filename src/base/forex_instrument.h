#pragma once

#include "base/numbers.h"
#include "base/say.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The fields of a row of the Forex instrument table that the program reads.
inline constexpr std::string_view kInstrumentName = "currency"; // e.g. "EUR/USD", the search key
inline constexpr std::string_view kPriceStep = "Price_step";    // the size of one price point
inline constexpr std::string_view kSpread = "spread";           // counted in price steps
inline constexpr std::string_view kPairKind = "Type";           // the text of a PairType

// How a Forex instrument's quote relates to the dollar, as its reference row names it.
enum class PairType {
    Direct,  // "прямая": the quote currency is the dollar
    Inverse, // "обратная": the base currency is the dollar
    Cross    // "кросс-курс": neither is; the user supplies the base currency's dollar rate
};

// The kind a stored text names, compared whole and in this order; any other text names none.
inline std::optional<PairType> pairTypeOf(std::string_view text) {
    if (text == "прямая") return PairType::Direct;
    if (text == "обратная") return PairType::Inverse;
    if (text == "кросс-курс") return PairType::Cross;
    return std::nullopt;
}

// The terms a position can be sized with: a price step of at least a billionth, a spread of
// no points or more, neither so large that the prices they make stop meaning anything (a step
// of 1E308 and a spread of -5 once gave a market risk of -5E310; a step of 1E-320, below what a
// double holds in full, sized positions from the rounding of its last bits).
inline constexpr Real kSmallestPriceStep = 1e-9L;
inline constexpr Real kLargestPriceStep = 1000000;
inline constexpr Real kLargestSpread = 1000000;
inline bool priceStepUsable(Real step) {
    return step >= kSmallestPriceStep && step <= kLargestPriceStep;
}
inline bool spreadUsable(Real spread) {
    return spread >= 0 && spread <= kLargestSpread;
}

// The step's range in words: "не меньше 0,000000001 и не больше 1000000".
inline std::string priceStepRange(char sep) {
    return fill(say("Forex", "не меньше %1 и не больше %2"),
                {plainNumber(kSmallestPriceStep, sep), plainNumber(kLargestPriceStep, sep)});
}

// Refusals where the terms are typed, in the reference editor.
inline std::string priceStepOutOfRange(char sep) {
    return fill(say("Forex", "Шаг цены должен быть %1 !"), {priceStepRange(sep)});
}
inline constexpr const char* kSpreadOutOfRange =
    SAY_NOOP("Forex", "Спред не может быть меньше нуля или больше 1000000 !");

// Where a stored row's terms are read: the instrument is named, so the user knows what to mend.
inline std::string unusableTermsMessage(std::string_view instrument, char sep) {
    return fill(say("Forex",
                    "В справочнике Forex у инструмента %1 недопустимый шаг цены или спред: "
                    "шаг цены должен быть %2, спред не меньше нуля и не больше 1000000. "
                    "Исправьте их"),
                {instrument, priceStepRange(sep)});
}

} // namespace pelorix
