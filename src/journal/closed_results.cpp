/*
 * Collects the R results of closed journal entries: the store's snapshot is filtered, then only
 * entries carrying a result are kept, in closedInOrder's order.
 */
#include "journal/closed_results.h"

#include "journal/journal_snapshot.h"

namespace pelorix {

std::vector<double> ClosedResults::of(const JournalFilter& filter) {
    EntryRefs shown;
    for (const JournalEntry& e : store_.snapshot().entries())
        if (filter.shows(e)) shown.push_back(&e);
    return resultsInR(shown);
}

std::vector<double> resultsInR(const EntryRefs& shown) {
    std::vector<double> out;
    for (const JournalEntry* e : closedInOrder(shown))
        if (e->resultR) out.push_back(*e->resultR);
    return out;
}

} // namespace pelorix
