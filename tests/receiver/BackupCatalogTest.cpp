/*
 * Checks how receiver backups are listed, counted, loaded and restored, using backups made by Save
 * To Receiver at set times or entries put on the disk by hand. A save runs through ListCommands
 * and the clocked link, and what the receiver held before it lands in a folder named after the
 * save's UTC time. ListReceiverBackups turns such folders into entries, newest first. An entry
 * then goes to ReadReceiverBackup for its counts, to LoadReceiverBackup for a separate book, or to
 * restoreBackup for an undoable change of the window's book.
 */
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "ReceiverFixture.h"
#include "receiver/BackupCatalog.h"
#include "receiver/ReceiverBackup.h"
#include "support/TestFiles.h"

namespace {

// Backups made by the real Save To Receiver at chosen times: each save keeps
// what the receiver held before it.
class BackupCatalogFixture : public ReceiverFixture {
protected:
    // Null until the first saveAt, so a test has to set it before it saves through the clocked
    // link.
    QDateTime now;
    // The lambda holds this and not a copy of the time, so one link serves saves at different
    // times. It shares the fixture's file store, so a fault set there also reaches its saves.
    ReceiverLink clocked{volumes, files, [this] { return now; }};

    // A failed ASSERT here leaves only this helper and the test goes on. The count covers the
    // whole test, so a message left by an earlier step fails the next save too.
    void saveAt(const QDateTime& when) {
        now = when;
        ListCommands(book, window, RecordedMessages(), clocked, {}).saveToReceiver();
        ASSERT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    }
    // Replaces all four lists. The array is indexed by the number of the ListKind, so its order
    // has to stay that of the enum: DRM, AM, FM, favourites.
    void setLists(const Records& drm, const Records& am, const Records& fm, const Records& fav) {
        const Records* lists[] = {&drm, &am, &fm, &fav};
        for (ListKind kind : AllListKinds) {
            book.list(kind).removeAll();
            book.list(kind).appendRecords(*lists[static_cast<int>(kind)]);
        }
    }
    // What Load From Receiver shows when the receiver holds these two files,
    // starting from a window whose context is the book's.
    QVector<Records> loadedFromReceiver(const QString& listFile, const QString& userFile,
                                        ListFileContext& context) {
        // Overwrites what the receiver held, so a test that still needs those files has to read
        // them before this call.
        WriteBytes(onReceiver("List.ini"), ReadBytes(listFile));
        WriteBytes(onReceiver("User.ini"), ReadBytes(userFile));
        // A second book with a folder of its own keeps this load away from the working copies of
        // the book under test.
        StationBook other(m_temp.filePath("other"));
        QDir().mkpath(other.programFolder());
        const QString listPath = other.context().listFilePath;
        const QString userPath = other.context().userFilePath;
        // The whole context is copied so that values the files lack start out as the book's. That
        // also brings the book's two paths, which are put back below; otherwise the load would go
        // to the book's working copies.
        other.context() = book.context();
        other.context().listFilePath = listPath;
        other.context().userFilePath = userPath;
        FakeListWindow otherWindow(other);
        ReceiverLink otherLink(volumes, files);
        ListCommands(other, otherWindow, RecordedMessages(), otherLink, {}).loadFromReceiver();
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        // The other book ends with this function, so its context and records are copied out.
        context = other.context();
        QVector<Records> lists;
        for (ListKind kind : AllListKinds) lists.append(other.list(kind).records());
        return lists;
    }
};

// The odd milliseconds show that they survive in the folder name: this instant becomes
// 20260301-081530-125.
const QDateTime FirstSave(QDate(2026, 3, 1), QTime(8, 15, 30, 125), Qt::UTC);

// Four saves leave three backups. The first keeps the fixture files, the second what the first
// wrote, the third what the second wrote. The fourth finds the receiver equal to the newest backup
// and adds none.
TEST_F(BackupCatalogFixture, ListsRealBackupsNewestFirstWithTheirCounts) {
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    setLists({{"D1", "3995", "06:00-07:00", "X"}}, {{"A1", "603", "MW"}, {"A2", "153", "LW"}}, {},
             {});
    saveAt(FirstSave);
    setLists({}, {}, {{"F1", "88.5", "VHF"}},
             {{"F1", "88.5  MHz", "FM"}, {"A1", "603  kHz", "AM"}});
    saveAt(FirstSave.addSecs(3600));
    // The lists are unchanged since the save before, yet this one still makes a backup: the
    // receiver holds the second lists while the newest backup holds the first ones.
    saveAt(FirstSave.addDays(1));
    // The receiver holds what the newest backup holds: nothing new to keep.
    saveAt(FirstSave.addDays(2));
    // A folder whose name is not a backup time has to be left out, so the size below stays 3.
    QDir().mkpath(ReceiverBackup::backupsFolder(m_program) + "/not a backup");

    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 3);
    // Each backup holds what the receiver had before the save of its time.
    const QDateTime times[] = {FirstSave.addDays(1), FirstSave.addSecs(3600), FirstSave};
    // Counts run DRM, AM, FM, favourites. Newest first, {0, 0, 1, 2} is the second setLists, {1,
    // 2, 0, 0} the first, and {3, 0, 2, 1} the fixture files.
    const std::array<int, 4> counts[] = {{0, 0, 1, 2}, {1, 2, 0, 0}, {3, 0, 2, 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(backups[i].savedUtc, times[i]);
        // QDateTime compares instants whatever their time zone, so the equality above would also
        // hold for local time. The UTC spec needs its own check.
        EXPECT_EQ(backups[i].savedUtc.timeSpec(), Qt::UTC);
        EXPECT_TRUE(backups[i].refusal.isEmpty());
        const ReceiverBackupContents contents = ReadReceiverBackup(book, backups[i], files);
        EXPECT_EQ(contents.counts, counts[i]);
        EXPECT_TRUE(contents.restorable());
        EXPECT_EQ(backups[i].folder,
                  QDir(ReceiverBackup::backupsFolder(m_program)).filePath(backups[i].name));
        EXPECT_TRUE(QFile::exists(backups[i].listFile()));
        EXPECT_TRUE(QFile::exists(backups[i].userFile()));
    }
    EXPECT_EQ(backups[2].name, QStringLiteral("20260301-081530-125"));
    EXPECT_EQ(backups[2].savedUtc.toLocalTime(), FirstSave);  // one instant, shown in local time
}

TEST_F(BackupCatalogFixture, NoBackupsNoEntries) {
    EXPECT_TRUE(ListReceiverBackups(m_program).isEmpty());
    // The backup is taken from what the receiver holds before the save, so this save fills the
    // receiver and still leaves no backup.
    saveAt(FirstSave);  // an empty receiver leaves nothing to keep
    EXPECT_TRUE(ListReceiverBackups(m_program).isEmpty());
}

// Loads the same two files in two ways, from the backup and by Load From Receiver after putting
// them on the receiver, and expects equal lists and context.
TEST_F(BackupCatalogFixture, RestoreLoadsWhatLoadFromReceiverLoads) {
    struct Case {
        const char* name;
        const char* listFixture;
        const char* userFixture;
        // Checked as a literal besides the comparison of the two loads, which would also pass if
        // both were wrong in the same way.
        const char* lastName;
    };
    const Case cases[] = {
        {"the receiver's files", "List.ini", "User.ini", "FM One"},
        {"a User.ini without LAST keeps the window's values", "List.ini", "UserNoLast.ini",
         "Window's own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases save at the same time and expect exactly one backup, so the folder of the
        // case before has to go first.
        QDir(ReceiverBackup::backupsFolder(m_program)).removeRecursively();
        putFixtureOnReceiver(c.listFixture, "List.ini");
        putFixtureOnReceiver(c.userFixture, "User.ini");
        // These lists differ from the receiver's, so a load that merely returned the book's own
        // lists would fail the comparison with ReceiverDrm.
        setLists({{"Other", "5000", "01:00-02:00", "Y"}}, {}, {}, {});
        book.context().lastType = "AM";
        book.context().lastStation = "603";
        book.context().lastName = "Window's own";
        saveAt(FirstSave);
        const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
        ASSERT_EQ(backups.size(), 1);

        const ReceiverFilesLoad restored = LoadReceiverBackup(book, backups[0], files);
        // The streamed text is evaluated only when the assertion fails, so failure is not
        // dereferenced after a good load.
        ASSERT_TRUE(restored.book) << restored.failure->reason.toStdString();
        ListFileContext loadedContext;
        const QVector<Records> loaded =
            loadedFromReceiver(backups[0].listFile(), backups[0].userFile(), loadedContext);
        // The loaded lists were appended in the order of AllListKinds and are indexed here by enum
        // value, so the two orders have to agree.
        for (ListKind kind : AllListKinds)
            EXPECT_EQ(restored.book->list(kind).records(), loaded[static_cast<int>(kind)])
                << static_cast<int>(kind);
        EXPECT_EQ(restored.book->list(ListKind::DRM).records(), ReceiverDrm());
        const ListFileContext& context = restored.book->context();
        EXPECT_EQ(context.versionMajor, loadedContext.versionMajor);
        EXPECT_EQ(context.lastType, loadedContext.lastType);
        EXPECT_EQ(context.lastStation, loadedContext.lastStation);
        EXPECT_EQ(context.lastName, loadedContext.lastName);
        EXPECT_EQ(context.lastIndex, loadedContext.lastIndex);
        EXPECT_EQ(context.lastName, QString::fromUtf8(c.lastName));
        // The book stands in for the window's: same program folder, same working copies.
        EXPECT_EQ(restored.book->programFolder(), book.programFolder());
        // Compared with the book and not with loadedContext, whose paths lie in the other book's
        // folder.
        EXPECT_EQ(context.listFilePath, book.context().listFilePath);
        EXPECT_EQ(context.userFilePath, book.context().userFilePath);
    }
}

// The snapshots are taken after the save, which itself rewrites the working copies and the
// receiver. What is compared is therefore the effect of the load alone.
TEST_F(BackupCatalogFixture, RestoringChangesNoFile) {
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    saveAt(FirstSave);
    const auto receiverBefore = filesIn(m_receiver);
    const auto workingBefore = workingCopies();
    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 1);
    const auto backupBefore = filesIn(backups[0].folder);
    ASSERT_TRUE(LoadReceiverBackup(book, backups[0], files).book);
    EXPECT_EQ(filesIn(m_receiver), receiverBefore);
    EXPECT_EQ(workingCopies(), workingBefore);
    EXPECT_EQ(filesIn(backups[0].folder), backupBefore);
}

// The counts need only what is there, a restore needs both files. The favourites come from
// User.ini, so without it the fixture's {3, 0, 2, 1} becomes {3, 0, 2, 0}.
TEST_F(BackupCatalogFixture, ABackupWithOneFileIsCountedButNotRestored) {
    putFixtureOnReceiver("List.ini", "List.ini");  // the receiver had no User.ini
    saveAt(FirstSave);
    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 1);
    const ReceiverBackupContents contents = ReadReceiverBackup(book, backups[0], files);
    EXPECT_TRUE(contents.hasListFile);
    EXPECT_FALSE(contents.hasUserFile);
    EXPECT_TRUE(contents.read());
    EXPECT_FALSE(contents.restorable());
    EXPECT_EQ(contents.counts, (std::array<int, 4>{3, 0, 2, 0}));

