/*
 * Writes and reads semicolon-separated table files. csvRow quotes and joins cells for export.
 * spreadsheetText and textFromSpreadsheet keep text cells from running as formulas, and
 * exactNumberCell picks digits that read back as the same double. readCsv decodes the bytes, takes
 * the separator from the first record unless one is given, and splits records in one quote-aware
 * pass that keeps the file line each record starts on. numberCell picks the decimal separator from
 * the file's separator, and refusalReport writes refused lines one to a line.
 */
#include "formats/csv.h"

#include "base/app_error.h"
#include "base/numbers.h"
#include "base/say.h"
#include "base/text.h"
#include "formats/csv_fault.h"
#include "formats/file_encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pelorix {

namespace {

// Either separator makes a cell quoted, so it stays whole in a comma file as well. A blank at
// either end is quoted so it is not trimmed on reading. An empty cell is written bare.
bool needsQuotes(std::string_view cell) {
    if (cell.find_first_of(";,\"\r\n") != std::string_view::npos) return true;
    return !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
}

// The order of checks matters. UTF-16 marks or any NUL byte refuse the file. A UTF-8 mark is
// dropped, and the rest must then be UTF-8. Unmarked valid UTF-8 is kept as it is. Anything else
// goes to decodeSettingsFile, which also turns every line break into CR LF.
std::string decoded(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.find('\0') != std::string_view::npos)
        refuseCsv({CsvFault::Code::UnknownEncoding, {}, {}});
    if (bytes.starts_with(kUtf8Bom)) {
        bytes.remove_prefix(kUtf8Bom.size());
        if (!isUtf8(bytes)) refuseCsv({CsvFault::Code::BadUtf8, {}, {}});
        return std::string(bytes);
    }
    if (isUtf8(bytes)) return std::string(bytes);
    return decodeSettingsFile(bytes); // Windows-1251
}

// Looks at the first record only and skips quoted text; a doubled quote toggles twice and stays
// inside. The first unquoted semicolon answers ';'. Any other first line, or an empty text, gives
// ','. For example `"a;b",c` gives ','.
char separatorOf(std::string_view text) {
    bool quoted = false;
    for (char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\r' || c == '\n'))
            break;
        else if (!quoted && c == ';')
            return ';';
    }
    return ',';
}

} // namespace

// Every row ends with CR LF, so an empty vector gives just "\r\n". In a quoted cell each inner
// quote is doubled: a"b is written as "a""b".
std::string csvRow(const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) row += kCsvSeparator;
        if (!needsQuotes(cells[i])) {
            row += cells[i];
            continue;
        }
        row += '"';
        for (char c : cells[i]) {
            if (c == '"') row += '"';
            row += c;
        }
        row += '"';
    }
    return row + "\r\n";
}

namespace {

// Leading apostrophes are peeled one at a time, so "'=1" also counts and spreadsheetText writes it
// as "''=1". textFromSpreadsheet then strips one apostrophe and gets "'=1" back.
bool runsAsFormula(std::string_view text) {
    if (text.empty()) return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '\'':
        return runsAsFormula(text.substr(1));
    default:
        return false;
    }
}

// Whether `text` (digits with '.') reads back as `value` the way parseDouble reads the cell: to
// the extended type first, then to a double. Without parseDouble's checks of what a user may
// type, which a figure made here never needs; a text beyond the double's range never reads back.
bool readsBackAs(std::string_view text, double value) {
    Real read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    // The whole text must be consumed. A trailing character, or a range error, answers false.
    return error == std::errc() && end == text.data() + text.size() &&
           static_cast<double>(read) == value;
}

} // namespace

std::string spreadsheetText(std::string_view text) {
    return runsAsFormula(text) ? "'" + std::string(text) : std::string(text);
}

std::string textFromSpreadsheet(std::string_view cell) {
    // Only an apostrophe followed by formula-like text is dropped. "'abc" stays as it is, because
    // spreadsheetText never adds an apostrophe there.
    if (cell.starts_with('\'') && runsAsFormula(cell.substr(1))) cell.remove_prefix(1);
    return std::string(cell);
}

