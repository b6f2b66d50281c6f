/*
 * Reads and writes the table files the user names, raising the faults the user reads. readCsvFile
 * turns each state from readSmallFile into the bytes or a CsvFault. writeCsvFile first clears
 * stale temporaries in the target folder, then writes the whole file.
 */
#include "base/app_error.h"
#include "base/system_reason.h"
#include "formats/csv.h"
#include "formats/csv_fault.h"
#include "storage/atomic_file.h"
#include "storage/small_file.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace pelorix {

std::string readCsvFile(const std::filesystem::path& file) {
    SmallFile found = readSmallFile(file, kMaxCsvFileBytes);
    using Code = CsvFault::Code;
    switch (found.state) {
    case SmallFile::State::Read:
        return std::move(found.bytes);
    // refuseCsv never returns, so the cases need no break.
    case SmallFile::State::Missing:
        refuseCsv({Code::Missing, file, {}});
    case SmallFile::State::NotRegular:
        refuseCsv({Code::NotAFile, file, found.kind});
    case SmallFile::State::TooLarge:
        refuseCsv({Code::TooLarge, file, {}});
    case SmallFile::State::Unreadable:
        break;
    }
    // A permission error gets its own sentence. Any other error number is worded by systemReason.
    if (found.error == EACCES) refuseCsv({Code::NoReadRight, file, {}});
    refuseCsv({Code::Unreadable, file, systemReason(found.error)});
}

void writeCsvFile(const std::filesystem::path& file, std::string_view bytes) {
    // An export killed mid-write left its temporary file in the user's folder: this export
    // to the same folder takes it away.
    removeStaleCsvTemporaries(file.parent_path().empty() ? "." : file.parent_path());
    // A non-zero result is the system error that systemReason words.
    if (const int error = writeWholeFile(file, bytes); error != 0)
        refuseCsv({CsvFault::Code::NotWritten, file, systemReason(error)});
}

} // namespace pelorix
