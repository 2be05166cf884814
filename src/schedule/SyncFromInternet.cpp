#include "schedule/SyncFromInternet.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "model/StationBook.h"
#include "schedule/AnsiCodePage.h"
#include "schedule/ScheduleFetcher.h"
#include "schedule/ScheduleParser.h"
#include "schedule/ScheduleUrl.h"
#include "commands/ListWindow.h"
#include "commands/MessageBox.h"

namespace {

// Replaces the file only once the whole body is on disk, so a failed write
// leaves an older copy as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void reportDownloadFailure(ListWindow& window) {
    ShowMessage(ProgramTitle, QStringLiteral("Download failed,Please check the network"));
    window.showListTotal();
}

}  // namespace

void SyncFromInternet(StationBook& book, ListWindow& window, ScheduleFetcher& fetcher) {
    window.showHint(QStringLiteral("Downloading,Please wait..."));
    const QString schedulePath = book.pathInProgramFolder(QStringLiteral("DRMSchedule.ini"));
    const QString configPath = book.pathInProgramFolder(QStringLiteral("config.ini"));
    const int codePage = SystemAnsiCodePage();
    const QString url = ReadScheduleUrl(configPath, codePage);

    const std::optional<QByteArray> body = fetcher.fetch(url);
    if (!body || !writeWholeFile(schedulePath, *body)) {
        reportDownloadFailure(window);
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
        QFile file(schedulePath);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    QFile::remove(schedulePath);
    ApplySchedule(DecodeAnsiText(bytes, codePage), book, window);
}
