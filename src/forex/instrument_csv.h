#pragma once

#include "formats/csv.h"
#include "storage/check_progress.h"

#include <filesystem>
#include <functional>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

class Connection;
struct ImportJob;

// One row of the Forex instrument table as the CSV carries it; a Null value is none.
struct InstrumentRow {
    std::string name;
    std::string kind; // "прямая", "обратная" or "кросс-курс"
    std::optional<double> priceStep;
    std::optional<double> spread; // in price steps
    bool operator==(const InstrumentRow&) const = default;
};

// The table's CSV: a header row, then one row an instrument, numbers with the locale's decimal
// separator.
std::string instrumentsCsv(const std::vector<InstrumentRow>& rows, char decimalSeparator);

// The instruments of a CSV file, each line checked as a typed row must be: a name (trimmed,
// without control characters), a known pair kind, a price step and a spread within the editor's
// limits, a name not already given on an earlier line in any letter case. A refused line names
// its one field at fault; a file without the table's header is refused as a whole.
struct InstrumentImport {
    std::vector<InstrumentRow> accepted;
    std::vector<RefusedLine> refused;
};
InstrumentImport readInstrumentsCsv(std::string_view bytes, char decimalSeparator,
                                    CheckProgress& progress = unwatched());

// The table's rows in the order stored.
std::vector<InstrumentRow> storedInstruments(Connection& connection);

// Writes `rows` into the table in one transaction: a new name is added; an existing one is
// changed only when `updateExisting`, otherwise left as it is. Returns how many rows were
// added and changed; a failure changes nothing.
struct ImportCounts {
    int added = 0;
    int changed = 0;
};
ImportCounts writeInstruments(Connection& connection, const std::vector<InstrumentRow>& rows,
                              bool updateExisting);

// What importing an instruments file would do, found before anything is written: the rows to
// write (a name the table holds in another letter case takes the table's spelling), how many
// are new, and the stored instruments the file gives other values.
struct InstrumentImportPlan {
    std::vector<InstrumentRow> rows;
    std::size_t added = 0;
    std::size_t unchanged = 0;
    std::vector<std::string> differing;
    std::vector<RefusedLine> refused;
};
InstrumentImportPlan planInstrumentImport(std::string_view bytes, char decimalSeparator,
                                          const std::vector<InstrumentRow>& stored,
                                          CheckProgress& progress = unwatched());

// The import of `file` as the preview window runs it: checked against the table as it is now;
// the instruments that differ replaced only when the user chooses so.
ImportJob instrumentImportJob(Connection& connection, std::filesystem::path file,
                              char decimalSeparator,
                              std::function<void(const std::string& report)> written);

} // namespace pelorix
