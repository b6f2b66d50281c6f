#pragma once

#include "storage/reference_database.h"
#include "storage/settings_files.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string_view>

namespace pelorix {

// The trade journal's own database, beside the reference database in the same folder (found the
// same way, names compared without regard to letter case), so that the reference tables stay as
// they are.
inline constexpr std::string_view kJournalFileName = "journal.db";

// The user's own files: the settings values, the reference database and the trade journal.
// A program installed for every user of the machine copies them from its program folder into
// the user's data folder at the first start; from then on it reads and writes only there.
inline constexpr auto kUserDataFiles = [] {
    std::array<std::string_view, std::size(kAllSettingsFiles) + 2> names{};
    std::size_t i = 0;
    for (const SettingsFile& file : kAllSettingsFiles)
        names[i++] = file.read;
    names[i++] = kDatabaseFileName;
    names[i++] = kJournalFileName;
    return names;
}();

// Shipped beside the program by the package: the program folder belongs to the system, and
// each user's data lives in his own data folder. A build can ask for the same without the
// marker (PELORIX_USER_DATA_FOLDER).
inline constexpr std::string_view kUserDataMarker = "user-data-folder";

// Whether the program in `programFolder` keeps the data in the user's data folder.
bool keepsDataInUserFolder(const std::filesystem::path& programFolder);

// The user's data folder: "$XDG_DATA_HOME/pelorix", or "<home>/.local/share/pelorix" when
// XDG_DATA_HOME is unset, empty or not an absolute path. Either argument may be null.
std::filesystem::path xdgDataFolder(const char* xdgDataHome, const char* home);

// The folder the program in `programFolder` reads and writes the user data files in: the
// program folder itself, or, for a program that keeps data in the user's folder, that folder
// for the running user, prepared at the first start with copyUserDataFiles.
std::filesystem::path prepareDataFolder(const std::filesystem::path& programFolder);

// Creates `dataFolder` and copies into it each user data file that the program folder holds
// and the data folder does not hold under any letter case. An existing file is never replaced,
// and a copy cut short leaves no half file under the real name. Throws AppError when the
// folder cannot be made or a file cannot be copied.
void copyUserDataFiles(const std::filesystem::path& programFolder,
                       const std::filesystem::path& dataFolder);

} // namespace pelorix
