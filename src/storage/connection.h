#pragma once

#include "storage/database_watch.h"
#include "storage/statement.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace pelorix {

// One window's connection to the reference database (ADOConnection1, ADOConnection2). Several
// connections hold the same file open at once; each table handle reads through one of them.
class Connection {
public:
    // Opening waits no longer than this: every window opens its own connection at start, and
    // the user waits for all of them before the main window appears.
    static constexpr std::chrono::milliseconds kOpenBusyTimeout{250};

    explicit Connection(std::string name, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& name() const { return name_; }

    // Points the connection at the database beside the program, whatever the working
    // directory; changing it closes an open connection. The folder is kept as a path, so any
    // character may stand in it.
    void setProgramFolder(const std::filesystem::path& programFolder);
    // The database file, opened and named in every message: the program folder's entry named
    // "currency.mdb" in any letter case; empty before the folder is set.
    std::filesystem::path file() const;

    // Opens the database file; nothing when already open. A missing file is never created and
    // is told as missing. A file that is no database (an empty one included), a damaged one or
    // one that another program holds locked fails with a clear AppError too, and the
    // connection stays closed.
    void open();
    void close();
    // From now on the file is opened for reading only (an open connection is opened again): a
    // database found damaged, which the user chose to keep, must not be written into. Every
    // change is then refused before it reaches the file, told once in the run.
    void keepReadOnly();
    bool connected() const { return db_ != nullptr; }

    // The connections to one file learn of its lock and its damage together: the program's
    // windows each hold one to the reference database.
    void shareWatchWith(const Connection& other) { watch_ = other.watch_; }
    // Open and ready for one change of the file; the change then runs its statements with
    // failure() and tells changed() once it went through. A file found damaged in this run is
    // refused here, before anything reaches it; one found locked is tried without a wait.
    sqlite3* forChange();
    DatabaseFailure failure();
    void changed() { watch_->writeDone(); }
    // Why changes of the file are refused now, and a call whenever that changes.
    DatabaseWatch::Refusing refusing() const { return watch_->refusing(); }
    Subscription followRefusals(std::function<void()> listener) {
        return watch_->subscribe(std::move(listener));
    }
    // How long the next change may wait for another program's lock.
    std::chrono::milliseconds lockWait() const { return watch_->wait(); }

    // The open database; null while closed.
    sqlite3* db() const { return db_; }

private:
    std::string name_;
    std::chrono::milliseconds busyTimeout_;
    std::shared_ptr<DatabaseWatch> watch_;
    std::filesystem::path folder_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
};

} // namespace pelorix