    const ReceiverFilesLoad restored = LoadReceiverBackup(book, backups[0], files);
    EXPECT_FALSE(restored.book);
    ASSERT_TRUE(restored.failure);
    // Tells an absent file from one that is there but fails to read, for which the flag stays
    // false.
    EXPECT_TRUE(restored.missingFile);
    EXPECT_EQ(restored.failure->path, backups[0].userFile());
}

TEST_F(BackupCatalogFixture, AnUnreadableBackupIsReported) {
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    saveAt(FirstSave);
    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 1);
    // The folder name in the suffix limits the fault to the backup's List.ini and spares the
    // receiver's. Only the first matching read fails, so a second load would get through.
    files.failOn(FileOp::Read, "/" + backups[0].name + "/List.ini", "Input/output error");
    const ReceiverFilesLoad restored = LoadReceiverBackup(book, backups[0], files);
    EXPECT_FALSE(restored.book);
    ASSERT_TRUE(restored.failure);
    EXPECT_FALSE(restored.missingFile);
    EXPECT_EQ(restored.failure->path, backups[0].listFile());
    EXPECT_EQ(restored.failure->reason, QStringLiteral("Input/output error"));
}

// Entries named like backups that are no folders of ours are listed with
// their reason from lstat alone: none is opened, a FIFO does not block.
TEST_F(BackupCatalogFixture, EntriesThatAreNoFoldersAreListedRefused) {
    const QString parent = ReceiverBackup::backupsFolder(m_program);
    QTemporaryDir outside;
    // The folder behind the link holds two good files, so following the link would give a readable
    // backup. The refusal has to come from the link itself.
    WriteBytes(outside.filePath("List.ini"), ReadBytes(TestDataPath("receiver/List.ini")));
    WriteBytes(outside.filePath("User.ini"), ReadBytes(TestDataPath("receiver/User.ini")));
    // Comes first because it also creates the parent folder that the entries below are put into.
    ASSERT_TRUE(QDir().mkpath(parent + "/20260101-000000-000"));
    ASSERT_TRUE(QFile::link(outside.path(), parent + "/20260102-000000-000"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(parent + "/20260103-000000-000").constData(), 0600), 0);
    WriteBytes(parent + "/20260104-000000-000", "a file");
    ASSERT_TRUE(QFile::link(outside.filePath("List.ini"), parent + "/20260105-000000-000"));
    // The date has seven digits instead of eight, so this name is no backup time and the entry is
    // not listed at all, not even as refused.
    WriteBytes(parent + "/2026010-000000-000", "not a backup's name");

    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    QStringList listed;
    for (const ReceiverBackupInfo& backup : backups)
        listed << backup.name + " " + (backup.refusal.isEmpty() ? "-" : backup.refusal);
    // The one real folder is empty and still gets no refusal: the listing judges the entry and not
    // its contents.
    EXPECT_EQ(listed, (QStringList{"20260105-000000-000 The backup is a symbolic link",
                                   "20260104-000000-000 The backup is a file, not a folder",
                                   "20260103-000000-000 The backup is a FIFO",
                                   "20260102-000000-000 The backup is a symbolic link",
                                   "20260101-000000-000 -"}));
    ASSERT_EQ(backups.size(), 5);
    // A refused entry still carries the time of its name, which also gives it its place in the
    // order.
    EXPECT_EQ(backups[1].savedUtc, QDateTime(QDate(2026, 1, 4), QTime(0, 0), Qt::UTC));

    // Neither read nor restored, whatever is behind them.
    for (int i = 0; i < 4; ++i) {
        // Indexes 0 to 3 are the refused entries; index 4 is the real folder. The failure names
        // the entry itself and not a file inside it.
        SCOPED_TRACE(backups[i].name.toStdString());
        const ReceiverBackupContents contents = ReadReceiverBackup(book, backups[i], files);
        EXPECT_FALSE(contents.read());
        ASSERT_TRUE(contents.load.failure);
        EXPECT_EQ(contents.load.failure->path, backups[i].folder);
        EXPECT_EQ(contents.load.failure->reason, backups[i].refusal);
        EXPECT_FALSE(LoadReceiverBackup(book, backups[i], files).book);
    }
    const QVector<Records> before = allRecords();
    ListCommands commands(book, window, RecordedMessages(), clocked, {});
    // Entry 3 is the link to the folder with two good files, the one refused entry that would
    // restore if it were followed.
    EXPECT_FALSE(commands.restoreBackup(backups[3]));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(),
              "Can't copy file: " + backups[3].folder + "!The backup is a symbolic link");
    EXPECT_EQ(allRecords(), before);
}

