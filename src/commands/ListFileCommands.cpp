#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "files/ListCsv.h"
#include "files/OutsideFile.h"
#include "receiver/ReceiverLink.h"
#include "session/CommandTexts.h"

bool ListCommands::exportList(ListKind kind, const QString& path) {
    return exportRecords(m_book.list(kind), kind, path);
}

bool ListCommands::exportShownRows(ListKind kind, const QString& path) {
    const std::optional<QVector<int>> shown = m_window.shownRows(kind);
    if (!shown) return exportList(kind, path);
    const StationList& list = m_book.list(kind);
    StationBook rows = draft({});
    QVector<StationRecord> records;
    records.reserve(shown->size());
    for (int row : *shown)
        if (row >= 0 && row < list.count()) records.append(list.record(row));
    rows.list(kind).replaceRecords(std::move(records));
    return exportRecords(rows.list(kind), kind, path);
}

std::optional<ListCommands::ExportRows> ListCommands::askExportRows(ListKind kind) {
    const int hidden = m_window.hiddenRowCount(kind);
    if (hidden <= 0) return ExportRows::All;
    const int total = m_book.list(kind).count();
    switch (m_messages.present({ProgramTitle,
                                ExportShownRowsQuestion(total - hidden, total, ListName(kind)),
                                MessageButtons::YesNoCancel, ExportShownRowsCaption(total - hidden),
                                ExportAllRowsCaption(total)})) {
        case MessageAnswer::Yes:
            return ExportRows::Shown;
        case MessageAnswer::No:
            return ExportRows::All;
        default:
            return std::nullopt;
    }
}

bool ListCommands::exportRecords(const StationList& list, ListKind kind, const QString& path) {
    if (const std::optional<FileFailure> failure = WriteListCsv(list, path)) {
        m_messages.show(ProgramTitle, CantWriteFileText(*failure));
        return false;
    }
    // No step: nothing for Undo to take back.
    m_window.showNote(QCoreApplication::translate("ListFileCommands", "%1 exported to %2")
                          .arg(ListName(kind), path));
    return true;
}

bool ListCommands::exportAllLists(const QString& folder) {
    // As the save dialog of Export List asks for its one file. What is no
    // regular file is not replaced at all: the write names it.
    QStringList existing;
    for (ListKind kind : AllListKinds) {
        const QString name = ListCsvFileName(kind);
        if (QFileInfo(QDir(folder).filePath(name)).isFile()) existing.append(name);
    }
    if (!existing.isEmpty() &&
        m_messages.present({ProgramTitle, ReplaceExportedFilesQuestion(folder, existing),
                            MessageButtons::OkCancel, ReplaceCaption()}) != MessageAnswer::Ok)
        return false;
    if (const QVector<FileFailure> failures = WriteAllListsCsv(m_book, folder);
        !failures.isEmpty()) {
        m_messages.show(ProgramTitle, CantWriteFilesText(failures));
        return false;
    }
    m_window.showNote(
        QCoreApplication::translate("ListFileCommands", "All four lists exported to %1")
            .arg(folder));
    return true;
}

CsvImport ListCommands::importCsv(ListKind kind, const QString& path) {
    // Links are followed: the listener chose this path in the dialog or
    // dropped it, so a link there is theirs, and it is only read. Where the
    // chain ends must still be a regular file (no FIFO to wait on, no device
    // without end), read up to the cap.
    const OutsideFileRead read = ReadOutsideFile(path, MaxCsvFileBytes, OutsideLinks::Follow);
    if (!read.ok) {
        CsvImport refused;
        refused.reason = CantReadFileText({path, read.reason});
        m_messages.show(ProgramTitle, refused.reason);
        return refused;
    }
    StationList& list = m_book.list(kind);
    CsvImport import = CheckCsvImport(list, read.bytes);
    if (!import.ok) {
        m_messages.show(ProgramTitle, import.reason);
        return import;
    }
    if (!import.records.isEmpty()) {
        const QString name = QFileInfo(path).fileName();
        pushStep(new RowsAppendedStep(
            QCoreApplication::translate("ListFileCommands", "Import %1 rows from %2 into %3")
                .arg(import.addedCount())
                .arg(name, ListName(kind)),
            list, import.records));
    }
    m_window.showListTotal();
    return import;
}

QVector<ReceiverBackupInfo> ListCommands::receiverBackups() const {
    return ListReceiverBackups(m_book.programFolder());
}

ReceiverBackupContents ListCommands::loadBackup(const ReceiverBackupInfo& backup) const {
    return ReadReceiverBackup(m_book, backup, m_receiver.files());
}

bool ListCommands::restoreBackup(const ReceiverBackupInfo& backup) {
    // Read again: the backup may have changed since its preview.
    const ReceiverFilesLoad load = LoadReceiverBackup(m_book, backup, m_receiver.files());
    if (!load.book) {
        m_messages.show(
            ProgramTitle,
            CantCopyFileText(load.failure.value_or(FileFailure{
                backup.folder, QCoreApplication::translate("ListFileCommands", "Unreadable")})));
        return false;
    }
    ListsReplacedStep::Lists before =
        snapshot({ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite});
    ListsReplacedStep::Lists after;
    for (ListKind kind : AllListKinds)
        after.records[static_cast<size_t>(kind)] = load.book->list(kind).records();
    after.context = load.book->context();
    pushStep(new ListsReplacedStep(
        QCoreApplication::translate("ListFileCommands", "Restore the backup of %1")
            .arg(backup.name),
        m_book, std::move(before), std::move(after)));
    m_window.showListTotal();
    return true;
}
