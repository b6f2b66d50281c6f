/*
 * Tests how the program picks English or Russian and how the trader's choice is kept in a file.
 * With System, speaksEnglish goes by the desktop locale: a locale that begins "ru" means Russian,
 * and any other, including "C" and empty, means English. An explicit choice wins over the locale.
 * languageChoice reads back exactly what saveLanguageChoice wrote, accepts only the exact words
 * with an optional line end, and gives System for anything else. A failed save raises an AppError
 * that names the file.
 */
#include "settings/language_choice.h"

#include "base/app_error.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace pelorix;
using pelorix::testing::TempFolder;

TEST(LanguageChoice, TheDesktopDecidesUnlessTheTraderChose) {
    struct Case {
        LanguageChoice choice;
        const char* locale;
        bool english;
    };
    for (const Case& c :
         {Case{LanguageChoice::System, "ru_RU.UTF-8", false},
          Case{LanguageChoice::System, "ru", false},
          Case{LanguageChoice::System, "en_US.UTF-8", true},
          Case{LanguageChoice::System, "de_DE", true}, Case{LanguageChoice::System, "C", true},
          Case{LanguageChoice::System, "", true},
          Case{LanguageChoice::Russian, "en_US.UTF-8", false},
          Case{LanguageChoice::English, "ru_RU.UTF-8", true}})
        EXPECT_EQ(speaksEnglish(c.choice, c.locale), c.english)
            << static_cast<int>(c.choice) << " " << c.locale;
}

TEST(LanguageChoice, ReadsBackWhatWasSavedAndTheDesktopForAnythingElse) {
    TempFolder folder;
    // A folder with no file at all reads as System.
    EXPECT_EQ(languageChoice(folder.path()), LanguageChoice::System);
    for (const LanguageChoice choice :
         {LanguageChoice::English, LanguageChoice::Russian, LanguageChoice::System}) {
        saveLanguageChoice(folder.path(), choice);
        EXPECT_EQ(languageChoice(folder.path()), choice);
    }
    // The last save was System, and it is written as its word plus "\n".
    EXPECT_EQ(folder.readBytes(kLanguageFile), "system\n");
    struct Case {
        const char* bytes;
        LanguageChoice choice;
    };
    for (const Case& c :
         {Case{"en\r\n", LanguageChoice::English}, Case{"ru", LanguageChoice::Russian},
          Case{"EN\n", LanguageChoice::System}, Case{"english\n", LanguageChoice::System},
          Case{"", LanguageChoice::System}, Case{"\xff\xfe", LanguageChoice::System}}) {
        folder.writeBytes(kLanguageFile, c.bytes);
        EXPECT_EQ(languageChoice(folder.path()), c.choice) << c.bytes;
    }
}

TEST(LanguageChoice, AFileThatCannotBeWrittenKeepsTheOldChoiceAndSaysWhere) {
    TempFolder folder;
    saveLanguageChoice(folder.path(), LanguageChoice::English);
    std::filesystem::remove(folder.file(kLanguageFile));
    std::filesystem::create_directory(folder.file(kLanguageFile));
    // The try/catch makes a save that does not throw fail the test; the message only has to
    // contain the sentence, not start with it.
    try {
        saveLanguageChoice(folder.path(), LanguageChoice::Russian);
        FAIL() << "a folder in the file's place was written over";
    } catch (const AppError& e) {
        EXPECT_NE(e.message().find("Настройка не сохранена в файл «" +
                                   folder.file(kLanguageFile).string() + "»: "),
                  std::string::npos)
            << e.message();
    }
    // The directory that stood in the file's place is still there after the failed save.
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(kLanguageFile)));
}
