/*
 * Recognises a statement file from its first bytes and hands it to the reader for that shape. A
 * text table is read through the first saved column mapping whose titles all appear in the file's
 * first row. When none fits, MappingNeeded carries the file's titles out so the trader can say
 * which column is what.
 */
#include "statements/statement_readers.h"

#include "statements/statement_fault.h"
#include "statements/statement_values.h"

#include <algorithm>

namespace pelorix {

MappingNeeded::MappingNeeded(std::vector<std::string> titles)
    : Refusal(describe({StatementFault::Code::ColumnsNotMapped})), titles_(std::move(titles)) {}

StatementShape statementShape(std::string_view bytes) {
    // A ZIP's local-file signature marks an XLSX workbook.
    if (bytes.starts_with("PK\x03\x04")) return StatementShape::Xlsx;
    // Either UTF-16 byte-order mark is taken as HTML without looking further.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return StatementShape::Html;
    // An HTML page says so within its first kilobyte, whatever its 8-bit encoding.
    std::string head(bytes.substr(0, 1024));
    // Only ASCII bytes are lowered, so bytes of an 8-bit Cyrillic encoding or of UTF-8 stay as
    // they are.
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return c < 128 ? char(std::tolower(c)) : char(c); });
    if (head.find("<html") != std::string::npos || head.find("<table") != std::string::npos ||
        head.find("<!doctype html") != std::string::npos)
        return StatementShape::Html;
    return StatementShape::Table;
}

StatementRead readStatement(std::string_view bytes, std::span<const ColumnMapping> saved) {
    switch (statementShape(bytes)) {
    case StatementShape::Xlsx:
        return readXlsxStatement(bytes);
    case StatementShape::Html:
        return readHtmlStatement(bytes);
    case StatementShape::Table:
        break;
    }
    std::vector<std::string> titles = tableTitles(bytes);
    // Titles are compared as the trader reads them: letter case and blanks aside.
    std::vector<std::string> keys;
    for (const std::string& title : titles)
        keys.push_back(titleKey(title));
    for (const ColumnMapping& mapping : saved) {
        // A mapping fits when every title it names is among the file's titles, both compared
        // through titleKey. An empty mapping would fit any file by this test, which is why the
        // check below also wants columns.
        bool fits = std::all_of(mapping.columns.begin(), mapping.columns.end(), [&](const auto& c) {
            return std::find(keys.begin(), keys.end(), titleKey(c.second)) != keys.end();
        });
        if (fits && !mapping.columns.empty()) return readMappedTable(bytes, mapping);
    }
    throw MappingNeeded(std::move(titles));
}

} // namespace pelorix
