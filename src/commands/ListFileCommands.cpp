/*
 * Carries station lists out to CSV files and brings them back in from CSV files and receiver
 * backups. Exports leave the book untouched and end in a note, while an import or a restore reads
 * its source in full first and then changes the book through one pushed step. A failure on the way
 * is therefore shown in a box while the lists are still as they were. Both kinds of single-list
 * export meet in exportRecords, which writes the file and reports the result.
 */
#include "commands/ListFileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "commands/CommandContext.h"
#include "commands/MessagePresenter.h"
#include "files/ListCsv.h"
#include "files/OutsideFile.h"
#include "receiver/ReceiverLink.h"
#include "session/CommandTexts.h"

bool ListFileCommands::exportList(ListKind kind, const QString& path) {
    return exportRecords(m_context.book.list(kind), kind, path);
}

// Copies the shown records into a list of a draft book, because the CSV writer takes a StationList
// and the real list must not change.
bool ListFileCommands::exportShownRows(ListKind kind, const QString& path) {
    const std::optional<QVector<int>> shown = m_context.window.shownRows(kind);
    // No value means that no find is on, so the whole list is written. A find that matches nothing
    // gives an empty vector instead, and the export then holds no records.
    if (!shown) return exportList(kind, path);
    const StationList& list = m_context.book.list(kind);
    StationBook rows = m_context.draft({});
    QVector<StationRecord> records;
    records.reserve(shown->size());
    // Row numbers outside the list are skipped: shown rows 0, 2 and 9 of a five-row list export
    // rows 0 and 2.
    for (int row : *shown)
        if (row >= 0 && row < list.count()) records.append(list.record(row));
    rows.list(kind).replaceRecords(std::move(records));
    return exportRecords(rows.list(kind), kind, path);
}

std::optional<ListFileCommands::ExportRows> ListFileCommands::askExportRows(ListKind kind) {
    const int hidden = m_context.window.hiddenRowCount(kind);
    if (hidden <= 0) return ExportRows::All;
    const int total = m_context.book.list(kind).count();
    // With 230 rows of which 218 are hidden, the question and the captions speak of 12 and 230;
    // Yes stands for the 12 and No for the 230.
    switch (m_context.messages.present(
        {ProgramTitle, ExportShownRowsQuestion(total - hidden, total, ListName(kind)),
         MessageButtons::YesNoCancel, ExportShownRowsCaption(total - hidden),
         ExportAllRowsCaption(total)})) {
        case MessageAnswer::Yes:
            return ExportRows::Shown;
        case MessageAnswer::No:
            return ExportRows::All;
        // Cancel needs an answer apart from All, or backing out would still export.
        default:
            return std::nullopt;
    }
}

// The list may belong to a draft book, so the kind comes separately to name it in the note.
bool ListFileCommands::exportRecords(const StationList& list, ListKind kind, const QString& path) {
    if (const std::optional<FileFailure> failure = WriteListCsv(list, path)) {
        m_context.messages.show(ProgramTitle, CantWriteFileText(*failure));
        return false;
    }
    // No step: nothing for Undo to take back.
    m_context.window.showNote(QCoreApplication::translate("ListFileCommands", "%1 exported to %2")
                                  .arg(ListName(kind), path));
    return true;
}

bool ListFileCommands::exportAllLists(const QString& folder) {
    // As the save dialog of Export List asks for its one file. What is no
    // regular file is not replaced at all: the write names it.
    QStringList existing;
    // Collects the names already taken, so that one question covers them together and a folder
    // without them raises no question.
    for (ListKind kind : AllListKinds) {
        const QString name = ListCsvFileName(kind);
        if (QFileInfo(QDir(folder).filePath(name)).isFile()) existing.append(name);
    }
    // Any answer but Ok returns before the first file is written.
    if (!existing.isEmpty() &&
        m_context.messages.present({ProgramTitle, ReplaceExportedFilesQuestion(folder, existing),
                                    MessageButtons::OkCancel, ReplaceCaption()}) !=
            MessageAnswer::Ok)
        return false;
    if (const QVector<FileFailure> failures = WriteAllListsCsv(m_context.book, folder);
        !failures.isEmpty()) {
        m_context.messages.show(ProgramTitle, CantWriteFilesText(failures));
        return false;
    }
    m_context.window.showNote(
        QCoreApplication::translate("ListFileCommands", "All four lists exported to %1")
            .arg(folder));
    return true;
}

