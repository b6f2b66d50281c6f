#include "journal/journal_store.h"

#include "base/app_error.h"
#include "settings/folder_entry.h"

#include <sqlite3.h>
#include <string>

namespace pelorix {

namespace {

constexpr const char* kCreateSchema = R"(
CREATE TABLE IF NOT EXISTS entries (
  id INTEGER PRIMARY KEY,
  saved_at TEXT NOT NULL, market TEXT NOT NULL, instrument TEXT NOT NULL, side TEXT NOT NULL,
  entry REAL NOT NULL, stop REAL NOT NULL, target REAL NOT NULL, targets TEXT NOT NULL DEFAULT '',
  requested_size REAL NOT NULL, optimal_size REAL,
  risk_percent REAL NOT NULL, risk_money REAL NOT NULL,
  yield_percent REAL NOT NULL, yield_money REAL NOT NULL,
  currency TEXT NOT NULL, verdict TEXT NOT NULL,
  value_per_price REAL NOT NULL, entry_cost REAL NOT NULL,
  exit_cost_fixed REAL NOT NULL, exit_cost_per_price REAL NOT NULL,
  exit_price REAL, exit_date TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',
  result_money REAL, result_r REAL);
CREATE INDEX IF NOT EXISTS entries_by_time ON entries(saved_at, id);
)";

// A journal of the first version gains the several targets; its plans had one.
constexpr const char* kUpgradeFrom1 =
    "ALTER TABLE entries ADD COLUMN targets TEXT NOT NULL DEFAULT ''";

constexpr const char* kColumns =
    "saved_at, market, instrument, side, entry, stop, target, targets, requested_size, "
    "optimal_size, "
    "risk_percent, risk_money, yield_percent, yield_money, currency, verdict, value_per_price, "
    "entry_cost, exit_cost_fixed, exit_cost_per_price, exit_price, exit_date, note, "
    "result_money, result_r";

// A prepared statement of the journal, finalized when it goes.
class Query {
public:
    Query(sqlite3* db, const char* sql) : db_(db) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    int prepared() const { return rc_; }
    void text(int i, const std::string& v) {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void real(int i, std::optional<Real> v) {
        if (v)
            sqlite3_bind_double(stmt_, i, static_cast<double>(*v));
        else
            sqlite3_bind_null(stmt_, i);
    }
    void integer(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    int step() { return sqlite3_step(stmt_); }

    std::string textAt(int c) const {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, c));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, c)))
                 : std::string();
    }
    Real realAt(int c) const { return sqlite3_column_double(stmt_, c); }
    std::optional<Real> optionalAt(int c) const {
        if (sqlite3_column_type(stmt_, c) == SQLITE_NULL) return std::nullopt;
        return realAt(c);
    }
    std::int64_t integerAt(int c) const { return sqlite3_column_int64(stmt_, c); }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

void bindEntry(Query& q, const JournalEntry& e) {
    int i = 1;
    for (const std::string* t : {&e.savedAt, &e.market, &e.instrument, &e.side})
        q.text(i++, *t);
    for (Real v : {e.entry, e.stop, e.target})
        q.real(i++, v);
    q.text(i++, e.targets);
    q.real(i++, e.requestedSize);
    q.real(i++, e.optimalSize);
    for (Real v : {e.riskPercent, e.riskMoney, e.yieldPercent, e.yieldMoney})
        q.real(i++, v);
    q.text(i++, e.currency);
    q.text(i++, e.verdict);
    for (Real v : {e.valuePerPrice, e.entryCost, e.exitCostFixed, e.exitCostPerPrice})
        q.real(i++, v);
    q.real(i++, e.exitPrice);
    q.text(i++, e.exitDate);
    q.text(i++, e.note);
    q.real(i++, e.resultMoney);
    q.real(i++, e.resultR);
}

JournalEntry entryAt(const Query& q) {
    JournalEntry e;
    int c = 0;
    e.id = q.integerAt(c++);
    for (std::string* t : {&e.savedAt, &e.market, &e.instrument, &e.side})
        *t = q.textAt(c++);
    for (Real* v : {&e.entry, &e.stop, &e.target})
        *v = q.realAt(c++);
    e.targets = q.textAt(c++);
    e.requestedSize = q.realAt(c++);
    e.optimalSize = q.optionalAt(c++);
    for (Real* v : {&e.riskPercent, &e.riskMoney, &e.yieldPercent, &e.yieldMoney})
        *v = q.realAt(c++);
    e.currency = q.textAt(c++);
    e.verdict = q.textAt(c++);
    for (Real* v : {&e.valuePerPrice, &e.entryCost, &e.exitCostFixed, &e.exitCostPerPrice})
        *v = q.realAt(c++);
    e.exitPrice = q.optionalAt(c++);
    e.exitDate = q.textAt(c++);
    e.note = q.textAt(c++);
    e.resultMoney = q.optionalAt(c++);
    e.resultR = q.optionalAt(c++);
    return e;
}

} // namespace

JournalStore::JournalStore(std::filesystem::path folder, std::chrono::milliseconds busyTimeout)
    : folder_(std::move(folder)), busyTimeout_(busyTimeout) {}

JournalStore::~JournalStore() {
    sqlite3_close(db_);
}

std::filesystem::path JournalStore::file() const {
    return entryOf(folder_, kJournalFileName);
}

