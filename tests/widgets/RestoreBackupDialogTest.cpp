/*
 * Drives the restore dialog with invented backups and, in one test, with real files. A table of
 * fakes feeds both the listing the dialog is built from and the loader it calls for a selected
 * backup, and the fixture records which names were loaded, so the tests can tell what was read and
 * when. Rows are chosen by mouse clicks and are known by their place in the table. The time zone
 * is fixed while a fixture lives, which makes the local times predictable.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <ctime>

#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"
#include "widgets/RestoreBackupDialog.h"

namespace {

// Local time two hours ahead of UTC for the test's length.
class ZoneAheadOfUtc {
public:
    // qgetenv gives an empty array both for an unset and for an empty TZ, so m_had keeps the two
    // apart for the destructor.
    ZoneAheadOfUtc() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        // In the POSIX form the sign is the offset to add to get UTC, so -2 means two hours ahead:
        // 23:00 UTC becomes 01:00 the next day. XYZ is just a label.
        qputenv("TZ", "XYZ-2");
        // Makes the C library take up the changed variable.
        tzset();
    }
    ~ZoneAheadOfUtc() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// A backup as the listing gives it, and what reading it would find.
struct FakeBackup {
    const char* name;
    // In ListKind order: DRM, AM, FM, Favourite. {1, 0, 0, 2} is one DRM station and two
    // favourites.
    std::array<int, 4> counts;
    bool hasUserFile = true;
    const char* readFailure = nullptr;  // the read fails for this reason
    const char* refusal = nullptr;      // the listing refused the entry
};

// Newest first, and the tests select by row, so a new entry belongs at the end or their numbers
// shift. Rows 0 and 1 can be restored, 2 lacks its User.ini, 3 fails to read and 4 is refused by
// the listing.
const FakeBackup FakeBackups[] = {
    {"20260302-101500-000", {1, 0, 0, 2}},
    {"20260301-230000-500", {0, 2, 1, 0}},
    {"20260228-120000-000", {5, 0, 0, 0}, false},
    {"20260227-120000-000", {9, 9, 9, 9}, true, "Input/output error"},
    {"20260226-120000-000", {0, 0, 0, 0}, true, nullptr, "The backup is a symbolic link"},
};

// The saved time comes from the name alone: 20260301-230000-500 is 2026-03-01 23:00:00 UTC.
ReceiverBackupInfo Listed(const FakeBackup& fake) {
    ReceiverBackupInfo info;
    info.name = fake.name;
    info.folder = QStringLiteral("/backups/") + fake.name;
    info.savedUtc = BackupTimeUtc(fake.name);
    if (fake.refusal) info.refusal = fake.refusal;
    return info;
}

// Stands in for reading a backup from disk, without touching any file.
ReceiverBackupContents Read(const FakeBackup& fake, const ReceiverBackupInfo& backup) {
    ReceiverBackupContents contents;
    contents.hasListFile = true;
    contents.hasUserFile = fake.hasUserFile;
    // Returns before counts and book are filled, so the nines in that row of the table must never
    // appear in the dialog.
    if (fake.readFailure) {
        contents.load.failure = FileFailure{backup.listFile(), fake.readFailure};
        return contents;
    }
    contents.counts = fake.counts;
    // A book is made even when hasUserFile is false, so it is the flag and not a missing book that
    // stops that preview. Each station is named after its backup plus its index: the second AM
    // station of 20260301-230000-500 is 20260301-230000-5001, which shows whose preview is on
    // view.
    contents.load.book = std::make_unique<StationBook>();
    for (ListKind kind : AllListKinds)
        for (int i = 0; i < fake.counts[size_t(kind)]; ++i)
            contents.load.book->list(kind).append(
                {backup.name + QString::number(i), "1", "x", "y"});
    return contents;
}

// The order of the members matters. The zone is set before the dialog formats any time and
// restored after it is gone, and loaded exists before the dialog, whose loader writes to it as
// soon as the first backup is selected.
struct RestoreFixture {
    ZoneAheadOfUtc zone;
    QStringList loaded;  // names the loader was asked for
    std::unique_ptr<RestoreBackupDialog> dialog;

    RestoreFixture() {
        QVector<ReceiverBackupInfo> backups;
        for (const FakeBackup& fake : FakeBackups) backups.append(Listed(fake));
        dialog = std::make_unique<RestoreBackupDialog>(
            backups, [this](const ReceiverBackupInfo& backup) {
                loaded << backup.name;
                // Finds the fake by name, because the loader is given only the listing's entry.
                for (const FakeBackup& fake : FakeBackups)
                    if (backup.name == QLatin1String(fake.name)) return Read(fake, backup);
                ADD_FAILURE() << "no such backup " << backup.name.toStdString();
                return ReceiverBackupContents{};
            });
        // Row rectangles and isVisible() mean something only for a dialog that is shown.
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    // Clicks the middle of the row as a user would. Item views take their mouse events on the
    // viewport, and visualItemRect is in its coordinates.
    void select(int row) {
        QTreeWidgetItem* item = dialog->backupList->topLevelItem(row);
        const QRect rect = dialog->backupList->visualItemRect(item);
        QTest::mouseClick(dialog->backupList->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The tabs stand in ListKind order and each page is a table view, which the cast relies on.
    // The result is null when nothing is previewed, so tests check for that before they use it.
    const QAbstractItemModel* previewOf(ListKind kind) const {
        return static_cast<QTableView*>(dialog->previewTabs->widget(int(kind)))->model();
    }
};

TEST(RestoreBackupDialog, ListsTheBackupsWithTimesAndCountsOnceRead) {
    RestoreFixture f;
    QTreeWidget* list = f.dialog->backupList;
    ASSERT_EQ(list->topLevelItemCount(), 5);
    const QStringList headers = {"Saved (local time)", "Saved (UTC)", "DRM", "AM", "FM",
                                 "Favourite"};
    for (int c = 0; c < headers.size(); ++c) EXPECT_EQ(list->headerItem()->text(c), headers[c]);
    // The pointer stays good through the selections below, since the dialog fills in the row's
    // cells and keeps the item.
    QTreeWidgetItem* second = list->topLevelItem(1);
    EXPECT_EQ(second->text(0), QStringLiteral("2026-03-02 01:00:00"));  // past midnight locally
    EXPECT_EQ(second->text(1), QStringLiteral("2026-03-01 23:00:00 UTC"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("2026-03-02 10:15:00 UTC"));
    // Only the selected backup has been read: the others' counts wait.
    EXPECT_EQ(list->topLevelItem(0)->text(5), QStringLiteral("2"));
    // Columns 2 to 5 are the four counts. An empty cell means not read yet, while a list read and
    // found empty shows 0.
    for (int c = 2; c < 6; ++c) EXPECT_TRUE(second->text(c).isEmpty()) << c;

    // This backup's counts are {0, 2, 1, 0}, and the next lines expect them in that order.
    f.select(1);
    EXPECT_EQ(second->text(2), QStringLiteral("0"));
    EXPECT_EQ(second->text(3), QStringLiteral("2"));
    EXPECT_EQ(second->text(4), QStringLiteral("1"));
    EXPECT_EQ(second->text(5), QStringLiteral("0"));
    f.select(0);  // counts once read stay
    EXPECT_EQ(second->text(3), QStringLiteral("2"));
    QStringList tabs;
    for (int i = 0; i < f.dialog->previewTabs->count(); ++i)
        tabs << f.dialog->previewTabs->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"DRM", "AM", "FM", "Favourite"}));
}

TEST(RestoreBackupDialog, PreviewsTheSelectedBackup) {
    RestoreFixture f;
    // The newest is selected and previewed at once.
    EXPECT_EQ(f.loaded, QStringList{"20260302-101500-000"});
    // An ASSERT, because the checks after it go through the model pointer.
    ASSERT_NE(f.previewOf(ListKind::Favourite), nullptr);
    EXPECT_EQ(f.previewOf(ListKind::DRM)->rowCount(), 1);
    EXPECT_EQ(f.previewOf(ListKind::Favourite)->rowCount(), 2);
    EXPECT_TRUE(f.dialog->restoreCmd->isEnabled());

    f.select(1);
    // Selecting a backup loads it, and the previews then hold its stations in place of the former
    // ones.
    EXPECT_EQ(f.loaded.last(), QStringLiteral("20260301-230000-500"));
    EXPECT_EQ(f.previewOf(ListKind::AM)->rowCount(), 2);
    EXPECT_EQ(f.previewOf(ListKind::AM)->index(1, 0).data().toString(),
              QStringLiteral("20260301-230000-5001"));
    EXPECT_FALSE(f.dialog->problemLabel->isVisible());
}

TEST(RestoreBackupDialog, ABackupThatCannotBeLoadedCannotBeRestored) {
    RestoreFixture f;
    f.select(2);  // holds no User.ini: counted, not previewed
    EXPECT_EQ(f.loaded.last(), QStringLiteral("20260228-120000-000"));
    EXPECT_EQ(f.dialog->backupList->topLevelItem(2)->text(2), QStringLiteral("5"));
    EXPECT_FALSE(f.dialog->restoreCmd->isEnabled());
    EXPECT_TRUE(f.dialog->problemLabel->isVisible());
    EXPECT_EQ(f.dialog->problemLabel->text(), QStringLiteral("This backup holds no User.ini."));
    // The previews of the backup selected before must go too, or the user would see stations that
    // belong to another one.
    EXPECT_EQ(f.previewOf(ListKind::DRM), nullptr);

    f.select(3);  // the read fails
    EXPECT_FALSE(f.dialog->restoreCmd->isEnabled());
    EXPECT_TRUE(f.dialog->problemLabel->text().contains("Input/output error"));
    // The counts stay blank rather than 0: nothing is known about a backup whose read failed.
    EXPECT_TRUE(f.dialog->backupList->topLevelItem(3)->text(2).isEmpty());
    EXPECT_EQ(f.previewOf(ListKind::DRM), nullptr);

    // Refused by the listing: shown with its reason, never read.
    const qsizetype reads = f.loaded.size();
    f.select(4);
    // The number of loads is unchanged, so the reason shown comes from the listing alone.
    EXPECT_EQ(f.loaded.size(), reads);
    EXPECT_FALSE(f.dialog->restoreCmd->isEnabled());
    EXPECT_EQ(f.dialog->problemLabel->text(),
              QStringLiteral("/backups/20260226-120000-000: The backup is a symbolic link"));
    EXPECT_EQ(f.dialog->backupList->topLevelItem(4)->toolTip(0),
              QStringLiteral("The backup is a symbolic link"));
    EXPECT_EQ(f.previewOf(ListKind::DRM), nullptr);

    QSignalSpy requested(f.dialog.get(), &RestoreBackupDialog::restoreRequested);
    // Row 4 is still selected and the button disabled, so the click does nothing: no signal, and
    // the dialog stays open.
    QTest::mouseClick(f.dialog->restoreCmd, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(f.dialog->isVisible());
}

TEST(RestoreBackupDialog, RestoreHandsBackTheChosenBackup) {
    RestoreFixture f;
    f.select(1);
    QSignalSpy requested(f.dialog.get(), &RestoreBackupDialog::restoreRequested);
    QTest::mouseClick(f.dialog->restoreCmd, Qt::LeftButton);
    ASSERT_EQ(requested.count(), 1);
    // The signal carries the whole listing entry, so the receiver knows the folder without looking
    // it up by name.
    EXPECT_EQ(requested.at(0).at(0).value<ReceiverBackupInfo>().name,
              QStringLiteral("20260301-230000-500"));
    // Restoring also accepts and closes the dialog; the test sees the request only through the
    // signal, as no one here acts on it.
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(f.dialog->isVisible());
}

TEST(RestoreBackupDialog, CancelRestoresNothing) {
    RestoreFixture f;
    QSignalSpy requested(f.dialog.get(), &RestoreBackupDialog::restoreRequested);
    QTest::mouseClick(f.dialog->cancelCmd, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
}

// Over a real backups folder, read as the window reads it: a FIFO as a
// List.ini and a link named like a backup are refused with their reasons, and
// the window does not wait on the FIFO.
TEST(RestoreBackupDialog, RefusesWhatABackupCannotBeOverRealFiles) {
    QTemporaryDir program;
    const QDir backups(ReceiverBackup::backupsFolder(program.path()));
    ASSERT_TRUE(QDir().mkpath(backups.filePath("20260102-000000-000")));
    const QString fifo = backups.filePath("20260102-000000-000/List.ini");
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here.
    // A reader that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // An empty User.ini is enough, so that the FIFO is the one thing wrong with this backup.
    QFile user(backups.filePath("20260102-000000-000/User.ini"));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.close();
    // Named for a day earlier than the folder, so it is listed second.
    ASSERT_TRUE(QFile::link(program.path(), backups.filePath("20260101-000000-000")));
    LocalFileStore files;
    const StationBook current(program.path());
    QStringList read;
    // The loader refers to read, current and files, which are declared before the dialog and so
    // outlive it.
    RestoreBackupDialog dialog(ListReceiverBackups(program.path()),
                               [&](const ReceiverBackupInfo& backup) {
                                   read << backup.name;
                                   return ReadReceiverBackup(current, backup, files);
                               });
    dialog.show();

    ASSERT_EQ(dialog.backupList->topLevelItemCount(), 2);
    // The newest backup is selected from the start, so its reason is on view without a click.
    EXPECT_EQ(dialog.problemLabel->text(), fifo + ": The file is a FIFO");
    EXPECT_FALSE(dialog.restoreCmd->isEnabled());
    // Selects through the widget and not by a click; the dialog reacts to the change of item
    // either way.
    dialog.backupList->setCurrentItem(dialog.backupList->topLevelItem(1));
    EXPECT_EQ(dialog.problemLabel->text(),
              backups.filePath("20260101-000000-000") + ": The backup is a symbolic link");
    EXPECT_FALSE(dialog.restoreCmd->isEnabled());
    // The folder was read once and the link not at all, although both were selected.
    EXPECT_EQ(read, QStringList{"20260102-000000-000"});
}

TEST(RestoreBackupDialog, NoBackupsNothingToRestore) {
    // With an empty list there is nothing to select, so a call of the loader is itself the
    // failure.
    RestoreBackupDialog dialog({}, [](const ReceiverBackupInfo&) {
        ADD_FAILURE() << "nothing to read";
        return ReceiverBackupContents{};
    });
    dialog.show();
    EXPECT_EQ(dialog.backupList->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.restoreCmd->isEnabled());
    // The window says why it is empty.
    EXPECT_TRUE(dialog.problemLabel->isVisible());
    EXPECT_TRUE(dialog.problemLabel->text().startsWith("There are no backups yet."))
        << dialog.problemLabel->text().toStdString();
}

}  // namespace
