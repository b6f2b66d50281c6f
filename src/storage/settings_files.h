#pragma once

#include <string_view>

namespace pelorix {

// One settings file beside the program: the spelling its value is read under and the one it is
// written under. Names match without regard to letter case, so both spellings are one file.
struct SettingsFile {
    std::string_view read;
    std::string_view write;
};

// Every settings file the program keeps, each once; a new remembered value adds its line here
// and to kAllSettingsFiles.
inline constexpr SettingsFile kCapitalFile{"capital.txt", "Capital.txt"};
inline constexpr SettingsFile kMarginFile{"go.txt", "Go.txt"};
inline constexpr SettingsFile kContractsFile{"kolvo.txt", "Kolvo.txt"};
inline constexpr SettingsFile kPointValueFile{"coefficient.txt", "Coefficient.txt"};
inline constexpr SettingsFile kRiskFile{"risk.txt", "risk.txt"};
inline constexpr SettingsFile kDefaultTabFile{"type.txt", "type.txt"};
inline constexpr SettingsFile kCurrencyFile{"currency.txt", "currency.txt"};

// What concerns every file alike walks this list (the sweep of temporary files a crash left).
inline constexpr SettingsFile kAllSettingsFiles[] = {kCapitalFile,    kMarginFile, kContractsFile,
                                                     kPointValueFile, kRiskFile,   kDefaultTabFile,
                                                     kCurrencyFile};

} // namespace pelorix
