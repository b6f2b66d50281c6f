#pragma once

#include "journal/journal_store.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace pelorix {

// The journal as every window that shows or counts it sees it: read from the file once after
// each change, not once for each of them. A journal of ten thousand entries is then one copy in
// memory, whether the journal window, the account risk, the drawdown simulation or the tags'
// completion asks for it first.
class JournalSnapshot {
public:
    explicit JournalSnapshot(JournalStore& store) : store_(store) {}
    JournalSnapshot(const JournalSnapshot&) = delete;
    JournalSnapshot& operator=(const JournalSnapshot&) = delete;

    // Every entry, newest first, read again when the journal changed since the last read (by this
    // program or another). Throws AppError when it cannot be read, and holds nothing then.
    const std::vector<JournalEntry>& entries();
    // The same, for a holder that keeps pointers into it between calls (the journal's grid):
    // stays whole until the holder lets it go, even when the journal is read again meanwhile.
    std::shared_ptr<const std::vector<JournalEntry>> held();
    // Whether entries() would give what it gave last, without reading the journal again.
    bool upToDate() { return readAt_ && *readAt_ == store_.mark(); }
    // Changes whenever entries() may differ: a new read, or an entry written in place.
    std::uint64_t version() const { return version_; }
    // Puts `written`, an entry this program just changed in the journal, in place of the one
    // with its id, so that everyone sees it at once. When that write is the only change since
    // the read, the journal is not read again for it.
    void replaceWritten(const JournalEntry& written);

private:
    JournalStore& store_;
    std::shared_ptr<std::vector<JournalEntry>> entries_ =
        std::make_shared<std::vector<JournalEntry>>();
    std::optional<JournalMark> readAt_;
    std::uint64_t version_ = 0;
};

} // namespace pelorix
