/*
 * Runs the load, save and search code against a real file system, mounted from an image file whose
 * capacity is the one the search looks for. Each test takes a machine-wide lock, mounts the image,
 * copies the sample lists onto it and then works through a ReceiverLink with the real volume
 * source and file store. One test carries the same book and link through read-only, full and
 * unmounted states, so its steps depend on their order. The other mounts the image at a second
 * path to check that the receiver is still recognised. Both skip when not run as root or when
 * mounting fails.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/ReceiverMemory.h"
#include "receiver/StorageVolumeSource.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"

namespace {

// The code stays -1 unless the program ran and exited normally, so a caller only has to compare it
// with 0.
struct Run {
    int code = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Error output is merged in, so a skip message can carry the tool's own explanation.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False for a program that could not be started as well as for one still running after 60
    // seconds.
    if (!process.waitForFinished(60000)) return {-1, program + ": " + process.errorString()};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// A file system image whose statvfs total is exactly the receiver's capacity,
// loop-mounted for the life of the object (ext2 reporting the whole device with
// minixdf stands in for the receiver's FAT disk).
class ReceiverImage {
public:
    // Only works out the two paths; nothing is created on disk before mount().
    explicit ReceiverImage(const QString& folder)
        : m_image(folder + "/rx.img"), m_mountPoint(folder + "/rx") {}
    ~ReceiverImage() { unmount(); }
    void unmount() {
        // Makes a second call harmless: a test may unmount by hand, and the destructor then calls
        // this again.
        if (!m_mounted) return;
        // A plain umount fails while the volume is in use; -l detaches it from the tree at once
        // and finishes when the last user is gone.
        if (run("umount", {m_mountPoint}).code != 0) run("umount", {"-l", m_mountPoint});
        m_mounted = false;
    }
    // A copy would unmount the same folder a second time.
    ReceiverImage(const ReceiverImage&) = delete;
    ReceiverImage& operator=(const ReceiverImage&) = delete;

    // Empty when mounted, else why not.
    QString mount() {
        QFile image(m_image);
        // 999 * 1024 = 1022976 bytes, the size that also ends the receiver's key in the second
        // test.
        if (!image.open(QIODevice::WriteOnly) || !image.resize(999 * 1024))
            return "cannot create " + m_image;
        image.close();
        // 999 blocks of 1024 bytes fill the image exactly. -F accepts a plain file in place of a
        // device, and -m 0 holds no blocks back, so the free space reported can run down to
        // nothing.
        const Run made =
            run("mkfs.ext2", {"-q", "-F", "-b", "1024", "-N", "16", "-m", "0", m_image, "999"});
        if (made.code != 0) return "mkfs.ext2 failed: " + made.output;
        if (!QDir().mkpath(m_mountPoint)) return "cannot create " + m_mountPoint;
        // By default ext2 subtracts its own bookkeeping blocks from the total it reports; minixdf
        // makes it report all 999.
        const Run mounted = run("mount", {"-o", "loop,minixdf", m_image, m_mountPoint});
        if (mounted.code != 0) return "mount -o loop failed: " + mounted.output;
        // Set only after success, so that the destructor never unmounts a folder that was not
        // mounted.
        m_mounted = true;
        return {};
    }
    bool remount(const QString& mode) {
        return run("mount", {"-o", "remount," + mode, m_mountPoint}).code == 0;
    }
    // The closing slash matches the form FindReceiverDisk returns and lets callers append a file
    // name directly.
    QString root() const { return m_mountPoint + "/"; }

private:
    QString m_image;
    QString m_mountPoint;
    bool m_mounted = false;
};

// Two volumes of the receiver's size mounted at once would each be found by
// the other's search, so every test that mounts one holds this lock.
class VolumeLock {
public:
    VolumeLock() : m_fd(::open("/tmp/tunebook-receiver-volume.lock", O_RDWR | O_CREAT, 0666)) {
        // Waits until any other holder, in this process or another, has let go.
        if (m_fd >= 0) ::flock(m_fd, LOCK_EX);
    }
    ~VolumeLock() {
        // Closing the descriptor releases the lock; the file itself stays for the next test.
        if (m_fd >= 0) ::close(m_fd);
    }
    VolumeLock(const VolumeLock&) = delete;
    VolumeLock& operator=(const VolumeLock&) = delete;

private:
    int m_fd;
};

// Hidden and system files are included so that a leftover temporary file shows up in a comparison.
// Folders are not, which keeps out the lost+found that mkfs.ext2 creates.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> result;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        result.insert(name, ReadBytes(QDir(folder).filePath(name)));
    return result;
}

TEST(RealReceiverVolume, FoundLoadedSavedAndRefusedWhenReadOnlyFullOrGone) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    // Declared before the image, so it is destroyed after it: the lock is held until the volume is
    // unmounted.
    const VolumeLock lock;
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ReceiverImage image(temp.path());
    if (const QString why = image.mount(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // The search goes by capacity, so a total that is off by one block would make every later step
    // fail for the wrong reason.
    ASSERT_EQ(QStorageInfo(image.root()).bytesTotal(), ReceiverDiskSize);

    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link(volumes, files);
    const QString program = temp.filePath("program");
    ASSERT_TRUE(QDir().mkpath(program));
    StationBook book(program);
    FakeListWindow window(book);
    MessageRecorder messages;

    ASSERT_EQ(FindReceiverDisk(volumes), image.root());

    for (const QString& name : {QStringLiteral("List.ini"), QStringLiteral("User.ini")})
        WriteBytes(image.root() + name, ReadBytes(TestDataPath("receiver/" + name)));
    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(link.receiverRoot(), image.root());
    EXPECT_EQ(book.list(ListKind::DRM).count(), 3);
    EXPECT_EQ(book.list(ListKind::FM).text(0, Col::FREQ), "88.5");

    book.list(ListKind::AM).append({"Medium", "603", "MW"});
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    // Kept as the reference for the refused saves below, which must leave these bytes unchanged.
    QMap<QString, QByteArray> saved = filesIn(image.root());
    EXPECT_EQ(saved.keys(), (QStringList{"List.ini", "User.ini"}));
    EXPECT_EQ(saved.value("List.ini"), ReadBytes(book.context().listFilePath));
    EXPECT_TRUE(saved.value("List.ini").contains("[0AMSchedule]\r\nFrequency=603\r\n"));

    // Write-protected: the save is refused with the system's reason, and loading
    // still works.
    ASSERT_TRUE(image.remount("ro"));
    // Makes the list differ from the receiver's, so a save that got through would change the
    // files.
    book.list(ListKind::AM).append({"Other", "999", "MW"});
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(),
              "Can't copy file: " + image.root() + "List.ini!Read-only file system");
    EXPECT_EQ(filesIn(image.root()), saved);
    messages.clear();
    ListCommands(book, window, RecordedMessages(), link, {}).loadFromReceiver();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    // The load replaces the list: it held Medium and Other, and only Medium had reached the
    // receiver.
    EXPECT_EQ(book.list(ListKind::AM).count(), 1);

    // Full: whatever stops the save, the old files stay whole and nothing else
    // is left behind.
    ASSERT_TRUE(image.remount("rw"));
    {
        QFile filler(image.root() + "filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // QFile buffers writes, so each block is flushed to make a full disk show at once; the
        // first failure ends the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Less than one block is free, so no new file content fits.
    ASSERT_LT(QStorageInfo(image.root()).bytesAvailable(), 1024);
    saved.insert("filler", ReadBytes(image.root() + "filler"));
    book.list(ListKind::AM).append({"Third", "1000", "MW"});
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().startsWith("Can't copy file: " + image.root()))
        << messages.lastText().toStdString();
    EXPECT_EQ(filesIn(image.root()), saved);

    // Unplugged: the next search no longer finds it.
    image.unmount();
    messages.clear();
    ListCommands(book, window, RecordedMessages(), link, {}).saveToReceiver();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), "Can't find disk,please connect DRM receiver to PC");
    // The root found earlier is dropped by the failed search, not kept as a stale path.
    EXPECT_EQ(link.receiverRoot(), ReceiverNotFound);
}

// A receiver is known by its volume's UUID, not by where it is mounted: the
// same disk at another path is the receiver last read, and a change made to it
// meanwhile shows.
TEST(RealReceiverVolume, IsRememberedByItsUuidWhereverItIsMounted) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a loop device needs root";
    const VolumeLock lock;
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ReceiverImage image(temp.path());
    if (const QString why = image.mount(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();

    StorageVolumeSource volumes;
    LocalFileStore files;
    // Declared before the link, which is given a pointer to it, so the memory outlives the link.
    ReceiverMemory memory(temp.filePath("state/receivers.json"));
    ReceiverLink link(volumes, files);
    link.setMemory(&memory);
    const QString program = temp.filePath("program");
    ASSERT_TRUE(QDir().mkpath(program));
    StationBook book(program);
    for (const QString& name : {QStringLiteral("List.ini"), QStringLiteral("User.ini")})
        WriteBytes(image.root() + name, ReadBytes(TestDataPath("receiver/" + name)));
    // This read is what the memory records and what the later look is compared with.
    ASSERT_TRUE(link.reloadFromReceiver(book).done());
    const QVector<MountedVolume> receivers = link.receiverVolumes();
    ASSERT_EQ(receivers.size(), 1);
    const QString key = link.receiverKey(receivers.front());
    EXPECT_TRUE(key.startsWith("uuid:")) << key.toStdString();
    EXPECT_TRUE(key.endsWith("/1022976")) << key.toStdString();

    // Unmounted first, so that the search meets this disk at one path only.
    image.unmount();
    const QString elsewhere = temp.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    if (run("mount", {"-o", "loop,minixdf", temp.filePath("rx.img"), elsewhere}).code != 0)
        GTEST_SKIP() << "the second mount failed";
    QByteArray changed = ReadBytes(elsewhere + "/List.ini");
    // The new name is as long as the old one, so the file's size cannot give the change away.
    changed.replace("Radio B", "Radio Q");
    WriteBytes(elsewhere + "/List.ini", changed);
    const ReceiverLook look = link.lookAtReceiver();
    EXPECT_EQ(look.root, elsewhere + "/");
    ASSERT_TRUE(look.remembered);
    EXPECT_EQ(look.remembered->key, key);
    EXPECT_TRUE(look.changedElsewhere());
    // This mount was made without ReceiverImage, so no destructor undoes it; it has to go before
    // the temporary folder around it is deleted.
    if (run("umount", {elsewhere}).code != 0) run("umount", {"-l", elsewhere});
}

}  // namespace
