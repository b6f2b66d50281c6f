#pragma once

#include <filesystem>

namespace pelorix {

// How the program looks: as the desktop does, or light or dark whatever the desktop does. Kept in
// a file in the data folder holding "auto", "light" or "dark"; without the file, or with anything
// else in it, the program follows the desktop.
enum class Appearance { Auto, Light, Dark };

inline constexpr const char* kAppearanceFile = "appearance.txt";
Appearance appearanceChoice(const std::filesystem::path& dataFolder);
// Throws AppError, in Russian, when the file cannot be written; the old choice stays.
void saveAppearanceChoice(const std::filesystem::path& dataFolder, Appearance appearance);

} // namespace pelorix