// The point is replaced by the locale separator only on the chosen text, because readsBackAs reads
// a point. Infinities and NaN keep formatNumber's form. If neither to_chars form reads back, the
// shown figure is used.
std::string exactNumberCell(double value, char localeSeparator) {
    const auto withSeparator = [localeSeparator](std::string text) {
        std::replace(text.begin(), text.end(), '.', localeSeparator);
        return text;
    };
    const std::string shown = formatNumber(value, '.');
    if (!std::isfinite(value) || readsBackAs(shown, value)) return withSeparator(shown);
    // The shortest digits that name the double, or all seventeen: read through the extended
    // type, the shortest can land on a tie of two doubles and come back as the other one.
    for (const bool shortest : {true, false}) {
        // 64 bytes is more than a double's shortest or 17-digit general form ever needs.
        char digits[64];
        const auto end = shortest ? std::to_chars(digits, digits + sizeof digits, value).ptr
                                  : std::to_chars(digits, digits + sizeof digits, value,
                                                  std::chars_format::general, 17)
                                        .ptr;
        std::string text(digits, end);
        std::replace(text.begin(), text.end(), 'e', 'E');
        if (readsBackAs(text, value)) return withSeparator(std::move(text));
    }
    return withSeparator(shown);
}

CsvDocument readCsv(std::string_view bytes) {
    return readCsv(bytes, 0);
}

// The current record starts as one empty cell: characters append to the last cell, and a separator
// opens the next one. `any` records whether the current line held anything outside quotes,
// including an opening quote. `line` also advances on breaks inside quoted cells, so each record
// keeps the file line it starts on.
CsvDocument readCsv(std::string_view bytes, char separator) {
    const std::string text = decoded(bytes);
    CsvDocument doc;
    doc.separator = separator ? separator : separatorOf(text);
    std::size_t line = 1;
    CsvRecord record{line, {std::string()}};
    bool quoted = false, any = false;
    // What ends a run of plain characters outside quotes, which is taken whole.
    const char specials[] = {'"', doc.separator, '\r', '\n'};
    const std::string_view special(specials, sizeof specials);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && special.find(c) == std::string_view::npos) {
            // When no special character remains, find_first_of gives npos and min turns it into
            // text.size(). Setting i to end - 1 lets the loop's ++i land on the special character.
            const std::size_t end = std::min(text.find_first_of(special, i), text.size());
            record.cells.back().append(text, i, end - i);
            any = true;
            i = end - 1;
            continue;
        }
        if (quoted) {
            // A doubled quote adds one quote and skips the second. A single quote ends the
            // quoting, and what follows joins the same cell, so "a"b reads as ab.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                record.cells.back() += c, ++i;
            else if (c == '"')
                quoted = false;
            else {
                // CR LF counts as one line: a CR followed by LF does not count, and the LF does.
                // Quoted breaks are kept as written.
                if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                    ++line;
                record.cells.back() += c;
            }
            continue;
        }
        any = true;
        if (c == '"')
            quoted = true;
        else if (c == doc.separator)
            record.cells.emplace_back();
        else if (c == '\r' || c == '\n') {
            // CR LF, a lone CR and a lone LF each end a record. The new record's line is the one
            // after the break.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            const std::size_t cells = record.cells.size();
            doc.records.push_back(std::move(record));
            record = CsvRecord{++line, {std::string()}};
            record.cells.reserve(cells); // the lines of a table are alike
            any = false;
        } else
            record.cells.back() += c;
    }
    // The figure is the first line of the record left open.
    if (quoted) refuseCsv({CsvFault::Code::UnclosedQuote, {}, std::to_string(record.line)});
    // A last line without a closing break is kept. An empty text gives no records.
    if (any) doc.records.push_back(std::move(record));
    // Blank lines carry nothing.
    std::erase_if(doc.records,
                  [](const CsvRecord& r) { return r.cells.size() == 1 && r.cells[0].empty(); });
    return doc;
}

// Any AppError from numberCell counts as not a number.
bool isNumberCell(std::string_view cell, char separator, char localeSeparator) {
    try {
        numberCell(cell, separator, localeSeparator);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

// In a comma file the comma cannot be the decimal mark, so only the point is read. In a `;` file
// with localeSeparator ',', "1.5" is read with the point and "1,5" with the comma.
double numberCell(std::string_view cell, char separator, char localeSeparator) {
    if (separator == ',') return parseDouble(cell, '.');
    if (localeSeparator != '.' && cell.find('.') != std::string_view::npos)
        return parseDouble(cell, '.');
    return parseDouble(cell, localeSeparator);
}

std::string refusalReport(const std::vector<RefusedLine>& refused) {
    std::string report;
    for (const RefusedLine& r : refused)
        report +=
            (r.field.empty() ? fill(say("Csv", "Строка %1: %2"), {std::to_string(r.line), r.reason})
                             : fill(say("Csv", "Строка %1, «%2»: %3"),
                                    {std::to_string(r.line), r.field, r.reason})) +
            std::string(kLineBreak);
    return report;
}

} // namespace pelorix
