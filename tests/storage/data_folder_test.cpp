/*
 * Checks where the program keeps the files a user changes. xdgDataFolder picks the folder from
 * XDG_DATA_HOME or HOME. copyUserDataFiles fills that folder from the shipped folder and never
 * overwrites. prepareDataFolder keeps the program's own folder unless the kUserDataMarker file is
 * there. The helpers list, write and read files directly, and XdgDataHome sets the environment
 * variable for one scope. InstalledProgram then starts the whole program on such a folder to check
 * that a saved value lands in the user's folder only.
 */
#include "storage/data_folder.h"

#include "base/app_error.h"
#include "support/program_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Entries of a folder, sorted, hidden ones included.
std::vector<std::string> entries(const fs::path& folder) {
    // The names are sorted because directory_iterator gives no fixed order.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writeAt(const fs::path& path, std::string_view bytes) {
    // The temporary stream writes and closes at the end of the statement, so the file is complete
    // when the next line reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readAt(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets XDG_DATA_HOME for one test and puts the old value back.
class XdgDataHome {
public:
    explicit XdgDataHome(const fs::path& value) {
        // The old value is copied before setenv, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        ::setenv("XDG_DATA_HOME", value.c_str(), 1);
    }
    // The variable is either restored to its old value or removed if it was unset, so later tests
    // see the environment as before.
    ~XdgDataHome() {
        if (old_)
            ::setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> old_;
};

TEST(DataFolder, TheUsersFolderFollowsXdgDataHomeWhenItIsAnAbsolutePath) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used, with pelorix appended. An unset, empty or relative
    // value falls back to HOME/.local/share/pelorix.
    for (const Case& c : {Case{"/data/me", "/home/me", "/data/me/pelorix"},
                          Case{nullptr, "/home/me", "/home/me/.local/share/pelorix"},
                          Case{"", "/home/me", "/home/me/.local/share/pelorix"},
                          Case{"data/me", "/home/me", "/home/me/.local/share/pelorix"}})
        EXPECT_EQ(xdgDataFolder(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
}

class FirstStart : public ::testing::Test {
protected:
    // The shipped folder holds every user data file except the database and the journal as the
    // text "shipped <name>", plus a real database. It also holds two files that are not user data,
    // help.doc and a picture, which must not be copied.
    FirstStart() {
        for (const std::string_view name : kUserDataFiles)
            if (name != kDatabaseFileName && name != "journal.db")
                shipped.writeBytes(name, "shipped " + std::string(name));
        shipped.createDatabase();
        shipped.writeBytes("help.doc", "help");
        shipped.writeBytes("StockIndexUp.png", "picture");
    }
    // This is the folder xdgDataFolder gives when XDG_DATA_HOME is the temporary home.
    fs::path dataFolder() const { return home.path() / "pelorix"; }

    TempFolder shipped;
    TempFolder home;
};

TEST_F(FirstStart, CopiesTheUserFilesOnlyAndNeverOverAFileTheUserHasInAnyLetterCase) {
    fs::create_directories(dataFolder());
    // The user's Capital.txt is spelled with a different case from the shipped name. It must keep
    // its content and block a second, lower-case copy.
    writeAt(dataFolder() / "Capital.txt", "250000");
    copyUserDataFiles(shipped.path(), dataFolder());
    EXPECT_EQ(
        entries(dataFolder()),
        (std::vector<std::string>{"Capital.txt", "coefficient.txt", "currency.mdb", "currency.txt",
                                  "go.txt", "kolvo.txt", "risk.txt", "type.txt"}))
        << "no help, pictures or journal (none shipped), nothing left behind";
    EXPECT_EQ(readAt(dataFolder() / "Capital.txt"), "250000");
    EXPECT_EQ(readAt(dataFolder() / "risk.txt"), "shipped risk.txt");
    EXPECT_EQ(readAt(dataFolder() / "currency.mdb"), shipped.readBytes("currency.mdb"));

    // A later start copies what appeared since (a journal) and touches nothing else.
    writeAt(dataFolder() / "risk.txt", "3");
    // journal.db appears in the shipped folder only after the first start, so the second call
    // copies just that file.
    shipped.writeBytes("journal.db", "journal");
    copyUserDataFiles(shipped.path(), dataFolder());
    EXPECT_EQ(readAt(dataFolder() / "risk.txt"), "3");
    EXPECT_EQ(readAt(dataFolder() / "journal.db"), "journal");
}

TEST_F(FirstStart, ACopyOfAReadOnlyShippedFileIsTheUsersToChange) {
    // The shipped go.txt is made read-only for everyone. Its copy must still give the owner write
    // permission, so the user can save over it.
    fs::permissions(shipped.file("go.txt"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    copyUserDataFiles(shipped.path(), dataFolder());
    EXPECT_NE(fs::status(dataFolder() / "go.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(FirstStart, ADataFolderThatCannotBeMadeIsTheCreateErrorNamingIt) {
    // A plain file already sits where the data folder should go, so creating the folder fails. The
    // message names that path.
    writeAt(dataFolder(), "a file where the folder belongs");
    try {
        copyUserDataFiles(shipped.path(), dataFolder());
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(),
                  "Cannot create file \"" + dataFolder().string() + "\". Часть пути — не папка");
    }
}

TEST_F(FirstStart, OnlyAProgramWithTheMarkerKeepsItsDataInTheUsersFolder) {
    const XdgDataHome xdg(home.path());
    // Without the marker, the program folder itself is returned and no user folder is made.
    EXPECT_EQ(prepareDataFolder(shipped.path()), shipped.path());
    EXPECT_FALSE(fs::exists(dataFolder())) << "a program beside its data creates no folder";

    shipped.writeBytes(kUserDataMarker, "");
    // With the marker, the user folder is created and filled from the shipped files.
    EXPECT_EQ(prepareDataFolder(shipped.path()), dataFolder());
    EXPECT_EQ(readAt(dataFolder() / "type.txt"), "shipped type.txt");
}

// The installed program: what the user saves lands in his data folder, and the shipped files
// stay as shipped.
class InstalledProgram : public testing::ProgramTest {
protected:
    InstalledProgram() {
        folder.writeBytes(kUserDataMarker, "");
        // XdgDataHome is restored when the constructor ends, so the variable is changed only while
        // prepareDataFolder runs.
        const XdgDataHome xdg(home.path());
        env.userDataFolder = prepareDataFolder(folder.path());
    }
    TempFolder home;
};

TEST_F(InstalledProgram, SavesIntoTheUsersDataFolderAndNowhereElse) {
    EXPECT_EQ(env.dataFolder(), home.path() / "pelorix");
    auto& p = start();
    EXPECT_EQ(dialogs.boxes, testing::Boxes{});
    p.Form1.Memo5.setText("2,5");
    // Closing Form1 writes the value typed into Memo5. close must succeed for the save to happen.
    EXPECT_TRUE(p.close(p.Form1));
    EXPECT_EQ(readAt(env.dataFolder() / "risk.txt"), "2,5");
    // The program folder's own risk.txt keeps its "2".
    EXPECT_EQ(folder.readBytes("risk.txt"), "2");
}

} // namespace
} // namespace pelorix
