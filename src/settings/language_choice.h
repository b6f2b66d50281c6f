#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pelorix {

// The language the windows speak, as the trader chose it in «Настройка → Язык»: the desktop's
// own (Russian on a Russian desktop, English on any other), or one of the two always. Kept in a
// one-line file of the data folder ("system", "ru" or "en"); without the file, or with anything
// else in it, the desktop decides.
inline constexpr const char* kLanguageFile = "language.txt";
enum class LanguageChoice { System, Russian, English };

LanguageChoice languageChoice(const std::filesystem::path& dataFolder);
// Throws AppError, in Russian, when the file cannot be written; the old choice stays.
void saveLanguageChoice(const std::filesystem::path& dataFolder, LanguageChoice choice);

// Whether the windows speak English: the choice, else the desktop's locale name ("ru_RU.UTF-8",
// "en_US", "C"): Russian for a Russian locale, English for every other.
bool speaksEnglish(LanguageChoice choice, std::string_view systemLocaleName);

} // namespace pelorix
