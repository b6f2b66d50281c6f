// Reading the whole journal, newest first: what the journal window does each time it opens over
// a journal written since.
#include "base/say.h"
#include "journal/journal_fields.h"
#include "journal/journal_store.h"

#include <span>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <thread>

namespace pelorix {

namespace {

const std::string& selectSql() {
    static const std::string sql = "SELECT id, " + journalColumns() + " FROM entries";
    return sql;
}

constexpr std::string_view kNewestFirst = " ORDER BY saved_at DESC, id DESC";

// The entry at the middle of the journal, newest first: the older half starts with it.
struct Middle {
    std::string savedAt;
    std::int64_t id = 0;
};

// The entries on the newer and on the older side of the middle.
const std::string& halfSql(bool newer) {
    static const std::string newerSql =
        selectSql() + " WHERE (saved_at, id) > (?, ?)" + std::string(kNewestFirst);
    static const std::string olderSql =
        selectSql() + " WHERE (saved_at, id) <= (?, ?)" + std::string(kNewestFirst);
    return newer ? newerSql : olderSql;
}

// A row the statement yields beyond the room counted for it.
struct MoreRowsThanCounted {};
// A failure on the second connection: its half is read again on the journal's own.
struct HalfNotRead {};

// False when a column holds a code this program does not know.
bool readEntry(const Statement& s, JournalEntry& e) {
    e.id = s.integer(0);
    int column = 1;
    for (const JournalField& f : journalFields())
        if (!readField(s, column++, f, e)) return false;
    return true;
}

// Reads the rows of `q` into `room`, in order: the count read, or the first entry it cannot read
// as `unknown`.
std::size_t fill(Statement& q, std::span<JournalEntry> room, std::int64_t& unknown) {
    std::size_t read = 0;
    while (q.step()) {
        if (read == room.size()) throw MoreRowsThanCounted{};
        JournalEntry& e = room[read++];
        if (!readEntry(q, e)) {
            unknown = e.id;
            return read;
        }
    }
    return read;
}

void bindMiddle(Statement& q, const Middle& middle) {
    q.bindText(1, middle.savedAt);
    q.bind(2, middle.id);
}

// Reads the rows of `sql` (on the side of `middle` it names, when given) into `room`, which
// they fill exactly; the journal's messages when they cannot be read or do not fill it.
void readRows(sqlite3* db, const std::string& sql, const Middle* middle,
              std::span<JournalEntry> room, const DatabaseFailure& failure,
              const std::filesystem::path& file) {
    Statement q(db, sql, failure);
    if (middle) bindMiddle(q, *middle);
    std::int64_t unknown = 0;
    std::size_t read = 0;
    try {
        read = fill(q, room, unknown);
    } catch (const MoreRowsThanCounted&) {
        read = room.size() + 1;
    }
    if (unknown != 0)
        throw AppError(
            pelorix::fill(say("JournalStore", "%1: в файле '%2' запись %3 с неизвестным рынком, "
                                              "позицией или целями"),
                          {say("JournalStore", kNotRead), file.string(), std::to_string(unknown)}));
    if (read != room.size())
        throw AppError(pelorix::fill(
            say("JournalStore", "%1: журнал изменился во время чтения; откройте его снова"),
            {say("JournalStore", kNotRead)}));
}

// The older half read on a connection of its own. Whatever goes wrong there (another program's
// lock met on opening, a damaged page, an entry it cannot read, a count that differs) leaves it
// to the caller, who reads the half again on the journal's own connection and reports as always.
bool readOlderHalf(const std::filesystem::path& file, std::chrono::milliseconds wait,
                   const Middle& middle, std::span<JournalEntry> room) {
    sqlite3* db = nullptr;
    bool complete = false;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
        sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
        try {
            Statement q(db, std::string_view(halfSql(false)),
                        [](sqlite3*, int) { throw HalfNotRead{}; });
            bindMiddle(q, middle);
            std::int64_t unknown = 0;
            complete = fill(q, room, unknown) == room.size() && unknown == 0;
        } catch (...) {
        }
    }
    sqlite3_close(db);
    return complete;
}

} // namespace

void JournalStore::readAll(std::vector<JournalEntry>& into) {
    open();
    waitAsWatched();
    // One read transaction: what it counts is what it reads, and a journal read in halves is read
    // as one and the same journal.
    executeSql(db_, "BEGIN", failing(kNotRead));
    try {
        readNewestFirst(into);
        executeSql(db_, "COMMIT", failing(kNotRead));
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool JournalStore::readsInHalves(std::size_t count) {
    if (count < kJournalReadInHalvesFrom || std::thread::hardware_concurrency() < 2) return false;
    // The shared lock this read holds keeps every writer out until the second connection has
    // read its half, as long as the journal keeps the rollback journal SQLite makes by default. A
    // journal another tool switched to a write-ahead log gives each connection its own moment of
    // the file, and is read in one go.
    Statement mode(db_, std::string_view("PRAGMA journal_mode"), failing(kNotRead));
    return mode.step() && mode.text(0) != "wal";
}

void JournalStore::readNewestFirst(std::vector<JournalEntry>& into) {
    std::size_t count = 0;
    {
        Statement q(db_, std::string_view("SELECT count(*) FROM entries"), failing(kNotRead));
        q.step();
        count = static_cast<std::size_t>(q.integer(0));
    }
    // Room for them all at once, made before the halves fill it from two threads; a journal read
    // again reuses the texts and the room of the entries read before.
    into.resize(count);
    const std::span<JournalEntry> room(into);
    if (!readsInHalves(count)) {
        readRows(db_, selectSql() + std::string(kNewestFirst), nullptr, room, failing(kNotRead),
                 file());
        return;
    }
    const std::size_t newer = count / 2;
    Middle middle;
    {
        Statement q(db_,
                    "SELECT saved_at, id FROM entries" + std::string(kNewestFirst) +
                        " LIMIT 1 OFFSET ?",
                    failing(kNotRead));
        q.bind(1, static_cast<std::int64_t>(newer));
        q.step();
        middle = {std::string(q.text(0)), q.integer(1)};
    }
    bool olderRead = false;
    std::jthread older;
    try {
        older = std::jthread([&, wait = watch_.wait()] {
            olderRead = readOlderHalf(file(), wait, middle, room.subspan(newer));
        });
    } catch (const std::system_error&) {
        // No thread to be had (the system at its limit): this one reads both halves.
    }
    readRows(db_, halfSql(true), &middle, room.first(newer), failing(kNotRead), file());
    if (older.joinable()) older.join();
    if (!olderRead)
        readRows(db_, halfSql(false), &middle, room.subspan(newer), failing(kNotRead), file());
}

} // namespace pelorix
