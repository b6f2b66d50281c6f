#pragma once

#include "journal/journal_entry.h"
#include "journal/journal_schema.h"
#include "settings/statement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelorix {

// The trade journal's storage. Every write is one transaction, committed with a full sync before
// it reports success: an entry reported saved survives a killed program or a lost machine, and a
// write that fails (a full disk, a file another program holds locked) leaves the journal exactly
// as it was and says so in Russian.
// The start of every message of a write that did not happen.
inline constexpr const char* kNotSaved = "Запись в журнал не сохранена";

// Where the journal stands: it differs whenever entries() may read something else than before.
struct JournalMark {
    std::uint64_t ownWrites = 0; // writes through this store
    std::int64_t others = 0;     // SQLite's count of commits by any other connection
    bool operator==(const JournalMark&) const = default;
};

class JournalStore {
public:
    // The schema this program writes; older journals are brought up to it when opened.
    static constexpr int kSchemaVersion = kJournalSchemaVersion;

    explicit JournalStore(std::filesystem::path folder,
                          std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    std::filesystem::path file() const;
    // Opens the journal, creating it when missing; nothing when already open. A file that is no
    // journal, or one written by a newer program, is refused with a clear message and left alone.
    // A journal of an older version is copied aside first ("journal-v2-backup.db" beside it; an
    // older copy is never replaced) and then brought up to date in one transaction.
    void open();
    bool isOpen() const { return db_ != nullptr; }

    // Every entry, newest first (by the time saved, then by the order saved).
    std::vector<JournalEntry> entries();
    // The same into `into`, in place of what it held: the texts and the room of the entries read
    // before are used again, which spares a re-read of a large journal most of its allocations.
    void readEntries(std::vector<JournalEntry>& into);
    // Where the journal stands now: a window that read it at the same mark holds what it holds,
    // and need not read a hundred thousand entries again.
    JournalMark mark();
    // Stores a new entry and gives it its id. Throws AppError("Запись в журнал не сохранена…").
    void add(JournalEntry& entry);
    // Stores several new entries at once: all of them or, on any failure, none.
    void addAll(std::vector<JournalEntry>& entries);
    // Records the outcome of entry `entry.id` from its exit price, date and note; the result in
    // money and in R is computed here from the plan's own terms.
    void recordOutcome(JournalEntry& entry, Real exitPrice, std::string exitDate, std::string note);

    // Lets the file grow to `pages` database pages at most, as a full disk would: for tests.
    void limitPagesForTest(int pages);

private:
    void createOrUpgrade();
    int storedVersion();
    [[noreturn]] void refuseNewer() const;
    void migrateFrom(int version);
    void backUp(int version) const;
    void insert(Statement& statement, JournalEntry& entry);
    void runTransaction(const char* action, const std::function<void()>& body);
    [[noreturn]] void fail(const char* action, int resultCode) const;
    // The failure of a statement run for `action`, worded as the journal's messages are.
    DatabaseFailure failing(const char* action) const;

    std::filesystem::path folder_;
    std::chrono::milliseconds busyTimeout_;
    sqlite3* db_ = nullptr;
    std::uint64_t ownWrites_ = 0;
};

} // namespace pelorix
