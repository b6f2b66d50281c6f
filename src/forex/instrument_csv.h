#pragma once

#include "settings/csv.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

class Connection;
class Dialogs;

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

// The instruments of a CSV file, each line checked as a typed row must be: a name, a known pair
// kind, a price step with a value, a spread that is a number not below zero, a name not already
// given on an earlier line. A file without the table's header is refused as a whole.
struct InstrumentImport {
    std::vector<InstrumentRow> accepted;
    std::vector<RefusedLine> refused;
};
InstrumentImport readInstrumentsCsv(std::string_view bytes, char decimalSeparator);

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

// The whole import as the user sees it: the file is read and checked; the refused lines, what
// would be added and which existing instruments differ are shown; the user chooses whether
// those are updated and confirms before anything is written. Returns false when nothing was
// written (refused file, cancelled, nothing to do).
bool importInstruments(Connection& connection, Dialogs& dialogs, std::string_view bytes,
                       char decimalSeparator);

} // namespace pelorix