// An entry that became a link after the listing is refused when it is read.
TEST_F(BackupCatalogFixture, ABackupMadeALinkSinceTheListingIsNotRead) {
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    saveAt(FirstSave);
    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 1);
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().rename(backups[0].folder, outside.filePath("moved")));
    // The files stay intact behind the link and the entry in hand was listed as a folder without
    // refusal. Only a new check at the time of reading can refuse it.
    ASSERT_TRUE(QFile::link(outside.filePath("moved"), backups[0].folder));

    const ReceiverBackupContents contents = ReadReceiverBackup(book, backups[0], files);
    EXPECT_FALSE(contents.read());
    ASSERT_TRUE(contents.load.failure);
    EXPECT_EQ(contents.load.failure->reason, QStringLiteral("The backup is a symbolic link"));
    EXPECT_FALSE(LoadReceiverBackup(book, backups[0], files).book);
}

TEST_F(BackupCatalogFixture, ABackupsFolderThatIsALinkListsNothing) {
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().mkpath(outside.filePath("20260101-000000-000")));
    // No save has run, so the name is still free for the link. The folder behind it holds a
    // well-named backup, which would be listed if the link were followed.
    ASSERT_TRUE(QFile::link(outside.path(), ReceiverBackup::backupsFolder(m_program)));
    EXPECT_TRUE(ListReceiverBackups(m_program).isEmpty());
}

