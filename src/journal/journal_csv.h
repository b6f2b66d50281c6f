#pragma once

#include "journal/journal_entry.h"
#include "settings/csv.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The journal's CSV: the header row, then one row an entry in the order given, numbers with the
// locale's decimal separator.
std::string journalCsv(const std::vector<const JournalEntry*>& entries, char decimalSeparator);
std::string journalCsv(const std::vector<JournalEntry>& entries, char decimalSeparator);

// The entries of a journal CSV, each line checked as a saved plan would be: a known market and
// side, a timestamp, numbers where numbers go, an outcome complete or absent. Lines that fail
// are refused with their reason; a file without the journal's header is refused as a whole.
struct JournalImport {
    std::vector<JournalEntry> accepted;
    std::vector<RefusedLine> refused;
};
JournalImport readJournalCsv(std::string_view bytes, char decimalSeparator);

} // namespace pelorix
