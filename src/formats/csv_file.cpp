#include "base/app_error.h"
#include "base/system_reason.h"
#include "formats/csv.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace pelorix {

namespace {

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

} // namespace

std::string readCsvFile(const std::filesystem::path& file) {
    SmallFile found = readSmallFile(file, kMaxCsvFileBytes);
    const std::string cannot = "Не удалось прочитать файл " + quoted(file) + ": ";
    switch (found.state) {
    case SmallFile::State::Read:
        return std::move(found.bytes);
    case SmallFile::State::Missing:
        throw AppError(cannot + "такого файла нет.");
    case SmallFile::State::NotRegular:
        throw AppError(cannot + "на месте файла — " + found.kind + ".");
    case SmallFile::State::TooLarge:
        throw AppError("Файл " + quoted(file) +
                       " больше 64 МБ: это не похоже на таблицу, он не загружен.");
    case SmallFile::State::Unreadable:
        break;
    }
    throw AppError(
        cannot +
        (found.error == EACCES ? std::string("нет прав на чтение") : systemReason(found.error)) +
        ".");
}

void writeCsvFile(const std::filesystem::path& file, std::string_view bytes) {
    // An export killed mid-write left its temporary file in the user's folder: this export
    // to the same folder takes it away.
    removeStaleCsvTemporaries(file.parent_path().empty() ? "." : file.parent_path());
    if (const int error = writeWholeFile(file, bytes); error != 0)
        throw AppError("Не удалось записать файл " + quoted(file) + ". " + systemReason(error) +
                       ". Файл не изменён.");
}

} // namespace pelorix