// A backup's files are read as the receiver's are: only regular files, no
// larger than its disk, opened without blocking.
TEST_F(BackupCatalogFixture, FilesABackupCannotHoldAreRefusedWithTheirReason) {
    struct Case {
        const char* name;
        // Puts the unwanted thing at path, inside the backup; outside is a good file for links to
        // point to. Returns false if it could not be made, which stops the test.
        std::function<bool(const QString& path, const QString& outside)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"FIFO",
         [](const QString& path, const QString&) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         },
         "The file is a FIFO"},
        {"2 MB sparse file",
         [](const QString& path, const QString&) {
             QFile file(path);
             // Resizing sets the length without writing data: 2 * 1024 * 1024 is 2097152 bytes,
             // against a limit of 999 * 1024 = 1022976.
             return file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024);
         },
         "The file is larger than 999 KiB"},
        {"link to a file outside",
         [](const QString& path, const QString& outside) { return QFile::link(outside, path); },
         "The file is a symbolic link"},
        {"link leading nowhere",
         [](const QString& path, const QString& outside) {
             // Nothing is ever made under this name. The expected reason is still the link, so the
             // file is judged without looking at its target.
             return QFile::link(outside + ".gone", path);
         },
         "The file is a symbolic link"},
        {"folder", [](const QString& path, const QString&) { return QDir().mkdir(path); },
         "The file is a folder"},
    };
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    saveAt(FirstSave);
    const QVector<ReceiverBackupInfo> backups = ListReceiverBackups(m_program);
    ASSERT_EQ(backups.size(), 1);
    QTemporaryDir outside;
    const QString secret = outside.filePath("secret.ini");
    // A copy of a good List.ini, so a link to it is refused for being a link and not for its
    // contents.
    WriteBytes(secret, ReadBytes(backups[0].listFile()));
    // Spoils one file at a time while the other stays good, so the failure has to name exactly the
    // spoiled one.
    for (const QString& path : {backups[0].listFile(), backups[0].userFile()}) {
        const QByteArray kept = ReadBytes(path);
        for (const Case& c : cases) {
            SCOPED_TRACE(path.toStdString() + " " + c.name);
            // QFile::remove does not take folders, hence the second call for the folder case. On a
            // link it removes the link and leaves the target, which later cases still use.
            ASSERT_TRUE(QFile::remove(path) || QDir(path).removeRecursively());
            ASSERT_TRUE(c.make(path, secret));

            const ReceiverBackupContents contents = ReadReceiverBackup(book, backups[0], files);
            // Present means that an entry of that name is there, even a link leading nowhere. That
            // keeps a refused file apart from a missing one.
            EXPECT_TRUE(contents.hasListFile);
            EXPECT_TRUE(contents.hasUserFile);
            EXPECT_FALSE(contents.read());
            EXPECT_FALSE(contents.restorable());
            ASSERT_TRUE(contents.load.failure);
            EXPECT_EQ(contents.load.failure->path, path);
            EXPECT_EQ(contents.load.failure->reason, QString::fromUtf8(c.reason));
            const ReceiverFilesLoad restored = LoadReceiverBackup(book, backups[0], files);
            EXPECT_FALSE(restored.book);
            ASSERT_TRUE(restored.failure);
            EXPECT_EQ(restored.failure->reason, QString::fromUtf8(c.reason));
        }
        // The last case leaves a folder at this path, which has to go before the kept bytes can be
        // written back. The restorable check then shows that nothing else was damaged before the
        // next file's turn.
        ASSERT_TRUE(QFile::remove(path) || QDir(path).removeRecursively());
        WriteBytes(path, kept);
        EXPECT_TRUE(ReadReceiverBackup(book, backups[0], files).restorable());
    }
}

