#pragma once

#include "journal/journal_store.h"

#include <string_view>

namespace pelorix {

class Dialogs;

// Adds the entries of a journal CSV after the user has seen the refused lines and confirmed;
// all accepted entries in one transaction, or none. Entries the journal already holds are
// skipped and counted in the report. False when nothing was written.
bool importJournal(JournalStore& store, Dialogs& dialogs, std::string_view bytes,
                   char decimalSeparator);

} // namespace pelorix