void JournalStore::fail(const char* action, int resultCode) const {
    const std::string where = "'" + file().string() + "'";
    std::string reason;
    switch (resultCode & 0xFF) {
    case SQLITE_FULL:
        reason = "диск, на котором лежит журнал " + where + ", заполнен";
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = "файл журнала " + where + " занят другой программой; попробуйте ещё раз";
        break;
    case SQLITE_NOTADB:
        reason = "файл " + where + " не является журналом сделок";
        break;
    case SQLITE_CORRUPT:
        reason = "файл журнала " + where + " повреждён";
        break;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        reason = "файл журнала " + where + " недоступен для записи";
        break;
    default:
        reason = "файл журнала " + where + ": " +
                 (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode));
    }
    throw AppError(std::string(action) + ": " + reason);
}

void JournalStore::open() {
    if (db_) return;
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_ = db;
    if (rc != SQLITE_OK) {
        try {
            fail("Журнал не открыт", rc);
        } catch (...) {
            sqlite3_close(db_);
            db_ = nullptr;
            throw;
        }
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
    try {
        createOrUpgrade();
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void JournalStore::createOrUpgrade() {
    // A commit returns only once the journal is on the disk.
    int rc = sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail("Журнал не открыт", rc);
    int version = 0;
    {
        Query q(db_, "PRAGMA user_version");
        if (q.prepared() != SQLITE_OK) fail("Журнал не открыт", q.prepared());
        rc = q.step();
        if (rc != SQLITE_ROW) fail("Журнал не открыт", rc);
        version = static_cast<int>(q.integerAt(0));
    }
    if (version > kSchemaVersion)
        throw AppError("Журнал не открыт: файл '" + file().string() +
                       "' записан более новой версией программы");
    if (version == kSchemaVersion) return;
    runTransaction("Журнал не открыт", [&] {
        int r = sqlite3_exec(db_, version == 1 ? kUpgradeFrom1 : kCreateSchema, nullptr, nullptr,
                             nullptr);
        if (r != SQLITE_OK) fail("Журнал не открыт", r);
        const std::string setVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        r = sqlite3_exec(db_, setVersion.c_str(), nullptr, nullptr, nullptr);
        if (r != SQLITE_OK) fail("Журнал не открыт", r);
    });
}

void JournalStore::runTransaction(const char* action, const std::function<void()>& body) {
    // IMMEDIATE takes the write lock at once, so a locked file is found before anything changes.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(action, rc);
    try {
        body();
        rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(action, rc);
    } catch (...) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void JournalStore::insert(JournalEntry& entry) {
    static const std::string sql = std::string("INSERT INTO entries (") + kColumns +
                                   ") VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
    Query q(db_, sql.c_str());
    if (q.prepared() != SQLITE_OK) fail(kNotSaved, q.prepared());
    bindEntry(q, entry);
    const int rc = q.step();
    if (rc != SQLITE_DONE) fail(kNotSaved, rc);
    entry.id = sqlite3_last_insert_rowid(db_);
}

void JournalStore::add(JournalEntry& entry) {
    open();
    JournalEntry stored = entry;
    runTransaction(kNotSaved, [&] { insert(stored); });
    entry.id = stored.id;
}

void JournalStore::addAll(std::vector<JournalEntry>& entries) {
    open();
    std::vector<JournalEntry> stored = entries;
    runTransaction(kNotSaved, [&] {
        for (JournalEntry& e : stored)
            insert(e);
    });
    entries = std::move(stored);
}

void JournalStore::recordOutcome(JournalEntry& entry, Real exitPrice, std::string exitDate,
                                 std::string note) {
    open();
    JournalEntry updated = entry;
    const TradeResult result = resultAt(entry, exitPrice);
    updated.exitPrice = exitPrice;
    updated.exitDate = std::move(exitDate);
    updated.note = std::move(note);
    updated.resultMoney = result.money;
    updated.resultR = result.r;
    runTransaction(kNotSaved, [&] {
        Query q(db_, "UPDATE entries SET exit_price = ?, exit_date = ?, note = ?, "
                     "result_money = ?, result_r = ? WHERE id = ?");
        if (q.prepared() != SQLITE_OK) fail(kNotSaved, q.prepared());
        q.real(1, updated.exitPrice);
        q.text(2, updated.exitDate);
        q.text(3, updated.note);
        q.real(4, updated.resultMoney);
        q.real(5, updated.resultR);
        q.integer(6, updated.id);
        const int rc = q.step();
        if (rc != SQLITE_DONE) fail(kNotSaved, rc);
        if (sqlite3_changes(db_) != 1)
            throw AppError(std::string(kNotSaved) + ": этой записи больше нет в журнале");
    });
    entry = std::move(updated);
}

void JournalStore::limitPagesForTest(int pages) {
    open();
    const std::string sql = "PRAGMA max_page_count = " + std::to_string(pages);
    sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}

std::vector<JournalEntry> JournalStore::entries() {
    open();
    static const std::string sql =
        std::string("SELECT id, ") + kColumns + " FROM entries ORDER BY saved_at DESC, id DESC";
    Query q(db_, sql.c_str());
    if (q.prepared() != SQLITE_OK) fail("Журнал не прочитан", q.prepared());
    std::vector<JournalEntry> result;
    int rc;
    while ((rc = q.step()) == SQLITE_ROW)
        result.push_back(entryAt(q));
    if (rc != SQLITE_DONE) fail("Журнал не прочитан", rc);
    return result;
}

} // namespace pelorix
