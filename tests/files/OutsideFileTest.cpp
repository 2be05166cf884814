/*
 * Checks that a file from outside is read whole when it is a regular file within a size cap, and
 * is otherwise refused with a reason and no bytes. A table pairs functions that make awkward
 * things in a temporary folder, such as pipes, sockets and links, with the rule for links and the
 * words the refusal must contain. One loop makes each thing and hands its path to ReadOutsideFile.
 * The other tests cover system devices, the exact cap, system errors and OutsideFileKindRefusal,
 * which judges a path without returning content.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/OutsideFile.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace {

// A cap of whole mebibytes is named as 64 MiB in the refusal, while the small ones below are named
// in bytes.
constexpr qint64 Cap = 64 * 1024 * 1024;

struct HostileCase {
    const char* name;
    // Makes the thing at path; returns false to skip (not possible here).
    bool (*make)(const QString& dir, const QString& path);
    OutsideLinks links;
    const char* reason;  // part of the refusal
};

// Nothing opens the other end, so an ordinary blocking open for reading would wait here without
// end.
bool makeFifo(const QString&, const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
bool makeFolder(const QString&, const QString& path) { return QDir().mkpath(path); }
bool linkTo(const QString& target, const QString& path) { return QFile::link(target, path); }
// Reading /dev/zero never reaches an end, so a read until the end would not stop.
bool linkToZero(const QString&, const QString& path) { return linkTo("/dev/zero", path); }
bool linkToOutsideFile(const QString& dir, const QString& path) {
    WriteBytes(dir + "/outside.txt", "secret");
    return linkTo(dir + "/outside.txt", path);
}
bool linkToFifo(const QString& dir, const QString& path) {
    return makeFifo(dir, dir + "/pipe2") && linkTo(dir + "/pipe2", path);
}
bool makeSocket(const QString&, const QString& path) { return MakeSocket(path); }
bool linkToSocket(const QString& dir, const QString& path) {
    return MakeSocket(dir + "/socket2") && linkTo(dir + "/socket2", path);
}
// Resizing sets the length without writing data, so 100 MiB costs little disk space and still
// exceeds the cap of 64.
bool sparse100MB(const QString&, const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(100LL * 1024 * 1024);
}

// The link rule decides what gets named: a link to /dev/zero is refused as a link under Refuse and
// as a device under Follow.
const HostileCase hostile[] = {
    {"FIFO", makeFifo, OutsideLinks::Refuse, "is a FIFO"},
    {"FIFO behind a followed link", linkToFifo, OutsideLinks::Follow, "is a FIFO"},
    {"character device behind a followed link", linkToZero, OutsideLinks::Follow, "is a device"},
    {"link to a device", linkToZero, OutsideLinks::Refuse, "is a symbolic link"},
    {"link to a file outside", linkToOutsideFile, OutsideLinks::Refuse, "is a symbolic link"},
    {"folder", makeFolder, OutsideLinks::Refuse, "is a folder"},
    // A socket cannot even be opened; the refusal still names it.
    {"socket", makeSocket, OutsideLinks::Refuse, "is a socket"},
    {"socket behind a followed link", linkToSocket, OutsideLinks::Follow, "is a socket"},
    {"100 MB sparse file", sparse100MB, OutsideLinks::Refuse, "is larger than 64 MiB"},
};

TEST(OutsideFile, RefusesWhatIsNoSmallRegularFileWithoutBlockingOrReading) {
    for (const HostileCase& c : hostile) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/chosen";
        ASSERT_TRUE(c.make(dir.path(), path));
        const OutsideFileRead read = ReadOutsideFile(path, Cap, c.links);
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_TRUE(read.reason.contains(QLatin1String(c.reason))) << read.reason.toStdString();
    }
}

// Reading /dev/null would give an empty file, so the refusal has to rest on the kind and not on
// the content.
TEST(OutsideFile, DevicesAtTheirOwnPathAreRefused) {
    for (const char* device : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
        const OutsideFileRead read = ReadOutsideFile(device, Cap, OutsideLinks::Follow);
        EXPECT_FALSE(read.ok) << device;
        EXPECT_EQ(read.reason, QStringLiteral("The file is a device")) << device;
    }
}

TEST(OutsideFile, CapHoldsForAFileThatUnderstatesItsSize) {
    // /proc files report size 0 and still hold text: only the cap stops them.
    const OutsideFileRead read = ReadOutsideFile("/proc/self/maps", 16, OutsideLinks::Follow);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.reason, QStringLiteral("The file is larger than 16 bytes"));
    const OutsideFileRead whole = ReadOutsideFile("/proc/self/maps", Cap, OutsideLinks::Follow);
    EXPECT_TRUE(whole.ok);
    EXPECT_GT(whole.bytes.size(), 16);
}

TEST(OutsideFile, ReadsRegularFilesWholeUpToAndAtTheCap) {
    QTemporaryDir dir;
    const QString path = dir.path() + "/list.csv";
    const QByteArray bytes(4096, 'x');
    WriteBytes(path, bytes);
    // The cap is inclusive: 4096 bytes pass at 4096 and fail at 4095.
    EXPECT_EQ(ReadOutsideFile(path, 4096).bytes, bytes);
    EXPECT_TRUE(ReadOutsideFile(path, 4096).ok);
    EXPECT_EQ(ReadOutsideFile(path, 4095).reason,
              QStringLiteral("The file is larger than 4095 bytes"));
    WriteBytes(path, QByteArray());
    const OutsideFileRead empty = ReadOutsideFile(path, 4096);
    // Empty bytes come with success here and with refusals above, so ok is what tells them apart.
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.bytes.isEmpty());

    // A followed link chain reads the file it ends at.
    ASSERT_TRUE(QFile::link(path, dir.path() + "/link1"));
    ASSERT_TRUE(QFile::link(dir.path() + "/link1", dir.path() + "/link2"));
    WriteBytes(path, "a,b\r\n");
    EXPECT_EQ(ReadOutsideFile(dir.path() + "/link2", 4096, OutsideLinks::Follow).bytes, "a,b\r\n");
}

TEST(OutsideFile, MissingAndUnreadableFilesGiveTheSystemsReason) {
    QTemporaryDir dir;
    EXPECT_EQ(ReadOutsideFile(dir.path() + "/none", Cap).reason,
              QStringLiteral("No such file or directory"));
    EXPECT_FALSE(ReadOutsideFile(QString(), Cap).ok);
    // Root may read a file without any permission bits, so the check holds for other users only.
    if (::geteuid() != 0) {
        const QString path = dir.path() + "/locked";
        WriteBytes(path, "x");
        ::chmod(QFile::encodeName(path).constData(), 0);
        EXPECT_EQ(ReadOutsideFile(path, Cap).reason, QStringLiteral("Permission denied"));
    }
}

TEST(OutsideFile, KindRefusalNamesWhatStandsThere) {
    QTemporaryDir dir;
    WriteBytes(dir.path() + "/plain", "x");
    EXPECT_TRUE(OutsideFileKindRefusal(dir.path() + "/plain").isEmpty());
    // A missing file is no refusal of kind; the read itself reports it.
    EXPECT_TRUE(OutsideFileKindRefusal(dir.path() + "/none").isEmpty());
    EXPECT_EQ(OutsideFileKindRefusal("/dev/null"), QStringLiteral("The file is a device"));
    EXPECT_EQ(OutsideFileKindRefusal(dir.path()), QStringLiteral("The file is a folder"));
    // The link is named as such even though it leads to a plain file that passes above.
    ASSERT_TRUE(QFile::link(dir.path() + "/plain", dir.path() + "/l"));
    EXPECT_EQ(OutsideFileKindRefusal(dir.path() + "/l"),
              QStringLiteral("The file is a symbolic link"));
}

}  // namespace
