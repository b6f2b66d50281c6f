/*
 * Reads and writes CSV files the trader picks, turning each failure into an AppError in Russian
 * that quotes the path.
 */
#include "base/app_error.h"
#include "base/system_reason.h"
#include "settings/atomic_file.h"
#include "settings/csv.h"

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
    std::error_code error;
    // Both calls take an error_code, so a missing path or one that cannot be examined ends in the
    // same "no such file" refusal instead of a thrown filesystem_error.
    const bool isFile = std::filesystem::is_regular_file(file, error);
    const std::uintmax_t size = isFile ? std::filesystem::file_size(file, error) : 0;
    if (!isFile || error)
        throw AppError("Не удалось прочитать файл " + quoted(file) + ": такого файла нет.");
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (size > kMaxCsvFileBytes)
        throw AppError("Файл " + quoted(file) +
                       " больше 64 МБ: это не похоже на таблицу, он не загружен.");
    std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes)
        throw AppError("Не удалось прочитать файл " + quoted(file) + ": нет прав на чтение.");
    return std::move(*bytes);
}

void writeCsvFile(const std::filesystem::path& file, std::string_view bytes) {
    // An export killed mid-write left its temporary file in the user's folder: this export
    // to the same folder takes it away.
    removeStaleCsvTemporaries(file.parent_path().empty() ? "." : file.parent_path());
    // A nonzero answer is an error number that systemReason puts into words.
    if (const int error = writeWholeFile(file, bytes); error != 0)
        throw AppError("Не удалось записать файл " + quoted(file) + ". " + systemReason(error) +
                       ". Файл не изменён.");
}

} // namespace pelorix
