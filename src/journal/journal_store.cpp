/*
 * Keeps the journal in an SQLite file in the data folder. The connection is opened lazily, and the
 * schema is created or upgraded on first open. Each write runs inside guarded, then open, then
 * runTransaction in its own IMMEDIATE transaction, so a failure rolls the whole change back. fail
 * then reports it as a locked file, a damaged one, or another error. A write stores a copy of the
 * caller's entries and hands it back only after the commit, so a failed write leaves them
 * untouched. mark pairs this program's own write count with SQLite's data_version, which
 * JournalSnapshot compares to decide whether to read again.
 */
#include "journal/journal_store.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "journal/journal_exits.h"
#include "journal/journal_fault.h"
#include "journal/journal_fields.h"
#include "journal/journal_snapshot.h"
#include "storage/data_folder.h"
#include "storage/database_error.h"
#include "storage/folder_entry.h"

#include <sqlite3.h>
#include <string>
#include <system_error>

namespace pelorix {

namespace {

constexpr const char* kNotOpened = SAY_NOOP("JournalStore", "Журнал не открыт");
// An outcome closes the trade; a part of it closed keeps the trade open.
constexpr const char* kOutcomeSql = "UPDATE entries SET exit_price = ?, exit_date = ?, note = ?, "
                                    "result_money = ?, result_r = ?, state = ?, exits = ?, "
                                    "mae_r = NULL, mfe_r = NULL WHERE id = ?";

} // namespace

JournalStore::JournalStore(std::filesystem::path folder, std::chrono::milliseconds busyTimeout)
    : folder_(std::move(folder)), watch_(busyTimeout) {}

// db_ is null when the file was never opened or the open failed, and sqlite3_close accepts a null
// connection.
JournalStore::~JournalStore() {
    sqlite3_close(db_);
}

std::filesystem::path JournalStore::file() const {
    return entryOf(folder_, kJournalFileName);
}

// The mask turns an extended result code into its primary one; SQLITE_BUSY_SNAPSHOT (517) becomes
// SQLITE_BUSY (5). fail never returns normally: after the locked case, the last step always
// throws.
void JournalStore::fail(const char* action, int resultCode) {
    const int primary = resultCode & 0xFF;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        watch_.refuseLocked(
            fill(say("JournalStore",
                     "%1: файл журнала %2 занят другой программой. Закройте программу, которая "
                     "держит его открытым (например, вторую копию Pelorix или просмотрщик баз "
                     "данных), и повторите. Пока файл занят, Pelorix его не ждёт"),
                 {say("JournalStore", action), "'" + file().string() + "'"}),
            fill(say("JournalStore", "%1: файл журнала всё ещё занят другой программой"),
                 {say("JournalStore", action)}));
    const std::string message = describe(journalFault(action, db_, resultCode, file()));
    if (isDamage(db_, resultCode)) throw JournalDamaged(message);
    throw AppError(message);
}

// The callback captures this, so it must not outlive the store; a Statement calls it with the
// action named here.
DatabaseFailure JournalStore::failing(const char* action) {
    return [this, action](sqlite3*, int resultCode) { fail(action, resultCode); };
}

// The connection may be set even when the open fails, so any failure after it closes the
// connection and clears db_. The next call then tries afresh, instead of using a half-set-up file.
void JournalStore::open() {
    if (db_) return;
    const int rc = openOwnDatabase(file(), db_);
    try {
        if (rc != SQLITE_OK) fail(kNotOpened, rc);
        waitAsWatched();
        createOrUpgrade();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

// The rollback runs only while a transaction is still open. If BEGIN itself failed, the throw
// comes before the try, and nothing is left to undo.
void JournalStore::runTransaction(const char* action, const std::function<void()>& body) {
    // Counted before it is tried: a write that fails may still have reached the file.
    ++ownWrites_;
    // IMMEDIATE takes the write lock at once, so a locked file is found before anything changes.
    waitAsWatched();
    executeSql(db_, "BEGIN IMMEDIATE", failing(action));
    try {
        body();
        executeSql(db_, "COMMIT", failing(action));
        watch_.writeDone();
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The timeout is reset before every transaction, because the watch may shorten or lengthen the
// wait after a refusal or a finished write.
void JournalStore::waitAsWatched() {
    sqlite3_busy_timeout(db_, static_cast<int>(watch_.wait().count()));
}

// The statement is reset so that the next entry can be bound into it. The rowid is taken right
// after the step, on this connection, before any other insert could change it.
void JournalStore::insert(Statement& statement, JournalEntry& entry) {
    bindEntry(statement, entry);
    statement.step();
    statement.reset();
    entry.id = sqlite3_last_insert_rowid(db_);
}

void JournalStore::add(JournalEntry& entry) {
    guarded([&] {
        open();
        JournalEntry stored = entry;
        runTransaction(kNotSaved, [&] {
            Statement statement(db_, entryInsertSql(), failing(kNotSaved));
            insert(statement, stored);
        });
        entry.id = stored.id;
    });
}

// All entries go in one transaction, so either every one gets its id or none is stored.
void JournalStore::addAll(std::vector<JournalEntry>& entries) {
    guarded([&] {
        open();
        std::vector<JournalEntry> stored = entries;
        runTransaction(kNotSaved, [&] {
            Statement statement(db_, entryInsertSql(), failing(kNotSaved));
            for (JournalEntry& e : stored)
                insert(statement, e);
        });
        entries = std::move(stored);
    });
}

// The inserts and outcomes share one transaction: a completed entry no longer in the file throws
// from storeOutcome and undoes the inserts too.
void JournalStore::addAndComplete(std::vector<JournalEntry>& added,
                                  const std::vector<JournalEntry>& completed) {
    guarded([&] {
        open();
        std::vector<JournalEntry> stored = added;
        runTransaction(kNotSaved, [&] {
            Statement insertion(db_, entryInsertSql(), failing(kNotSaved));
            for (JournalEntry& e : stored)
                insert(insertion, e);
            Statement update(db_, std::string_view(kOutcomeSql), failing(kNotSaved));
            for (const JournalEntry& e : completed)
                storeOutcome(update, e);
        });
        added = std::move(stored);
    });
}

// The bindings follow kOutcomeSql's eight placeholders in order; that statement also clears mae_r
// and mfe_r. A count of changed rows other than one means the entry is gone, and the transaction
// is rolled back.
void JournalStore::storeOutcome(Statement& update, const JournalEntry& e) {
    update.bindReal(1, e.exitPrice);
    update.bindText(2, e.exitDate);
    update.bindText(3, e.note);
    update.bindReal(4, e.resultMoney);
    update.bindReal(5, e.resultR);
    update.bindText(6, stateCode(e.state));
    update.bindText(7, storedExits(e.exits));
    update.bind(8, e.id);
    update.step();
    if (sqlite3_changes(db_) != 1)
        throw AppError(fill(say("JournalStore", "%1: этой записи больше нет в журнале"),
                            {say("JournalStore", kNotSaved)}));
    update.reset();
}

void JournalStore::recordOutcome(JournalEntry& entry, Real exitPrice, std::string exitDate,
                                 std::string note) {
    recordExit(entry, {static_cast<double>(exitPrice), 100, std::move(exitDate)}, std::move(note),
               ',');
}

// The updated entry is built first and replaces `entry` only after the commit, so a failed write
// leaves the caller's entry as it was.
void JournalStore::recordExit(JournalEntry& entry, const PartialExit& part, std::string note,
                              char sep) {
    JournalEntry updated = withExit(entry, part, std::move(note), sep);
    // Another exit is another time held: the excursions measured before no longer hold.
    updated.maeR.reset();
    updated.mfeR.reset();
    // Guarded as a whole: a damage first met by this update closes the journal like any other.
    guarded([&] {
        open();
        runTransaction(kNotSaved, [&] {
            Statement q(db_, std::string_view(kOutcomeSql), failing(kNotSaved));
            storeOutcome(q, updated);
        });
    });
    entry = std::move(updated);
}

// An entry with a recorded exit price is refused, and so is a move to Closed; asking for the state
// it already has writes nothing.
void JournalStore::setState(JournalEntry& entry, EntryState state) {
    if (state == entry.state) return;
    if (entry.exitPrice)
        throw Refusal(
            say("JournalStore", "У сделки записан итог: она закрыта, и её состояние не меняется."));
    if (state == EntryState::Closed)
        throw Refusal(say("JournalStore",
                          "Сделка закрывается записью её итога: введите цену и дату выхода."));
    updateOne("UPDATE entries SET state = ? WHERE id = ?", stateCode(state), entry.id);
    entry.state = state;
}

void JournalStore::setTags(JournalEntry& entry, const std::string& tags) {
    // Tags the journal could not read are written over even with none.
    if (tags == entry.tags && entry.notNumbers == 0) return;
    updateOne("UPDATE entries SET tags = ? WHERE id = ?", tags, entry.id);
    entry.tags = tags;
}

// `sql` must take the value as its first parameter and the id as its second.
void JournalStore::updateOne(const char* sql, std::string_view value, std::int64_t id) {
    // Guarded as a whole, as an outcome is: a damage first met by this update is offered to be
    // set aside like any other, never left to a bare error.
    guarded([&] {
        open();
        runTransaction(kNotSaved, [&] {
            Statement q(db_, std::string_view(sql), failing(kNotSaved));
            q.bindText(1, value);
            q.bind(2, id);
            q.step();
            if (sqlite3_changes(db_) != 1)
                throw AppError(fill(say("JournalStore", "%1: этой записи больше нет в журнале"),
                                    {say("JournalStore", kNotSaved)}));
        });
    });
}

void JournalStore::limitPagesForTest(int pages) {
    open();
    const std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
    sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

// data_version changes only when another connection commits, not on this connection's own writes.
// ownWrites_ counts those separately, so together the two tell whether the file changed since a
// read.
JournalMark JournalStore::mark() {
    guarded([&] { open(); });
    Statement q(db_, std::string_view("PRAGMA data_version"), failing(kNotRead));
    q.step();
    return {ownWrites_, q.integer(0)};
}

std::vector<JournalEntry> JournalStore::entries() {
    std::vector<JournalEntry> result;
    readEntries(result);
    return result;
}

// One snapshot per store, made on first use; it keeps a reference back to this store.
JournalSnapshot& JournalStore::snapshot() {
    if (!snapshot_) snapshot_ = std::make_unique<JournalSnapshot>(*this);
    return *snapshot_;
}

void JournalStore::readEntries(std::vector<JournalEntry>& into) {
    guarded([&] { readAll(into); });
}

} // namespace pelorix
