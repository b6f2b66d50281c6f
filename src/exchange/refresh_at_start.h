#pragma once

#include <filesystem>
#include <string>

namespace pelorix {

// Whether the program fetches the exchange's instruments each time it starts: a file in the
// data folder holding "1" while the trader wants it. Without the file, or with anything else in
// it, the program asks the exchange nothing until the trader does; a file that holds neither
// "1" nor "0" (or is no file at all) is told in `problem`, one line naming it.
inline constexpr const char* kRefreshAtStartFile = "exchange_at_start.txt";
struct RefreshAtStart {
    bool on = false;
    std::string problem;
};
RefreshAtStart refreshAtStart(const std::filesystem::path& dataFolder);
// Throws AppError, in Russian, when the file cannot be written; the old value stays. A file in
// its place that could not be read is set aside first: the answer is then the line that says
// where, else empty.
std::string saveRefreshAtStart(const std::filesystem::path& dataFolder, bool on);

} // namespace pelorix
