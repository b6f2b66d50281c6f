#include "app/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace pelorix::testing {
namespace {

// Each test gets its own program folder and its own temporary folder, where the socket lives.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid() && temp.isValid());
        oldTemp =
            qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
        qputenv("TMPDIR", temp.path().toUtf8());
    }
    // An empty TMPDIR is not an unset one: the tests after these would have no temporary folder.
    void TearDown() override {
        if (oldTemp)
            qputenv("TMPDIR", *oldTemp);
        else
            qunsetenv("TMPDIR");
    }

    QStringList socketsInTemp() const {
        return QDir(temp.path()).entryList({"pelorix-*"}, QDir::System | QDir::Files);
    }
    std::filesystem::path programFolder() const { return folder.path().toStdString(); }

    QTemporaryDir folder;
    QTemporaryDir temp;
    std::optional<QByteArray> oldTemp;
};

// The second start over the folder is refused and its call raises the first copy's window.
void expectSecondStartWakes(SingleInstance& first, const std::filesystem::path& folder) {
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    SingleInstance second(folder);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.wakeRunningCopy());
    EXPECT_TRUE(raised.wait(2000));
}

TEST_F(SingleInstanceTest, ASecondStartWakesTheFirstAndACloseFreesTheFolder) {
    {
        SingleInstance first(programFolder());
        ASSERT_TRUE(first.claim());
        EXPECT_EQ(socketsInTemp().size(), 1);
        expectSecondStartWakes(first, programFolder());
    }
    EXPECT_TRUE(socketsInTemp().isEmpty()) << "the closed copy left its socket behind";
    SingleInstance next(programFolder());
    EXPECT_TRUE(next.claim());
}

// A killed copy leaves a socket nobody listens on: the next copy listens in its place.
TEST_F(SingleInstanceTest, ASocketLeftByAKilledCopyIsReplaced) {
    QString socketName;
    {
        SingleInstance earlier(programFolder());
        ASSERT_TRUE(earlier.claim());
        socketName = socketsInTemp().value(0);
    }
    ASSERT_FALSE(socketName.isEmpty());
    const QByteArray path = QFile::encodeName(temp.filePath(socketName));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(dead, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(dead);

    SingleInstance running(programFolder());
    ASSERT_TRUE(running.claim());
    expectSecondStartWakes(running, programFolder());
}

// The lock is shared with Qt's lock files, which earlier versions of the program hold: each side
// sees the folder taken by the other, and a file whose process is gone is taken over.
TEST_F(SingleInstanceTest, TheLockIsSharedWithQtLockFilesAndALeftOneIsTakenOver) {
    const QString lockFile = QDir(folder.path()).filePath(SingleInstance::kLockFileName);
    {
        QLockFile earlierVersion(lockFile);
        ASSERT_TRUE(earlierVersion.tryLock(0));
        EXPECT_FALSE(SingleInstance(programFolder()).claim());
    }
    {
        SingleInstance running(programFolder());
        ASSERT_TRUE(running.claim());
        QLockFile earlierVersion(lockFile);
        earlierVersion.setStaleLockTime(0);
        EXPECT_FALSE(earlierVersion.tryLock(0));
    }
    EXPECT_FALSE(QFile::exists(lockFile)) << "a close left the lock file behind";

    QFile left(lockFile);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("2147483000\nPelorix\nsomewhere\nand a longer tail of a killed copy\n");
    left.close();
    SingleInstance next(programFolder());
    ASSERT_TRUE(next.claim());
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    EXPECT_EQ(left.readLine().trimmed(), QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(left.readLine().trimmed(), QCoreApplication::applicationName().toUtf8());
}

} // namespace
} // namespace pelorix::testing
