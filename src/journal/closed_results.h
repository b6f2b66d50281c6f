#pragma once

#include "journal/journal_stats.h"
#include "journal/journal_store.h"

#include <vector>

namespace pelorix {

// The results in R of the closed trades a filter of the journal lets through, oldest first: the
// trader's own record, which the analysis window's simulation draws its trades from. The journal
// is read again only when it changed (its snapshot), so that the simulation may ask at every
// keystroke.
class ClosedResults {
public:
    explicit ClosedResults(JournalStore& store) : store_(store) {}

    // Throws AppError when the journal cannot be read.
    std::vector<double> of(const JournalFilter& filter);

private:
    JournalStore& store_;
};

// The results in R of the closed entries among `shown`; an entry without one (no risk to
// measure it by, or a text where a number belongs) is not a result.
std::vector<double> resultsInR(const EntryRefs& shown);

} // namespace pelorix