// A name has to have the right shape and also be a real date and time. Month 13 and hour 25 are
// well formed but invalid; missing milliseconds, a letter among the digits or an underscore break
// the shape.
TEST(BackupTime, ReadsTheFolderName) {
    EXPECT_EQ(BackupTimeUtc("20261218-103005-250"),
              QDateTime(QDate(2026, 12, 18), QTime(10, 30, 5, 250), Qt::UTC));
    EXPECT_FALSE(BackupTimeUtc("20261218-103005").isValid());
    EXPECT_FALSE(BackupTimeUtc("20261318-103005-250").isValid());
    EXPECT_FALSE(BackupTimeUtc("mine").isValid());
    EXPECT_FALSE(BackupTimeUtc("20261218-253005-250").isValid());
    EXPECT_FALSE(BackupTimeUtc("2026121a-103005-250").isValid());
    EXPECT_FALSE(BackupTimeUtc("20261218_103005-250").isValid());
}

}  // namespace

// Follows one restore through undo, redo, and a second undo and redo, checking the records, the
// last name and the window's selection along the way.
TEST_F(BackupCatalogFixture, RestoreIsOneUndoStepOverTheListsOnScreen) {
    putFixtureOnReceiver("List.ini", "List.ini");
    putFixtureOnReceiver("User.ini", "User.ini");
    setLists({{"Other", "5000", "01:00-02:00", "Y"}}, {{"AM", "999", "MW"}}, {}, {});
    book.context().lastName = "Window's own";
    saveAt(FirstSave);
    const QVector<Records> before = allRecords();
    // Read after the save, which rewrites the working copy, so that a later difference could only
    // come from the restore.
    const QByteArray workingList = ReadBytes(book.context().listFilePath);
    // Kept for the rest of the test because the undo stack is reached through it.
    ListCommands commands(book, window, RecordedMessages(), clocked, {});
    const QVector<ReceiverBackupInfo> backups = commands.receiverBackups();
    ASSERT_EQ(backups.size(), 1);

    // The backup has no AM rows, so the selected row 0 disappears with the restore. DRM row 0
    // exists both before and after it.
    window.selection[ListKind::AM] = {0};
    window.current[ListKind::AM] = 0;
    window.current[ListKind::DRM] = 0;
    // Copies, because the restore and the undo steps may change the window's own; they are put
    // back before the second redo.
    const auto selection = window.selection;
    const auto current = window.current;
    // What the window holds of each list besides its rows.
    const auto windowState = [this] {
        QVector<QPair<QVector<int>, int>> state;
        for (ListKind kind : AllListKinds)
            state.append({window.selectedRows(kind), window.currentRow(kind)});
        return state;
    };

    ASSERT_TRUE(commands.restoreBackup(backups[0]));
    // Taken right after the restore, as the state that each redo has to reproduce.
    const auto restoredWindow = windowState();
    EXPECT_EQ(book.list(ListKind::DRM).records(), ReceiverDrm());
    EXPECT_EQ(book.context().lastName, "FM One");
    EXPECT_EQ(commands.undoStack().count(), 1);
    EXPECT_EQ(ReadBytes(book.context().listFilePath), workingList);  // nothing written
    const QVector<Records> restored = allRecords();

    commands.undoStack().undo();
    EXPECT_EQ(allRecords(), before);
    EXPECT_EQ(book.context().lastName, "Window's own");
    commands.undoStack().redo();
    EXPECT_EQ(allRecords(), restored);
    EXPECT_EQ(book.context().lastName, "FM One");
    EXPECT_EQ(windowState(), restoredWindow);
    // Also when the redo meets the window the restore met.
    commands.undoStack().undo();
    // After an undo the window need not look as it did before the restore. Putting the old
    // selection back makes this redo start from the same rows, where the first redo started from
    // whatever the undo left.
    window.selection = selection;
    window.current = current;
    commands.undoStack().redo();
    EXPECT_EQ(allRecords(), restored);
    EXPECT_EQ(windowState(), restoredWindow);
    EXPECT_EQ(messages.count(), 0);
}
