#include "journal/closed_results.h"

namespace pelorix {

std::vector<double> ClosedResults::of(const JournalFilter& filter) {
    const JournalMark mark = store_.mark();
    if (readAt_ != mark) {
        readAt_.reset();
        store_.readEntries(entries_);
        readAt_ = mark;
    }
    EntryRefs shown;
    for (const JournalEntry& e : entries_)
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
