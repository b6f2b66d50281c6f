/*
 * Chooses the folder for the user's data files and fills it at first start. prepareDataFolder
 * keeps the program folder unless the build flag or a marker entry asks for a per-user folder. In
 * that case it finds the home folder, derives the data folder and copies each shipped file not yet
 * there. Each copy is written to a temporary file, flushed, and hard-linked under the real name,
 * so an existing file is never overwritten.
 */
#include "storage/data_folder.h"

#include "base/app_error.h"
#include "base/system_reason.h"
#include "storage/folder_entry.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace pelorix {

namespace {

[[noreturn]] void cannotCreate(const std::filesystem::path& path, int error) {
    throw AppError("Cannot create file \"" + path.string() + "\". " + systemReason(error));
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Counts any entry as present, a dangling symbolic link included, since symlink_status does not
// follow links; a failed lookup counts as none.
bool anyEntry(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Copies into a temporary file beside the target, then links it under the target's name,
// which fails rather than replace a file that appeared meanwhile (another first start). The
// temporary file is named as a save's, so a start after a killed copy removes it.
void copyWithoutReplacing(const std::filesystem::path& source,
                          const std::filesystem::path& target) {
    const std::filesystem::path temporary =
        target.parent_path() /
        ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".0.tmp");
    std::error_code ec;
    // Overwriting lets a leftover temporary from an earlier run with the same process id be
    // reused.
    std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing,
                               ec);
    if (!ec) {
        // The user owns his copy and may change it, whatever the shipped file's mode.
        std::filesystem::permissions(
            temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::add, ec);
    }
    int error = ec ? ec.value() : 0;
    if (error == 0) {
        const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        // Flushed before linking, so a crash cannot leave the real name on bytes that never
        // reached the disk.
        if (fd < 0 || ::fsync(fd) != 0) error = errno;
        if (fd >= 0) ::close(fd);
    }
    // EEXIST means another start linked its copy first, and that copy is kept; the temporary name
    // is unlinked either way, and the target keeps the data.
    if (error == 0 && ::link(temporary.c_str(), target.c_str()) != 0 && errno != EEXIST)
        error = errno;
    ::unlink(temporary.c_str());
    if (error != 0) cannotCreate(target, error);
}

} // namespace

bool keepsDataInUserFolder(const std::filesystem::path& programFolder) {
#ifdef PELORIX_USER_DATA_FOLDER
    (void)programFolder;
    return true;
#else
    return anyEntry(programFolder / kUserDataMarker);
#endif
}

std::filesystem::path xdgDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return std::filesystem::path(xdgDataHome) / "pelorix";
    // A null home yields the relative path .local/share/pelorix under the working directory.
    return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share" / "pelorix";
}

void copyUserDataFiles(const std::filesystem::path& programFolder,
                       const std::filesystem::path& dataFolder) {
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    if (ec) cannotCreate(dataFolder, ec.value());
    for (const std::string_view name : kUserDataFiles) {
        const std::filesystem::path source = entryOf(programFolder, name);
        const std::filesystem::path target = entryOf(dataFolder, name);
        if (!isRegularFile(source) || anyEntry(target)) continue;
        copyWithoutReplacing(source, target);
    }
}

std::filesystem::path prepareDataFolder(const std::filesystem::path& programFolder) {
    if (!keepsDataInUserFolder(programFolder)) return programFolder;
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the account's home from the password database, and
    // stays null when that lookup fails too.
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    const std::filesystem::path folder = xdgDataFolder(std::getenv("XDG_DATA_HOME"), home);
    copyUserDataFiles(programFolder, folder);
    return folder;
}

} // namespace pelorix
