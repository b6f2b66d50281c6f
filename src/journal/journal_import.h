#pragma once

#include "journal/journal_csv.h"
#include "journal/journal_store.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace pelorix {

struct ImportJob;

// What importing a journal file would do, found before anything is written.
struct JournalImportPlan {
    std::vector<JournalEntry> added;
    // Plans the journal holds without an outcome, with the outcome the file gives them (the same
    // time, market, instrument and prices): filled in, never saved a second time.
    std::vector<JournalEntry> completed;
    // Lines the journal holds already (its own export read back): left out.
    std::size_t alreadyHeld = 0;
    std::vector<RefusedLine> refused;
};

// Checks a journal file against the journal's rules and its `stored` entries; an exit dated
// after `today` ("YYYY-MM-DD", the program's clock; none when empty) is refused with its line.
// Touches neither the store nor a window, so it may run off the windows' thread.
JournalImportPlan planJournalImport(std::string_view bytes, char decimalSeparator,
                                    const std::vector<JournalEntry>& stored,
                                    CheckProgress& progress = unwatched(),
                                    std::string_view today = {});

// The import of `file` as the preview window runs it: checked against `stored` (the journal's
// entries as they stand) and `today`, written in one transaction once the user confirms: the new
// entries added and the outcomes filled in, all or none. A journal changed meanwhile is not
// written.
ImportJob journalImportJob(JournalStore& store, std::filesystem::path file, char decimalSeparator,
                           std::vector<JournalEntry> stored,
                           std::function<void(const std::string& report)> written,
                           std::string today = {});

} // namespace pelorix
