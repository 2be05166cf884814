/*
 * Fetches the schedule over the network, passes it through a file in the program folder and hands
 * its decoded text to ApplySchedule. A failed fetch, a failed write or a file that is missing
 * afterwards each end the run early, with a message box and a call to showListTotal, and the book
 * is not touched.
 */
#include "schedule/SyncFromInternet.h"

#include <QFile>
#include <QFileInfo>

#include "files/AtomicFile.h"
#include "model/StationBook.h"
#include "schedule/AnsiCodePage.h"
#include "schedule/ScheduleFetcher.h"
#include "schedule/ScheduleParser.h"
#include "schedule/ScheduleUrl.h"
#include "commands/ListWindow.h"
#include "commands/MessageBox.h"

namespace {

void reportDownloadFailure(ListWindow& window) {
    ShowMessage(ProgramTitle, QStringLiteral("Download failed,Please check the network"));
    window.showListTotal();
}

}  // namespace

void SyncFromInternet(StationBook& book, ListWindow& window, ScheduleFetcher& fetcher) {
    window.showHint(QStringLiteral("Downloading,Please wait..."));
    const QString schedulePath = book.pathInProgramFolder(QStringLiteral("DRMSchedule.ini"));
    const QString configPath = book.pathInProgramFolder(QStringLiteral("config.ini"));
    // Taken once, so the address in config.ini and the schedule's own text are decoded with the
    // same code page.
    const int codePage = SystemAnsiCodePage();
    const QString url = ReadScheduleUrl(configPath, codePage);

    const std::optional<QByteArray> body = fetcher.fetch(url);
    if (!body) {
        reportDownloadFailure(window);
        return;
    }
    // Replaced only once the whole body is on disk, so a failed write leaves an
    // older copy as it was; the box says which file and why, not the network.
    if (const FileWriteOutcome written = ReplaceFileContents(schedulePath, *body); !written.ok) {
        ShowMessage(ProgramTitle, QStringLiteral("Can't write file: ") + schedulePath +
                                      QLatin1Char('!') + written.reason);
        window.showListTotal();
        return;
    }
    if (!QFileInfo::exists(schedulePath)) {
        reportDownloadFailure(window);
        QFile::remove(schedulePath);
        return;
    }

    window.showHint(QStringLiteral("Synchronizing,Please wait..."));
    QByteArray bytes;
    {
        // The block closes the file before it is removed, since Windows does not delete a file
        // that is held open. If it can't be opened, bytes stays empty and an empty text is
        // applied.
        QFile file(schedulePath);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    QFile::remove(schedulePath);
    ApplySchedule(DecodeAnsiText(bytes, codePage), book, window);
}
