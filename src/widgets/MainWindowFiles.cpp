/*
 * Moves lists between the window and files. The export and import commands ask for a path,
 * remember its folder, then hand the work to m_commands; an empty path counts as a cancel and ends
 * the command with nothing remembered or written. A file picked by commandImport and a CSV handed
 * to openFile meet in importCsvFile. Page indexes double as ListKind values, so a page is cast
 * only after IsListKind accepts it.
 */
#include "widgets/MainWindow.h"

// The lists in and out of files: Export, Import and Restore Backup, and the
// path each asks for.

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabWidget>

#include "commands/FileToOpen.h"
#include "commands/ListCommands.h"
#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "widgets/DialogFolders.h"
#include "widgets/ImportReport.h"
#include "widgets/RestoreBackupDialog.h"
#include "widgets/ScheduleWindow.h"

QString MainWindow::askPath(PathQuestion question, const QString& suggested) {
    // When m_choosePath is set it answers in place of the dialogs, and its empty answer counts as
    // a cancel too.
    if (m_choosePath) return m_choosePath(question, suggested);
    // Qt's own dialog: the same on every desktop, and driven by keys alone.
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    const QString csv = tr("CSV files (*.csv);;All files (*)");
    switch (question) {
        case PathQuestion::ExportList:
            return QFileDialog::getSaveFileName(this, tr("Export List"), suggested, csv, nullptr,
                                                options);
        case PathQuestion::ExportFolder:
            return QFileDialog::getExistingDirectory(this, tr("Export All Lists"), suggested,
                                                     options | QFileDialog::ShowDirsOnly);
        case PathQuestion::ImportFile:
            return QFileDialog::getOpenFileName(this, tr("Import"), suggested, csv, nullptr,
                                                options);
        case PathQuestion::ExportCalendar:
            // Over Browse Schedule when it asked.
            return QFileDialog::getSaveFileName(
                QApplication::activeWindow() ? QApplication::activeWindow() : this,
                tr("Export to Calendar"), suggested, tr("iCalendar files (*.ics);;All files (*)"),
                nullptr, options);
    }
    // Reached only by a value outside the cases above; callers take it as a cancel.
    return {};
}

void MainWindow::commandExportList() {
    const int page = currentPage();
    if (!m_commands || !IsListKind(page)) return;
    const auto kind = static_cast<ListKind>(page);
    // With rows hidden by a find: which rows, before where.
    const auto rows = m_commands->askExportRows(kind);
    // No value means no export: the command ends before a path is asked for.
    if (!rows) return;
    const QString path = askPath(
        PathQuestion::ExportList,
        QDir(DialogFolders::folder(DialogFolders::Kind::Export)).filePath(ListCsvFileName(kind)));
    if (path.isEmpty()) return;
    // Remembered before the export runs, so the folder is kept even if writing then fails.
    DialogFolders::rememberFile(DialogFolders::Kind::Export, path);
    if (*rows == ListCommands::ExportRows::Shown)
        m_commands->exportShownRows(kind, path);
    else
        m_commands->exportList(kind, path);
}

void MainWindow::commandExportAll() {
    if (!m_commands) return;
    const QString folder =
        askPath(PathQuestion::ExportFolder, DialogFolders::folder(DialogFolders::Kind::Export));
    if (folder.isEmpty()) return;
    // The path is itself the folder here, hence rememberFolder and not rememberFile.
    DialogFolders::rememberFolder(DialogFolders::Kind::Export, folder);
    m_commands->exportAllLists(folder);
}

void MainWindow::commandImport() {
    const int page = currentPage();
    if (!m_commands || !IsListKind(page)) return;
    const QString path =
        askPath(PathQuestion::ImportFile, DialogFolders::folder(DialogFolders::Kind::Import));
    if (path.isEmpty()) return;
    DialogFolders::rememberFile(DialogFolders::Kind::Import, path);
    importCsvFile(static_cast<ListKind>(page), path);
}

void MainWindow::importCsvFile(ListKind kind, const QString& path) {
    if (!m_commands) return;
    // openFile can choose a list other than the one on view, so its page is brought forward before
    // the import starts.
    m_tabs->setCurrentIndex(static_cast<int>(kind));
    const CsvImport import = m_commands->importCsv(kind, path);
    if (!import.ok) return;
    // show() returns at once, so the report lives on the heap with this window as its parent.
    auto* report =
        new ImportReport(QFileInfo(path).fileName(), import.addedCount(), import.refused, this);
    report->setNotes(CsvImportNotes(import));
    report->show();
}

void MainWindow::openFile(const QString& path) {
    if (!m_commands) return;
    const int page = currentPage();
    // On a page that is no list, DRM stands in as the current list.
    const FileToOpen open =
        ChooseFileToOpen(path, IsListKind(page) ? static_cast<ListKind>(page) : ListKind::DRM);
    if (open.way == FileToOpen::Way::ImportCsv) {
        importCsvFile(open.list, path);
        return;
    }
    // This creates the schedule window if needed, and on the AM page shows the last shortwave
    // schedule; the file is opened afterwards so that it is what stays on view.
    commandBrowseSchedule();
    if (m_scheduleWindow) m_scheduleWindow->openFile(path);
}

void MainWindow::commandRestoreBackup() {
    if (!m_commands) return;
    ListCommands* commands = m_commands;
    auto* dialog = new RestoreBackupDialog(
        commands->receiverBackups(),
        [commands](const ReceiverBackupInfo& backup) { return commands->loadBackup(backup); },
        this);
    // open() does not wait for an answer, so the dialog outlives this method and deletes itself
    // once closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &RestoreBackupDialog::restoreRequested, this,
            [this, dialog](const ReceiverBackupInfo& backup) {
                // The dialog closes only after a restore that succeeded; otherwise it stays open
                // for another choice.
                if (m_commands && m_commands->restoreBackup(backup)) dialog->accept();
            });
    dialog->open();
}
