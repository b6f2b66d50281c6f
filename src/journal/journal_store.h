#pragma once

#include "base/app_error.h"
#include "base/say.h"
#include "journal/journal_entry.h"
#include "journal/journal_schema.h"
#include "storage/database_watch.h"
#include "storage/statement.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace pelorix {

struct PairedFill;
struct FillsWrite;
class JournalSnapshot;

// The trade journal's storage. Every write is one transaction, committed with a full sync before
// it reports success: an entry reported saved survives a killed program or a lost machine, and a
// write that fails (a full disk, a file another program holds locked) leaves the journal exactly
// as it was and says so in Russian.
// The start of every message of a write that did not happen.
inline constexpr const char* kNotSaved = SAY_NOOP("JournalStore", "Запись в журнал не сохранена");
// The start of every message of a read that did not happen.
inline constexpr const char* kNotRead = SAY_NOOP("JournalStore", "Журнал не прочитан");
// Why an import checked against the journal as it stood is not written.
inline constexpr const char* kJournalChangedMeanwhile =
    SAY_NOOP("JournalStore", "Журнал изменился, пока отчёт проверялся. Начните импорт снова.");

// A journal this long is read in two halves at once, each on its own thread and connection: on a
// machine of two cores or more its window opens in little more than half the time. A shorter one
// is read in one go, where a second connection would cost more than it spares.
inline constexpr std::size_t kJournalReadInHalvesFrom = 10000;

// Where the journal stands: it differs whenever entries() may read something else than before.
struct JournalMark {
    std::uint64_t ownWrites = 0; // writes through this store
    std::int64_t others = 0;     // SQLite's count of commits by any other connection
    bool operator==(const JournalMark&) const = default;
};

// A journal file found damaged: no database, a damaged page, its table or a column gone.
class JournalDamaged : public AppError {
public:
    using AppError::AppError;
};
// A sound journal of another version than this program's: a newer program's, a version no
// program wrote, or one whose tables are not what its version says. It is offered to be set
// aside as a damaged one is, in its own words.
class JournalOfOtherVersion : public JournalDamaged {
public:
    using JournalDamaged::JournalDamaged;
};

class JournalStore {
public:
    // The schema this program writes; older journals are brought up to it when opened.
    static constexpr int kSchemaVersion = kJournalSchemaVersion;

    explicit JournalStore(std::filesystem::path folder,
                          std::chrono::milliseconds busyTimeout = kJournalBusyTimeout);
    ~JournalStore();
    JournalStore(const JournalStore&) = delete;
    JournalStore& operator=(const JournalStore&) = delete;

    std::filesystem::path file() const;
    const std::filesystem::path& folder() const { return folder_; }
    // Opens the journal, creating it when missing; nothing when already open. A file that is no
    // journal, or one written by a newer program, is refused with a clear message and left alone.
    // A journal of an older version is copied aside first ("journal-v2-backup.db" beside it; an
    // older copy is never replaced) and then brought up to date in one transaction.
    void open();
    bool isOpen() const { return db_ != nullptr; }
    // How long the next read or write may keep the window waiting for another program's lock:
    // the short patience, none once a write found the journal locked and until one gets through.
    std::chrono::milliseconds lockWait() const { return watch_.wait(); }

