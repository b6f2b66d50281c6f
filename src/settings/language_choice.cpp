#include "settings/language_choice.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "settings/atomic_file.h"
#include "settings/small_file.h"

namespace pelorix {

namespace {

constexpr const char* kSystemWord = "system";
constexpr const char* kRussianWord = "ru";
constexpr const char* kEnglishWord = "en";

} // namespace

LanguageChoice languageChoice(const std::filesystem::path& dataFolder) {
    const SmallFile found = readSmallFile(dataFolder / kLanguageFile, kSettingsFileCap);
    if (!found.read()) return LanguageChoice::System;
    std::string word = found.bytes.substr(0, found.bytes.find('\n'));
    if (!word.empty() && word.back() == '\r') word.pop_back();
    if (word == kRussianWord) return LanguageChoice::Russian;
    if (word == kEnglishWord) return LanguageChoice::English;
    return LanguageChoice::System;
}

void saveLanguageChoice(const std::filesystem::path& dataFolder, LanguageChoice choice) {
    const std::filesystem::path file = dataFolder / kLanguageFile;
    const char* word = choice == LanguageChoice::Russian   ? kRussianWord
                       : choice == LanguageChoice::English ? kEnglishWord
                                                           : kSystemWord;
    if (const int error = writeWholeFile(file, std::string(word) + "\n"))
        throw AppError(fill(say("Settings", "Настройка не сохранена в файл «%1»: %2"),
                            {file.string(), systemReason(error)}));
}

bool speaksEnglish(LanguageChoice choice, std::string_view systemLocaleName) {
    if (choice != LanguageChoice::System) return choice == LanguageChoice::English;
    return !systemLocaleName.starts_with("ru");
}

} // namespace pelorix
