/*
 * Keeps the trader's language choice as one word in the data folder's language file and reads it
 * back. It also decides whether the windows speak English, from the choice itself or, for System,
 * from the desktop's locale name.
 */
#include "settings/language_choice.h"

#include "settings/word_file.h"

namespace pelorix {

namespace {

constexpr const char* kSystemWord = "system";
constexpr const char* kRussianWord = "ru";
constexpr const char* kEnglishWord = "en";

} // namespace

// Any word other than "ru" or "en" gives System. That includes "system" itself and whatever
// keptWord returns for a file it cannot read.
LanguageChoice languageChoice(const std::filesystem::path& dataFolder) {
    const std::string word = keptWord(dataFolder / kLanguageFile);
    if (word == kRussianWord) return LanguageChoice::Russian;
    if (word == kEnglishWord) return LanguageChoice::English;
    return LanguageChoice::System;
}

void saveLanguageChoice(const std::filesystem::path& dataFolder, LanguageChoice choice) {
    const char* word = choice == LanguageChoice::Russian   ? kRussianWord
                       : choice == LanguageChoice::English ? kEnglishWord
                                                           : kSystemWord;
    keepWord(dataFolder / kLanguageFile, word);
}

bool speaksEnglish(LanguageChoice choice, std::string_view systemLocaleName) {
    // An explicit choice wins. Under System only a locale name starting with "ru" (ru_RU.UTF-8)
    // means Russian; "en_US" or "C" mean English.
    if (choice != LanguageChoice::System) return choice == LanguageChoice::English;
    return !systemLocaleName.starts_with("ru");
}

} // namespace pelorix