    // Every entry, newest first (by the time saved, then by the order saved).
    std::vector<JournalEntry> entries();
    // The same, read once for every window that shows or counts the journal
    // (journal_snapshot.h).
    JournalSnapshot& snapshot();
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
    // An import's write, in one transaction: `added` stored as new entries (given their ids),
    // and each of `completed` (stored entries with an outcome filled in) recorded; all or none.
    void addAndComplete(std::vector<JournalEntry>& added,
                        const std::vector<JournalEntry>& completed);
    // Records the outcome of entry `entry.id` from its exit price, date and note; the result in
    // money and in R is computed here from the plan's own terms.
    // The whole position closed at once (an exit of 100 %).
    void recordOutcome(JournalEntry& entry, Real exitPrice, std::string exitDate, std::string note);
    // Records `part` of the position closed, as withExit (journal_exits.h) makes the entry: a
    // part keeps the trade open, the last one closes it with the sum of the parts.
    void recordExit(JournalEntry& entry, const PartialExit& part, std::string note, char sep);
    // Gives entry `entry.id` the tags `tags` (as tidied).
    void setTags(JournalEntry& entry, const std::string& tags);
    // Moves entry `entry.id` to `state`: a plan entered, a trade given up, one entered after all.
    // A trade closes only with its outcome, and one with an outcome stays closed.
    void setState(JournalEntry& entry, EntryState state);
    // Stores the excursions (maeR, mfeR) of `measured`, all in one transaction. A trade whose
    // exit changed since it was measured keeps what it has: its figures are of another time.
    // Answers how many were stored.
    std::size_t setExcursions(const std::vector<JournalEntry>& measured);

    // Asked once, when the journal is found damaged, whether to set the file aside
    // ("journal-damaged.db" beside it, never deleted) and go on with a new, empty journal. Asked
    // nothing (as in tests without it), or answered no, the journal stays closed for the run:
    // the action ends without a further word, and every later one says the journal is closed.
    void setDamageQuestion(std::function<bool(const std::string& question)> ask) {
        ask_ = std::move(ask);
    }

    // The broker fills the journal holds, in the order stored (statements/fill_store.cpp).
    std::vector<PairedFill> fills();
    // A statement's import in one transaction, all or none: its new fills added, every fill
    // linked to its trades' entries, the new entries added (given their ids) and the joined ones
    // rewritten. With `unchangedSince` (this store's mark, taken when the import was checked), a
    // journal another connection has written since is refused, with the write lock held.
    void writeFills(FillsWrite& write, const JournalMark* unchangedSince = nullptr);
    // MetaTrader's server clock of each account the trader told, in minutes east of UTC.
    std::map<std::string, int> serverOffsets();
    void setServerOffset(const std::string& account, int minutes);

    // Lets the file grow to `pages` database pages at most, as a full disk would: for tests.
    void limitPagesForTest(int pages);

private:
    // Runs one of the journal's actions; a damaged file met on the way is offered to be set
    // aside, and the action runs again on the new journal.
    void guarded(const std::function<void()>& action);
    void setAside();
    void createOrUpgrade();
    int storedVersion();
    [[noreturn]] void refuseOtherVersion(int version) const;
    void migrateFrom(int version);
    // A statement's failure in an upgrade: a schema the steps do not fit is another version.
    DatabaseFailure upgrading(int version);
    void backUp(int version) const;
    void insert(Statement& statement, JournalEntry& entry);
    // Binds and runs the outcome's update of a stored entry; it must change that one row.
    void storeOutcome(Statement& update, const JournalEntry& entry);
    // Sets one text column (`sql` binds the value, then the id) of entry `id`, which must exist.
    void updateOne(const char* sql, std::string_view value, std::int64_t id);
    void readAll(std::vector<JournalEntry>& into);
    void readNewestFirst(std::vector<JournalEntry>& into);
    bool readsInHalves(std::size_t count);
    void runTransaction(const char* action, const std::function<void()>& body);
    void waitAsWatched();
    [[noreturn]] void fail(const char* action, int resultCode);
    // The failure of a statement run for `action`, worded as the journal's messages are.
    DatabaseFailure failing(const char* action);

    std::filesystem::path folder_;
    DatabaseWatch watch_;
    sqlite3* db_ = nullptr;
    std::uint64_t ownWrites_ = 0;
    std::function<bool(const std::string&)> ask_;
    std::string closedBecause_; // once the user kept a damaged journal: why it stays closed
    std::unique_ptr<JournalSnapshot> snapshot_;
};

} // namespace pelorix
