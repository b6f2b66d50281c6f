#pragma once

#include "base/numbers.h"
#include "exchange/exchange_instrument.h"
#include "volatility/atr.h"

#include <filesystem>
#include <string>

namespace pelorix {

// The trader's ATR: its period and method, and how many ATRs the stop sits from the entry on
// each market. Kept in a text file of the data folder, one "name=value" a line:
//     period=14
//     method=wilder        (or simple)
//     k_shares=2
//     k_futures=1,5
// A missing file, line or value keeps the default; a value that cannot be used keeps it too
// and is named in `problem`, one line, so the trader knows his figure was not taken.
inline constexpr const char* kAtrSettingsFile = "atr.txt";

struct AtrSettings {
    int period = 14;
    AtrMethod method = AtrMethod::Wilder;
    Real kShares = 2;
    Real kFutures = 1.5L;
    std::string problem;

    Real k(ExchangeMarket market) const {
        return market == ExchangeMarket::Futures ? kFutures : kShares;
    }
};

AtrSettings readAtrSettings(const std::filesystem::path& dataFolder, char sep);

} // namespace pelorix
