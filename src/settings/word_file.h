#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelorix {

// A choice the trader makes once and the program keeps in the data folder as one word on one
// line (the language, the look): the word read, empty when the file is missing or unreadable,
// so that the choice falls back to its default.
std::string keptWord(const std::filesystem::path& file);
// Writes the word whole, or throws the AppError that names the file and why.
void keepWord(const std::filesystem::path& file, std::string_view word);

} // namespace pelorix
