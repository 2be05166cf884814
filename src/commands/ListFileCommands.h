#pragma once

#include <QString>
#include <QVector>
#include <optional>

#include "model/ListKind.h"
#include "receiver/BackupCatalog.h"
#include "rules/CsvImport.h"

class CommandContext;
class StationList;

// Lists in and out of CSV files, and the receiver's backups.
class ListFileCommands {
public:
    explicit ListFileCommands(CommandContext& context) : m_context(context) {}

    // The list on view, or all four into a folder (DRM.csv, AM.csv, ...);
    // false, after a box naming the file and the reason, when one failed.
    bool exportList(ListKind kind, const QString& path);
    // Export List while a find hides rows asks which rows to write: the ones
    // shown, all of them, or none (Cancel). Without hidden rows it asks
    // nothing and the answer is all.
    enum class ExportRows { All, Shown };
    std::optional<ExportRows> askExportRows(ListKind kind);
    // exportList of the rows the window shows (ListWindow::shownRows).
    bool exportShownRows(ListKind kind, const QString& path);
    bool exportAllLists(const QString& folder);
    // Appends the rows of a CSV file that pass the add dialog's rules to the
    // list, as one step. A file refused as a whole shows why and adds nothing.
    CsvImport importCsv(ListKind kind, const QString& path);
    // The backups of the receiver's files kept beside the working copies.
    QVector<ReceiverBackupInfo> receiverBackups() const;
    // What a backup holds, its lists read as Load From Receiver would load
    // them (for its counts and a preview).
    ReceiverBackupContents loadBackup(const ReceiverBackupInfo& backup) const;
    // Puts a backup's lists on screen as one step; nothing reaches the
    // working copies or the receiver until they are saved.
    bool restoreBackup(const ReceiverBackupInfo& backup);

private:
    bool exportRecords(const StationList& list, ListKind kind, const QString& path);

    CommandContext& m_context;
};
