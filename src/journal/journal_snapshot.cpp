#include "journal/journal_snapshot.h"

namespace pelorix {

const std::vector<JournalEntry>& JournalSnapshot::entries() {
    const JournalMark mark = store_.mark();
    if (readAt_ == mark) return *entries_;
    readAt_.reset();
    ++version_;
    // Read into the entries held before, their texts and room used again, unless someone still
    // holds them: then they stay as they are for him, and the journal is read into new ones.
    if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<JournalEntry>>();
    try {
        store_.readEntries(*entries_);
    } catch (...) {
        entries_->clear();
        throw;
    }
    readAt_ = mark;
    return *entries_;
}

std::shared_ptr<const std::vector<JournalEntry>> JournalSnapshot::held() {
    entries();
    return entries_;
}

void JournalSnapshot::replaceWritten(const JournalEntry& written) {
    for (JournalEntry& e : *entries_)
        if (e.id == written.id) e = written;
    ++version_;
    if (!readAt_) return;
    try {
        const JournalMark now = store_.mark();
        // Only when this write is the one write since the read, and no other program committed:
        // a plan saved from the main window meanwhile, or another program's change, is read.
        if (now.others == readAt_->others && now.ownWrites == readAt_->ownWrites + 1) readAt_ = now;
    } catch (const AppError&) {
        readAt_.reset();
    }
}

} // namespace pelorix
