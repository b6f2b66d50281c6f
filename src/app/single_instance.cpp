#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pelorix {

namespace {

QString folderText(const std::filesystem::path& folder) {
    return QDir(QString::fromStdU16String(folder.u16string())).canonicalPath();
}

// Socket names are short and the same for every spelling of the folder's path; the socket lives
// in the temporary folder, where Qt's local sockets of earlier versions put it too.
QString socketPathFor(const std::filesystem::path& folder) {
    const QByteArray hash =
        QCryptographicHash::hash(folderText(folder).toUtf8(), QCryptographicHash::Sha1);
    return QDir::tempPath() + QStringLiteral("/pelorix-") +
           QString::fromLatin1(hash.toHex().left(24));
}

// False when the path does not fit a socket address.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray bytes = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

int unixSocket(int flags) {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

// One attempt: connects within half a second and says "raise"; false when nobody listens.
bool sayRaise(const QString& path) {
    sockaddr_un address;
    if (!addressOf(path, address)) return false;
    const int fd = unixSocket(0);
    if (fd < 0) return false;
    // A listener whose queue is full makes the connect wait: it waits no longer than this.
    const timeval patience{0, 500000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const bool connected =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // The listener may already have hung up: that must not end this copy with SIGPIPE.
    if (connected) ::send(fd, "raise\n", 6, MSG_NOSIGNAL);
    ::close(fd);
    return connected;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : lock_(QString::fromStdU16String((dataFolder / kLockFileName).u16string())),
      socketPath_(socketPathFor(dataFolder)) {
    // Only a lock whose process is gone is stale; a copy left running for days keeps its folder.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (listener_ < 0) return;
    ::close(listener_);
    ::unlink(QFile::encodeName(socketPath_).constData());
}

bool SingleInstance::claim() {
    if (!lock_.tryLock(0)) return lock_.error() != QLockFile::LockFailedError;
    listen();
    return true;
}

// The lock is ours, so a socket of that name is a leftover of a killed copy. The socket is made
// in a private folder and moved into place only once it is the user's alone.
void SingleInstance::listen() {
    const QByteArray finalPath = QFile::encodeName(socketPath_);
    ::unlink(finalPath.constData());
    QTemporaryDir privateFolder(QDir::tempPath() + QStringLiteral("/.pelorix-XXXXXX"));
    sockaddr_un address;
    if (!privateFolder.isValid() || !addressOf(privateFolder.filePath("s"), address)) return;
    const int fd = unixSocket(SOCK_NONBLOCK);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 50) != 0 || ::chmod(address.sun_path, S_IRWXU) != 0 ||
        ::rename(address.sun_path, finalPath.constData()) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::answerCallers);
}

// A caller only ever asks for the window: each is hung up on at once, the window raised once.
void SingleInstance::answerCallers() {
    bool called = false;
    for (int caller; (caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(caller);
        called = true;
    }
    if (called) emit raiseRequested();
}

bool SingleInstance::wakeRunningCopy() {
    // The first copy may still be starting; give it a moment to listen.
    QElapsedTimer waited;
    waited.start();
    do {
        if (sayRaise(socketPath_)) return true;
        QThread::msleep(100);
    } while (waited.elapsed() < 3000);
    return false;
}

} // namespace pelorix
