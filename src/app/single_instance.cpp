#include "app/single_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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

// Who holds the lock, in the lines Qt's lock file writes: the process, the program, the host.
QByteArray holderLines() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n';
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : lockPath_(QString::fromStdU16String((dataFolder / kLockFileName).u16string())),
      socketPath_(socketPathFor(dataFolder)) {}

SingleInstance::~SingleInstance() {
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
    if (lock_ >= 0) {
        // Removed while still held, so no other start can take a file that is going away.
        ::unlink(QFile::encodeName(lockPath_).constData());
        ::close(lock_);
    }
}

bool SingleInstance::claim() {
    const QByteArray path = QFile::encodeName(lockPath_);
    // A copy that is closing removes the file while it still holds it: a lock taken on the
    // removed file guards nothing, so the file is opened again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // A folder that cannot hold the file, or a file system without locks, guards nothing.
        if (fd < 0) return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return !held;
        }
        struct stat opened {
        }, named{};
        if (::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev) {
            lock_ = fd;
            sign();
            listen();
            return true;
        }
        ::close(fd);
    }
    return true;
}

// A killed copy's lines are replaced; the file is only a sign, so a failed write is no error.
void SingleInstance::sign() {
    const QByteArray holder = holderLines();
    [[maybe_unused]] const bool signed_ =
        ::ftruncate(lock_, 0) == 0 &&
        ::write(lock_, holder.constData(), static_cast<std::size_t>(holder.size())) ==
            holder.size();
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
