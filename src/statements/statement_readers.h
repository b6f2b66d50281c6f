#pragma once

#include "base/app_error.h"
#include "statements/broker_fill.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// Every reader throws AppError with one Russian sentence when the file as a whole cannot be read
// (another format, damaged, beyond the size caps); a row it cannot take is a refusal in the
// result, never a guess.

// What a statement file is, from its first bytes: a ZIP (an XLSX workbook), an HTML page (in
// UTF-8, UTF-16 with its BOM or Windows-1251), or a text table (CSV, TSV).
enum class StatementShape { Xlsx, Html, Table };
StatementShape statementShape(std::string_view bytes);

// The T-Bank broker report and the MetaTrader 5 report saved as XLSX.
StatementRead readXlsxStatement(std::string_view bytes);
// QUIK's «Отчёт по всем сделкам клиента», the MetaTrader 5 report as HTML, the MetaTrader 4
// statement.
StatementRead readHtmlStatement(std::string_view bytes);

// A table of any other broker, read through the columns the trader named once: each of the
// fill's fields (the codes of kMappedFields in mapped_fields.h: "date", "time", "number", "side",
// "instrument", "price", "quantity", "fee", "fee2", "fee3", "account", "currency") to a column
// title as the file writes it. Saved under its name (mapping_store.h) and offered again for a
// file whose titles it finds. The reader finds the table's separator (tab, `;`, `,`) in each
// file's first line rather than trusting `delimiter`.
struct ColumnMapping {
    std::string name;
    char delimiter = ';';
    QuantityUnit unit = QuantityUnit::Units;
    std::map<std::string, std::string> columns;
    bool operator==(const ColumnMapping&) const = default;
};
// The column titles of a table file's first row, as the trader is shown them to map.
std::vector<std::string> tableTitles(std::string_view bytes);
StatementRead readMappedTable(std::string_view bytes, const ColumnMapping& mapping);

// A table no saved mapping fits: the trader is asked which column is what.
class MappingNeeded : public Refusal {
public:
    explicit MappingNeeded(std::vector<std::string> titles);
    const std::vector<std::string>& titles() const { return titles_; }

private:
    std::vector<std::string> titles_;
};

// Any statement file: recognised from its bytes and read by its reader; a table through the first
// of `saved` whose columns it finds, else MappingNeeded.
StatementRead readStatement(std::string_view bytes, std::span<const ColumnMapping> saved);

} // namespace pelorix
