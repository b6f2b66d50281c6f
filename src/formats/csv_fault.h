#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace pelorix {

// Why a table file the user picked was not read or written, as a code and the figures its
// sentence names.
struct CsvFault {
    enum class Code {
        UnknownEncoding, // UTF-16 or binary
        BadUtf8,         // marked as UTF-8, bytes outside it
        UnclosedQuote,   // ends inside a quoted cell: `figure` is the cell's line
        Missing,
        NotAFile, // `figure` is what is there instead: a folder, a pipe…
        TooLarge, // over the size a table may have
        NoReadRight,
        Unreadable, // `figure` is the system's reason
        NotWritten  // `figure` is the system's reason
    };
    Code code = Code::Unreadable;
    std::filesystem::path file;
    std::string figure;
};

// The sentence the user reads, in the catalogue's language.
std::string describe(const CsvFault& fault);
// Why a line of a table the program reads back (the journal's, the Forex instruments') is
// refused for its shape, before any cell is read: its cells are not as many as the columns, or
// one holds more than a cell may.
std::string cellCountReason(std::size_t cells, std::size_t columns);
std::string tooLongCellReason();
// Throws the fault as an AppError.
[[noreturn]] void refuseCsv(CsvFault fault);

} // namespace pelorix
