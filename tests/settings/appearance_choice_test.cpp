/*
 * Tests the appearance setting stored as one word in a file in a folder. appearanceChoice accepts
 * only the exact words, with or without a trailing line end, and gives Auto for anything else, for
 * a missing file, or for a directory in the file's place. saveAppearanceChoice writes the word
 * and, when it cannot, raises a message that names the file.
 */
#include "settings/appearance_choice.h"
#include "support/error_of.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace pelorix {
namespace {

using testing::errorOf;
using testing::TempFolder;

TEST(AppearanceChoice, ReadsTheWordAndFollowsTheDesktopOnAnythingElse) {
    struct Case {
        const char* bytes;
        Appearance read;
    };
    // Matching is exact and case-sensitive: "Dark", " dark" and "darkness" give Auto, while "\n",
    // "\r\n" or no line end at all are each accepted.
    const Case cases[] = {
        {"dark\n", Appearance::Dark}, {"light\r\n", Appearance::Light},
        {"auto\n", Appearance::Auto}, {"dark", Appearance::Dark},
        {"Dark\n", Appearance::Auto}, {" dark\n", Appearance::Auto},
        {"", Appearance::Auto},       {"darkness\n", Appearance::Auto},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.writeBytes(kAppearanceFile, c.bytes);
        EXPECT_EQ(appearanceChoice(folder.path()), c.read) << '"' << c.bytes << '"';
    }
    TempFolder none;
    EXPECT_EQ(appearanceChoice(none.path()), Appearance::Auto);
    // A directory where the file should be is read as no choice, without an error.
    std::filesystem::create_directory(none.file(kAppearanceFile));
    EXPECT_EQ(appearanceChoice(none.path()), Appearance::Auto) << "a folder in the file's place";
}

TEST(AppearanceChoice, AChoiceSavedIsTheOneReadOverThePreviousOne) {
    TempFolder folder;
    // Saving Dark again after Auto checks that each save replaces the file's word instead of
    // adding to it.
    for (const Appearance a :
         {Appearance::Dark, Appearance::Light, Appearance::Auto, Appearance::Dark}) {
        saveAppearanceChoice(folder.path(), a);
        EXPECT_EQ(appearanceChoice(folder.path()), a);
    }
}

// A folder in the file's place cannot be replaced, by root either: the trader is told which file
// and why, and what stands there stays.
TEST(AppearanceChoice, AFileThatCannotBeWrittenIsTold) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file(kAppearanceFile));
    const std::string told =
        errorOf([&] { saveAppearanceChoice(folder.path(), Appearance::Light); });
    // The message starts with "setting not saved to file «…»: " using the full path, and a reason
    // follows the colon.
    EXPECT_EQ(told.rfind("Настройка не сохранена в файл «" + folder.file(kAppearanceFile).string() +
                             "»: ",
                         0),
              0u)
        << told;
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(kAppearanceFile)));
}

} // namespace
} // namespace pelorix
