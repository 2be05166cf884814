#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <ctime>
#include <cstdlib>

#include "widgets/RestoreBackupDialog.h"

namespace {

// Local time two hours ahead of UTC for the test's length.
class ZoneAheadOfUtc {
public:
    ZoneAheadOfUtc() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "XYZ-2");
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

ReceiverBackupInfo Backup(const char* name, std::array<int, 4> counts, bool both = true) {
    ReceiverBackupInfo info;
    info.name = name;
    info.folder = QStringLiteral("/backups/") + name;
    info.savedUtc = BackupTimeUtc(name);
    info.counts = counts;
    info.hasListFile = true;
    info.hasUserFile = both;
    return info;
}

struct RestoreFixture {
    ZoneAheadOfUtc zone;
    QStringList loaded;  // names the loader was asked for
    QVector<ReceiverBackupInfo> backups = {Backup("20260302-101500-000", {1, 0, 0, 2}),
                                           Backup("20260301-230000-500", {0, 2, 1, 0}),
                                           Backup("20260228-120000-000", {5, 0, 0, 0}, false),
                                           Backup("20260227-120000-000", {9, 9, 9, 9})};
    std::unique_ptr<RestoreBackupDialog> dialog;

    RestoreFixture() {
        dialog = std::make_unique<RestoreBackupDialog>(
            backups, [this](const ReceiverBackupInfo& backup) {
                loaded << backup.name;
                ReceiverFilesLoad load;
                if (backup.name.startsWith("20260227")) {
                    load.failure = TransferFailure{backup.listFile(), "Input/output error"};
                    return load;
                }
                load.book = std::make_unique<StationBook>();
                for (ListKind kind : AllListKinds)
                    for (int i = 0; i < backup.counts[size_t(kind)]; ++i)
                        load.book->list(kind).append(
                            {backup.name + QString::number(i), "1", "x", "y"});
                return load;
            });
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    void select(int row) {
        QTreeWidgetItem* item = dialog->backupList->topLevelItem(row);
        const QRect rect = dialog->backupList->visualItemRect(item);
        QTest::mouseClick(dialog->backupList->viewport(), Qt::LeftButton, {}, rect.center());
    }
    const QAbstractItemModel* previewOf(ListKind kind) const {
        return static_cast<QTableView*>(dialog->previewTabs->widget(int(kind)))->model();
    }
};

TEST(RestoreBackupDialog, ListsTheBackupsWithTimesAndCounts) {
    RestoreFixture f;
    QTreeWidget* list = f.dialog->backupList;
    ASSERT_EQ(list->topLevelItemCount(), 4);
    const QStringList headers = {"Saved (local time)", "Saved (UTC)", "DRM", "AM", "FM",
                                 "Favourite"};
    for (int c = 0; c < headers.size(); ++c)
        EXPECT_EQ(list->headerItem()->text(c), headers[c]);
    QTreeWidgetItem* second = list->topLevelItem(1);
    EXPECT_EQ(second->text(0), QStringLiteral("2026-03-02 01:00:00"));  // past midnight locally
    EXPECT_EQ(second->text(1), QStringLiteral("2026-03-01 23:00:00 UTC"));
    EXPECT_EQ(second->text(2), QStringLiteral("0"));
    EXPECT_EQ(second->text(3), QStringLiteral("2"));
    EXPECT_EQ(second->text(4), QStringLiteral("1"));
    EXPECT_EQ(second->text(5), QStringLiteral("0"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("2026-03-02 10:15:00 UTC"));
    QStringList tabs;
    for (int i = 0; i < f.dialog->previewTabs->count(); ++i)
        tabs << f.dialog->previewTabs->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"DRM", "AM", "FM", "Favourite"}));
}

TEST(RestoreBackupDialog, PreviewsTheSelectedBackup) {
    RestoreFixture f;
    // The newest is selected and previewed at once.
    EXPECT_EQ(f.loaded, QStringList{"20260302-101500-000"});
    ASSERT_NE(f.previewOf(ListKind::Favourite), nullptr);
    EXPECT_EQ(f.previewOf(ListKind::DRM)->rowCount(), 1);
    EXPECT_EQ(f.previewOf(ListKind::Favourite)->rowCount(), 2);
    EXPECT_TRUE(f.dialog->restoreCmd->isEnabled());

    f.select(1);
    EXPECT_EQ(f.loaded.last(), QStringLiteral("20260301-230000-500"));
    EXPECT_EQ(f.previewOf(ListKind::AM)->rowCount(), 2);
    EXPECT_EQ(f.previewOf(ListKind::AM)->index(1, 0).data().toString(),
              QStringLiteral("20260301-230000-5001"));
    EXPECT_FALSE(f.dialog->problemLabel->isVisible());
}

TEST(RestoreBackupDialog, ABackupThatCannotBeLoadedCannotBeRestored) {
    RestoreFixture f;
    f.select(2);  // holds no User.ini: not even loaded
    EXPECT_EQ(f.loaded.size(), 1);
    EXPECT_FALSE(f.dialog->restoreCmd->isEnabled());
    EXPECT_TRUE(f.dialog->problemLabel->isVisible());
    EXPECT_EQ(f.dialog->problemLabel->text(), QStringLiteral("This backup holds no User.ini."));
    EXPECT_EQ(f.previewOf(ListKind::DRM), nullptr);

    f.select(3);  // the loader fails
    EXPECT_FALSE(f.dialog->restoreCmd->isEnabled());
    EXPECT_TRUE(f.dialog->problemLabel->text().contains("Input/output error"));
    QSignalSpy requested(f.dialog.get(), &RestoreBackupDialog::restoreRequested);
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
    EXPECT_EQ(requested.at(0).at(0).value<ReceiverBackupInfo>().name,
              QStringLiteral("20260301-230000-500"));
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

TEST(RestoreBackupDialog, NoBackupsNothingToRestore) {
    RestoreBackupDialog dialog({}, [](const ReceiverBackupInfo&) { return ReceiverFilesLoad{}; });
    dialog.show();
    EXPECT_EQ(dialog.backupList->topLevelItemCount(), 0);
    EXPECT_FALSE(dialog.restoreCmd->isEnabled());
}

}  // namespace
