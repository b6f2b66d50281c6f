#pragma once

#include <filesystem>

namespace pelorix {

// Whether the program fetches the exchange's instruments each time it starts: a file in the
// data folder holding "1" while the trader wants it. Without the file, or with anything else in
// it, the program asks the exchange nothing until the trader does.
inline constexpr const char* kRefreshAtStartFile = "exchange_at_start.txt";
bool refreshesAtStart(const std::filesystem::path& dataFolder);
// Throws AppError, in Russian, when the file cannot be written; the old value stays.
void saveRefreshAtStart(const std::filesystem::path& dataFolder, bool on);

} // namespace pelorix