CsvImport ListFileCommands::importCsv(ListKind kind, const QString& path) {
    // Links are followed: the listener chose this path in the dialog or
    // dropped it, so a link there is theirs, and it is only read. Where the
    // chain ends must still be a regular file (no FIFO to wait on, no device
    // without end), read up to the cap.
    const OutsideFileRead read = ReadOutsideFile(path, MaxCsvFileBytes, OutsideLinks::Follow);
    if (!read.ok) {
        // A failed read is given the same result type as a failed check, so the caller finds the
        // reason in one place.
        CsvImport refused;
        refused.reason = CantReadFileText({path, read.reason});
        m_context.messages.show(ProgramTitle, refused.reason);
        return refused;
    }
    StationList& list = m_context.book.list(kind);
    CsvImport import = CheckCsvImport(list, read.bytes);
    if (!import.ok) {
        m_context.messages.show(ProgramTitle, import.reason);
        return import;
    }
    // An accepted file can still yield no records. Pushing a step for it would leave an entry in
    // Undo that changes nothing.
    if (!import.records.isEmpty()) {
        const QString name = QFileInfo(path).fileName();
        // The count fills %1 first, then the name and the list fill %2 and %3 in a single pass, so
        // a file called "a%3.csv" keeps its name intact.
        const QString step =
            import.addedCount() == 1
                ? QCoreApplication::translate("ListFileCommands", "Import 1 row from %1 into %2")
                      .arg(name, ListName(kind))
                : QCoreApplication::translate("ListFileCommands", "Import %1 rows from %2 into %3")
                      .arg(import.addedCount())
                      .arg(name, ListName(kind));
        // The step notes the list's row count when it is built, so nothing may alter the list
        // between this construction and the push.
        m_context.pushStep(new RowsAppendedStep(step, list, import.records));
    }
    m_context.window.showListTotal();
    return import;
}

QVector<ReceiverBackupInfo> ListFileCommands::receiverBackups() const {
    return ListReceiverBackups(m_context.book.programFolder());
}

ReceiverBackupContents ListFileCommands::loadBackup(const ReceiverBackupInfo& backup) const {
    return ReadReceiverBackup(m_context.book, backup, m_context.receiver.files());
}

bool ListFileCommands::restoreBackup(const ReceiverBackupInfo& backup) {
    // Read again: the backup may have changed since its preview.
    const ReceiverFilesLoad load =
        LoadReceiverBackup(m_context.book, backup, m_context.receiver.files());
    // The failure is optional even without a book, so the backup's folder and a general reason
    // stand in when there is none.
    if (!load.book) {
        m_context.messages.show(
            ProgramTitle,
            CantCopyFileText(load.failure.value_or(FileFailure{
                backup.folder, QCoreApplication::translate("ListFileCommands", "Unreadable")})));
        return false;
    }
    // Must be taken before the push, which overwrites the lists. Each replaced list has to be
    // named here, since undo leaves a list without held records as it is.
    ListsReplacedStep::Lists before =
        m_context.snapshot({ListKind::DRM, ListKind::AM, ListKind::FM, ListKind::Favourite});
    ListsReplacedStep::Lists after;
    // Records are stored at the index of their kind. A list that is empty in the backup is stored
    // as an empty vector, so it empties the list on screen.
    for (ListKind kind : AllListKinds)
        after.records[static_cast<size_t>(kind)] = load.book->list(kind).records();
    after.context = load.book->context();
    m_context.pushStep(new ListsReplacedStep(
        QCoreApplication::translate("ListFileCommands", "Restore the backup of %1")
            .arg(backup.name),
        m_context.book, std::move(before), std::move(after)));
    m_context.window.showListTotal();
    return true;
}
