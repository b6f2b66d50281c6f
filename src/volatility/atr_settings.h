#pragma once

#include "base/numbers.h"
#include "exchange/exchange_instrument.h"
#include "volatility/atr.h"

#include <filesystem>
#include <string>

namespace pelorix {

// The trader's ATR: its period and method, how many ATRs the stop sits from the entry on each
// market, and how the chandelier level trails an open trade. Kept in a text file of the data
// folder, one "name=value" a line, a fraction with a point or a comma:
//     period=14
//     method=wilder        (or simple)
//     k_shares=2
//     k_futures=1.5
//     chandelier_days=22
//     chandelier_multiple=3
// A missing file, line or value keeps the default; a value that cannot be used keeps it too
// and is named in `problem`, one line, so the trader knows his figure was not taken.
inline constexpr const char* kAtrSettingsFile = "atr.txt";

// The figures each setting may take: a period and a chandelier of a year of trading days at
// most, a multiple above 0 and up to 100.
inline constexpr int kLongestAtrDays = 250;
inline constexpr Real kLargestAtrMultiple = 100;

// How the chandelier level trails an open trade: the extreme of the last `days` daily candles,
// `multiple` ATRs back from it, the ATR by the trader's period and method.
struct ChandelierTerms {
    int days = 22;
    Real multiple = 3;
    int atrPeriod = 14;
    AtrMethod atrMethod = AtrMethod::Wilder;
    bool operator==(const ChandelierTerms&) const = default;
};

struct AtrSettings {
    int period = 14;
    AtrMethod method = AtrMethod::Wilder;
    Real kShares = 2;
    Real kFutures = 1.5L;
    int chandelierDays = 22;
    Real chandelierMultiple = 3;
    std::string problem;

    Real k(ExchangeMarket market) const {
        return market == ExchangeMarket::Futures ? kFutures : kShares;
    }
    ChandelierTerms chandelier() const {
        return {chandelierDays, chandelierMultiple, period, method};
    }
};

AtrSettings readAtrSettings(const std::filesystem::path& dataFolder, char sep);

// Writes the settings over the file, whole and at once: each of their lines takes its new value
// where it stood, the lines the program does not know stay as they were, and a setting the file
// lacked is added at its end. A file that could not be read is set aside first, never lost; the
// answer then names where it went (empty otherwise). Throws AppError, saying why in Russian,
// when the file cannot be written: the old one stays as it was.
std::string saveAtrSettings(const std::filesystem::path& dataFolder, const AtrSettings& settings);

} // namespace pelorix
