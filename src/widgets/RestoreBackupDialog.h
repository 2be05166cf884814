#pragma once

#include <QDialog>
#include <QVector>
#include <functional>
#include <memory>

#include "receiver/BackupCatalog.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;

// Lists the backups of the receiver's files, newest first, with the time of the
// save in local time and UTC; the one selected is read, its records counted in
// its row and its four lists shown; Restore hands it back. The dialog reads no
// file itself: the loader it is given reads the selected backup, and only that
// one, so that a folder of thousands opens at once. An entry the listing
// refused is never handed to the loader.
class RestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    using Loader = std::function<ReceiverBackupContents(const ReceiverBackupInfo&)>;

    RestoreBackupDialog(QVector<ReceiverBackupInfo> backups, Loader loader,
                        QWidget* parent = nullptr);
    ~RestoreBackupDialog() override;

    // The lists of the selected backup, for its preview; null when none.
    const StationBook* preview() const { return m_preview.get(); }

    QTreeWidget* backupList;
    QTabWidget* previewTabs;
    QLabel* problemLabel;
    QPushButton* restoreCmd;
    QPushButton* cancelCmd;

    static QString localTimeText(const QDateTime& utc);
    static QString utcTimeText(const QDateTime& utc);

signals:
    void restoreRequested(const ReceiverBackupInfo& backup);

private:
    void showSelected();
    void restore();

    QVector<ReceiverBackupInfo> m_backups;
    Loader m_loader;
    std::unique_ptr<StationBook> m_preview;
    QTableView* m_views[ListKindCount];
};
