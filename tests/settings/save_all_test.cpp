#include "settings/settings_store.h"
#include "support/error_of.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace pelorix {
namespace {

using testing::asUnprivileged;
using testing::errorOf;
using testing::giveToUnprivileged;
using testing::TempFolder;
using Perms = std::filesystem::perms;

// The five values the main window writes when it closes, in its order.
const std::vector<std::pair<std::string_view, std::string_view>> kClose = {
    {"Capital.txt", "250000"},
    {"Go.txt", "4000"},
    {"Coefficient.txt", "12"},
    {"Kolvo.txt", "5"},
    {"risk.txt", "3"}};

class SaveAllTest : public ::testing::Test {
protected:
    SaveAllTest() {
        for (const char* file :
             {"capital.txt", "go.txt", "coefficient.txt", "kolvo.txt", "risk.txt"})
            folder.writeBytes(file, "1");
    }

    std::vector<std::string> values() const {
        std::vector<std::string> read;
        for (const char* file :
             {"capital.txt", "go.txt", "coefficient.txt", "kolvo.txt", "risk.txt"})
            read.push_back(std::filesystem::is_directory(folder.file(file))
                               ? "(folder)"
                               : folder.readBytes(file));
        return read;
    }

    std::size_t entryCount() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()));
    }

    static ino_t inodeOf(const std::filesystem::path& path) {
        struct stat s {};
        ::stat(path.c_str(), &s);
        return s.st_ino;
    }

    TempFolder folder;
    SettingsStore store{folder.path()};
};

// Every value lands in its file, under the file's own name; a file that already holds its value
// is not touched at all (the same file, not a new one renamed over it).
TEST_F(SaveAllTest, WritesEachValueAndLeavesAFileHoldingItsValueAlone) {
    folder.writeBytes("kolvo.txt", "5");
    const ino_t kolvo = inodeOf(folder.file("kolvo.txt"));
    const ino_t capital = inodeOf(folder.file("capital.txt"));
    store.saveAll(kClose);
    EXPECT_EQ(values(), (std::vector<std::string>{"250000", "4000", "12", "5", "3"}));
    EXPECT_EQ(inodeOf(folder.file("kolvo.txt")), kolvo);
    EXPECT_NE(inodeOf(folder.file("capital.txt")), capital);
    EXPECT_EQ(entryCount(), 5u) << "a temporary file stays";
}

// The first file that cannot be written stops the save with the error a single save gives: the
// files before it hold their new values, it and the files after it their old ones.
TEST_F(SaveAllTest, AFailingFileStopsTheSaveThereAsASingleSaveWould) {
    std::filesystem::remove(folder.file("coefficient.txt"));
    std::filesystem::create_directory(folder.file("coefficient.txt"));
    const std::string path = folder.file("coefficient.txt").string();
    EXPECT_EQ(errorOf([&] { store.saveAll(kClose); }),
              "Cannot create file \"" + path + "\". Это папка, а не файл");
    EXPECT_EQ(values(), (std::vector<std::string>{"250000", "4000", "(folder)", "1", "1"}));
    EXPECT_EQ(entryCount(), 5u) << "a temporary file stays";
}

// In a folder that takes no new file, the files the user may write are written in place, and a
// file he made read-only stops the save there.
TEST_F(SaveAllTest, InAClosedFolderWritableFilesAreWrittenInPlaceUpToAReadOnlyOne) {
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        giveToUnprivileged(entry.path());
    std::filesystem::permissions(folder.file("kolvo.txt"), Perms::owner_read);
    giveToUnprivileged(folder.path());
    std::filesystem::permissions(folder.path(), Perms::owner_read | Perms::owner_exec |
                                                    Perms::others_read | Perms::others_exec);
    const std::string error =
        asUnprivileged([&] { return errorOf([&] { store.saveAll(kClose); }); });
    std::filesystem::permissions(folder.path(), Perms::owner_all);
    EXPECT_EQ(error, "Cannot create file \"" + folder.file("kolvo.txt").string() +
                         "\". Нет прав на доступ к файлу: проверьте права на него и на его папку");
    EXPECT_EQ(values(), (std::vector<std::string>{"250000", "4000", "12", "1", "1"}));
    EXPECT_EQ(entryCount(), 5u);
}

} // namespace
} // namespace pelorix
