#pragma once

#include "base/say.h"
#include <QObject>
#include <QString>

#include <filesystem>

namespace pelorix {

// Said by a second start when the running copy did not answer (it is busy or hung).
constexpr const char* kAlreadyRunning = SAY_NOOP(
    "Base", "Pelorix уже запущен из этой папки. Закройте его, прежде чем запускать снова.");

// One running copy per data folder (the folder the settings, the database and the journal are
// written to): two copies would both write the same settings files at close, and the one closed
// last would silently undo the other's values. The first copy holds a lock file in the folder
// and listens on a local socket named after the folder; a second start
// finds the lock held, asks the first copy to bring its main window to the front, and ends. A
// lock left behind by a copy that was killed is taken over.
//
// The lock is the system's lock on the open file (flock), which dies with its process, so a
// start never waits for the file to reach the disk (Qt's lock file syncs it: milliseconds at
// every start, tens of them on a busy disk). The file says which process holds it, as Qt's lock
// file does, so that a copy of an earlier version sees the folder taken and takes over a lock
// whose process is gone.
//
// The socket is a plain Unix-domain socket watched by the event loop: Qt's local sockets would
// load QtNetwork and its Kerberos and proxy libraries at every start for one connection.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& dataFolder);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy is the one running for the folder (also when the folder cannot hold a
    // lock at all: then nothing can be guarded, and the program runs as before).
    bool claim();
    // Asks the copy that holds the folder to show its main window; false when none answered.
    bool wakeRunningCopy();

    static constexpr const char* kLockFileName = "Pelorix.lock";

signals:
    // Another start over the same folder asks for this copy's main window.
    void raiseRequested();

private:
    void sign();
    void listen();
    void answerCallers();

    QString lockPath_;
    int lock_ = -1;
    QString socketPath_;
    int listener_ = -1;
};

} // namespace pelorix
