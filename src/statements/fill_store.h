#pragma once

#include "journal/journal_entry.h"
#include "statements/fill_pairing.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pelorix {

// One trade of an import as it goes into the journal: its entry (a new one when its id is 0, or
// a stored one rewritten) and its fills, each by its index in the import's fills and whether the
// trade is the one the fill's rest opened.
struct TradeWrite {
    JournalEntry entry;
    std::vector<std::pair<std::size_t, bool>> fills;
};

// A statement's import as written: the fills (those with no stored row are added) and the
// trades they made. A trade paired again may take in another's fills: the entry left over goes,
// a plan given back to the trader as a plan (`freed`), an entry of fills alone removed.
struct FillsWrite {
    std::vector<PairedFill> fills;
    // Each stored fill's links (entry, rest's entry) as they are in the file: only a changed
    // one is written.
    std::vector<std::pair<std::int64_t, std::int64_t>> storedLinks;
    std::vector<TradeWrite> trades;
    std::vector<JournalEntry> freed;
    std::vector<std::int64_t> removed;
};

std::string_view sourceCode(StatementSource source);

} // namespace pelorix
