#pragma once

#include "formats/csv.h"
#include "journal/journal_entry.h"
#include "statements/fill_pairing.h"
#include "statements/fill_store.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pelorix {

// What importing brokers' statements would do, found before anything is written.
struct StatementImportPlan {
    std::size_t fillsRead = 0;    // the fills the statements hold
    std::size_t alreadyThere = 0; // held by the journal, or met twice in the statements
    std::size_t added = 0;        // new to the journal
    std::size_t plansMatched = 0;
    std::vector<RefusedLine> refused; // each with its statement's name as the field
    std::vector<std::string> unknownInstruments;
    // The trades a new fill made or changed, as they go into the journal, with their fills.
    std::vector<PairedTrade> trades;
    FillsWrite write;
};

// Lays `reads` (named `names`, one each) over what the journal holds: its `stored` fills and
// its `journal` entries. Touches neither the store nor a window, so it may run off the windows'
// thread. A fill the journal holds changes nothing; the trades a new fill joins are paired
// again with the stored fills of their account and instrument, and written over their entries.
StatementImportPlan
planStatementImport(std::span<const StatementRead> reads, std::span<const std::string> names,
                    const std::vector<PairedFill>& stored, const std::vector<JournalEntry>& journal,
                    const InstrumentLookup& lookup, const PairingSettings& settings);

// The preview's counts, a line each: «Сделок брокера прочитано: 12» …
std::string importCounts(const StatementImportPlan& plan);
// One trade as the preview lists it: «SBER, Лонг 40 по 103 → закрыта, 271,6 RUB; план от
// 02.03.2026 09:00».
std::string tradeLine(const PairedTrade& trade, const JournalEntry& entry, char sep);

// The whole preview as the runner prints it: the counts, each trade made and each refused line.
std::string previewText(const StatementImportPlan& plan, char sep);

} // namespace pelorix
