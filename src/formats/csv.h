#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// CSV as LibreOffice Calc and Excel open it in a Russian locale: UTF-8 behind a byte-order mark,
// `;` between cells, a CR LF after each row, a cell in double quotes (inner quotes doubled) when
// it holds a separator, a quote, a line break or blanks at its ends.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline constexpr char kCsvSeparator = ';';
std::string csvRow(const std::vector<std::string>& cells);

// A text cell a spreadsheet shows as text: one it would take for a formula (starting with "=",
// "+", "-", "@", a tab or a carriage return) is written with an apostrophe before it, so a
// note such as =HYPERLINK(…) never runs; textFromSpreadsheet reads any such cell back as it was
// (an apostrophe the user typed before one of them is kept by a second one).
std::string spreadsheetText(std::string_view text);
std::string textFromSpreadsheet(std::string_view cell);

// A stored number as a cell, with the digits needed to read back the very same double: the
// 15-digit figure the windows show when it is exact, all the digits otherwise.
std::string exactNumberCell(double value, char localeSeparator);

// One row read back, with the line of the file it starts on (the header is line 1).
struct CsvRecord {
    std::size_t line = 0;
    std::vector<std::string> cells;
};
struct CsvDocument {
    char separator = kCsvSeparator; // `;`, or `,` for a file written with commas
    std::vector<CsvRecord> records; // the header first
};

// Reads a CSV file's bytes: UTF-8 with or without its mark, or Windows-1251; `;` or `,` as the
// separator, whichever the header row uses. A file in another encoding (UTF-16, binary) or one
// that ends inside a quoted cell is refused as a whole: AppError with the reason, in Russian.
CsvDocument readCsv(std::string_view bytes);
// The same with the separator given (a tab for a table copied from a terminal, say; 0 finds
// it from the header as above).
CsvDocument readCsv(std::string_view bytes, char separator);

// The decimal separators a number cell may use: the locale's in a `;` file (a point as well),
// only the point in a `,` file.
bool isNumberCell(std::string_view cell, char separator, char localeSeparator);
double numberCell(std::string_view cell, char separator, char localeSeparator);

// The longest cell a row may hold; a longer one refuses its row.
inline constexpr std::size_t kMaxCellBytes = 1000;

// A refused line of an import: its line in the file, the one field at fault (its column's
// header; empty when the line as a whole is at fault, as with a wrong count of cells) and why.
struct RefusedLine {
    std::size_t line = 0;
    std::string field;
    std::string reason;
};
// "Строка 5, «Вход»: <reason>" one a line (each ended by the messages' line break).
std::string refusalReport(const std::vector<RefusedLine>& refused);

// The files the user picks for an import and names for an export. Reading refuses a file that
// is missing, unreadable, a folder or larger than kMaxCsvFileBytes; writing goes through a
// temporary file, so a full disk leaves an existing file as it was. Both fail with an AppError
// that names the file, in Russian.
inline constexpr std::uintmax_t kMaxCsvFileBytes = 64u * 1024 * 1024;
std::string readCsvFile(const std::filesystem::path& file);
void writeCsvFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace pelorix
