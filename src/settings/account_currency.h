#pragma once

#include "base/numbers.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelorix {

// The capital is one figure on every tab: in the settlement currency the general settings name
// on stocks and futures, in dollars on Forex. A trader whose account is not in dollars gives the
// rate of his currency, and the Forex tab sizes on the capital converted at it.

// Whether a settlement currency label names the dollar ("usd", "USD", "$", "долл.", …): then the
// Forex tab reads the capital as it stands.
bool namesDollar(std::string_view label);

// How many units of the account's currency one dollar costs, typed on `day` ("YYYY-MM-DD") for
// the currency `currency` (the settlement label it was typed under).
struct UsdRate {
    Real perUsd = 0;
    std::string day;
    std::string currency;
};

// The rate in a field: none for an empty field; refused in Russian for a text that is no
// number, for 0 or less and for more than a million (a typo far beyond any currency's rate).
struct RateRead {
    std::optional<Real> rate;
    std::string refusal;
};
RateRead readRate(std::string_view text, char sep);

// The rate kept in the data folder: none when none was given; none and the `problem`, one line
// naming the file, when the file is there but no rate can be read from it (then the capital
// would be read as dollars, so the trader must hear of it).
struct KeptUsdRate {
    std::optional<UsdRate> rate;
    std::string problem;
};
KeptUsdRate loadUsdRate(const std::filesystem::path& dataFolder);
// Throws AppError when the file cannot be written. A file in its place that holds no rate is
// set aside first; the answer is then the line that says where, else empty.
std::string saveUsdRate(const std::filesystem::path& dataFolder, const UsdRate& rate);

} // namespace pelorix
