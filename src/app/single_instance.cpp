#include "app/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

namespace pelorix {

namespace {

QString folderText(const std::filesystem::path& folder) {
    return QDir(QString::fromStdU16String(folder.u16string())).canonicalPath();
}

// Socket names are short and the same for every spelling of the folder's path.
QString serverNameFor(const std::filesystem::path& folder) {
    const QByteArray hash =
        QCryptographicHash::hash(folderText(folder).toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("pelorix-") + QString::fromLatin1(hash.toHex().left(24));
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : lock_(QString::fromStdU16String((dataFolder / kLockFileName).u16string())),
      serverName_(serverNameFor(dataFolder)) {
    // Only a lock whose process is gone is stale; a copy left running for days keeps its folder.
    lock_.setStaleLockTime(0);
}

bool SingleInstance::claim() {
    if (!lock_.tryLock(0)) return lock_.error() != QLockFile::LockFailedError;
    // The lock is ours, so a socket of that name is a leftover of a killed copy.
    QLocalServer::removeServer(serverName_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
        }
        emit raiseRequested();
    });
    server_.listen(serverName_);
    return true;
}

bool SingleInstance::wakeRunningCopy() {
    // The first copy may still be starting; give it a moment to listen.
    QElapsedTimer waited;
    waited.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(500)) {
            socket.write("raise\n");
            socket.waitForBytesWritten(500);
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(100);
    } while (waited.elapsed() < 3000);
    return false;
}

} // namespace pelorix
