#include "storage/connection.h"

#include "base/app_error.h"
#include "base/say.h"
#include "base/system_reason.h"
#include "storage/database_error.h"
#include "storage/folder_entry.h"
#include "storage/reference_database.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace pelorix {

namespace {

void checkFileExists(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw DatabaseError({DatabaseFault::Code::Missing, file, {}, 0});
        throw AppError(fill(say("Database", "Не удалось открыть файл базы данных '%1'. %2"),
                            {file.string(), systemReason(error)}));
    }
    // SQLite takes an empty file for an empty database, which would only fail later for want
    // of its tables.
    if (S_ISREG(info.st_mode) && info.st_size == 0)
        throw DatabaseError({DatabaseFault::Code::NotADatabase, file, {}, 0});
}

} // namespace

Connection::Connection(std::string name, std::chrono::milliseconds busyTimeout)
    : name_(std::move(name)), busyTimeout_(busyTimeout),
      watch_(std::make_shared<DatabaseWatch>(busyTimeout)) {}

void Connection::keepReadOnly() {
    readOnly_ = true;
    watch_->markDamaged();
    if (!db_) return;
    close();
    open();
}

Connection::~Connection() {
    close();
}

void Connection::setProgramFolder(const std::filesystem::path& programFolder) {
    close();
    folder_ = programFolder;
}

std::filesystem::path Connection::file() const {
    return folder_.empty() ? std::filesystem::path() : entryOf(folder_, kDatabaseFileName);
}

void Connection::open() {
    if (db_) return;
    const std::filesystem::path path = file();
    if (path.empty())
        throw AppError(fill(say("Database", "%1: не задана папка базы данных"), {name_}));
    checkFileExists(path);

    // The reference tables are a few pages each: a lookaside pool and a preallocated page cache
    // would cost each of the program's connections memory at start-up for nothing. The library
    // takes this only before its first use; later calls change nothing.
    static const bool lean = [] {
        sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        return true;
    }();
    (void)lean;

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE: a database that vanished must not come back empty.
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db,
                             static_cast<int>(std::min(busyTimeout_, kOpenBusyTimeout).count()));
        sqlite3_extended_result_codes(db, 1);
        // A quoted name that names no column is an error, never read as a text instead.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // SQLite reads the file lazily; reading its schema now tells a database from any other
        // file before a window relies on it.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) sqlite3_busy_timeout(db, static_cast<int>(busyTimeout_.count()));
    if (rc != SQLITE_OK) {
        try {
            throwDatabaseError(db, rc, path, DatabaseStep::Opening);
        } catch (...) {
            sqlite3_close(db);
            throw;
        }
    }
    db_ = db;
}

sqlite3* Connection::forChange() {
    if (watch_->damaged()) watch_->refuseDamaged(damagedChangeText(file()), stillDamagedText());
    open();
    sqlite3_busy_timeout(db_, static_cast<int>(watch_->wait().count()));
    return db_;
}

DatabaseFailure Connection::failure() {
    return [this](sqlite3* db, int resultCode) {
        const int primary = resultCode & 0xFF;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            watch_->refuseLocked(lockedChangeText(file()), stillLockedText(file()));
        if (isDamage(db, resultCode))
            watch_->refuseDamaged(databaseErrorText(db, resultCode, file()) + ". " +
                                      damagedChangeText(file()),
                                  stillDamagedText());
        throwDatabaseError(db, resultCode, file());
    };
}

void Connection::close() {
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

} // namespace pelorix
