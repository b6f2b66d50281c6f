#include "settings/settings_store.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "formats/file_encoding.h"
#include "storage/atomic_file.h"
#include "storage/folder_entry.h"
#include "storage/small_file.h"

namespace pelorix {

namespace {

[[noreturn]] void throwOpenError(const std::filesystem::path& path, int error) {
    throw AppError("Cannot open file \"" + path.string() + "\". " + systemReason(error));
}

// A settings file holds one short value. Anything bigger is no value of the user's (a log
// saved under the name) and would freeze the window while it loads; a named pipe, a device or a
// folder in its place is never opened.
std::string readAll(const std::filesystem::path& path) {
    SmallFile file = readSmallFile(path, kSettingsFileCap);
    switch (file.state) {
    case SmallFile::State::Read:
        return std::move(file.bytes);
    case SmallFile::State::Missing:
    case SmallFile::State::Unreadable:
        throwOpenError(path, file.error);
    case SmallFile::State::TooLarge:
        throw AppError("Cannot open file \"" + path.string() + "\". " + smallFileReason(file) +
                       say("Settings", ": это не значение настройки"));
    case SmallFile::State::NotRegular:
        break;
    }
    // "Это папка, а не файл", "Это именованный канал, а не файл"…
    throw AppError("Cannot open file \"" + path.string() + "\". " + smallFileReason(file));
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path programFolder)
    : folder_(std::move(programFolder)) {}

std::filesystem::path SettingsStore::pathOf(std::string_view fileName) const {
    return entryOf(folder_, fileName);
}

bool SettingsStore::exists(std::string_view fileName) const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(pathOf(fileName), ec));
}

void SettingsStore::removeStaleTemporaries(std::string_view fileName) const {
    pelorix::removeStaleTemporaries(folder_, fileName);
}

std::string SettingsStore::load(std::string_view fileName) const {
    return decodeSettingsFile(readAll(pathOf(fileName)));
}

namespace {

[[noreturn]] void cannotCreate(const std::filesystem::path& path, int error) {
    throw AppError("Cannot create file \"" + path.string() + "\". " + systemReason(error));
}

} // namespace

void SettingsStore::save(std::string_view fileName, std::string_view utf8Text) const {
    const std::filesystem::path path = pathOf(fileName);
    if (const int error = writeWholeFile(path, encodeSettingsFile(utf8Text)); error != 0)
        cannotCreate(path, error);
}

void SettingsStore::saveAll(
    const std::vector<std::pair<std::string_view, std::string_view>>& values) const {
    std::vector<FileContent> files;
    for (const auto& [fileName, utf8Text] : values)
        files.push_back({pathOf(fileName), encodeSettingsFile(utf8Text)});
    if (const BatchOutcome outcome = writeWholeFiles(files); outcome.error != 0)
        cannotCreate(files[outcome.failed].target, outcome.error);
}

} // namespace pelorix
