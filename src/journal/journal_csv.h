#pragma once

#include "formats/csv.h"
#include "journal/journal_entry.h"
#include "storage/check_progress.h"

#include <string>
#include <string_view>
#include <vector>

namespace pelorix {

// The journal's CSV: the header row, then one row an entry in the order given, numbers with the
// locale's decimal separator. The last column, the price a Forex plan's money is counted at, is
// written only when one of the entries has one.
std::string journalCsv(const std::vector<const JournalEntry*>& entries, char decimalSeparator);
std::string journalCsv(const std::vector<JournalEntry>& entries, char decimalSeparator);

// The entries of a journal CSV, each line held to the journal's rules as the window holds what
// the trader types: a known market and side, a real moment, numbers where numbers go, a plan
// the calculation could have made, an outcome complete or absent, its result and R worked out
// from the plan's terms and the exit (a written figure that disagrees refuses the line), each
// plan once. A refused line names its one field at fault; a file without the journal's header
// is refused as a whole (AppError).
struct JournalImport {
    std::vector<JournalEntry> accepted;
    std::vector<std::size_t> lines; // the file's line of each accepted entry
    std::vector<RefusedLine> refused;
};
JournalImport readJournalCsv(std::string_view bytes, char decimalSeparator,
                             CheckProgress& progress = unwatched());

// What makes two entries the same plan: the time it was saved, the market, the instrument and
// the prices.
std::string planKey(const JournalEntry& entry);

} // namespace pelorix
