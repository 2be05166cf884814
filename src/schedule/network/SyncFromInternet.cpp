#include "schedule/network/SyncFromInternet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/AtomicFile.h"
#include "schedule/AnsiCodePage.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/ScheduleUrl.h"

namespace {

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

ScheduleDownload DownloadScheduleFile(const QString& programFolder, ScheduleFetcher& fetcher) {
    const QString schedulePath = inFolder(programFolder, ScheduleFileName);
    const QString configPath = inFolder(programFolder, QStringLiteral("config.ini"));
    const QString url = ReadScheduleUrl(configPath, SystemAnsiCodePage());

    const std::optional<QByteArray> body = fetcher.fetch(url);
    if (!body) return {ScheduleDownload::Result::DownloadFailed, {}};
    // Replaced only once the whole body is on disk, so a failed write leaves an
    // older copy as it was.
    if (std::optional<FileFailure> failure = ReplaceFileContents(schedulePath, *body))
        return {ScheduleDownload::Result::NotWritten, std::move(*failure)};
    if (!QFileInfo::exists(schedulePath)) {
        QFile::remove(schedulePath);
        return {ScheduleDownload::Result::DownloadFailed, {}};
    }
    return {};
}

QString TakeScheduleFile(const QString& programFolder) {
    const QString schedulePath = inFolder(programFolder, ScheduleFileName);
    QByteArray bytes;
    {
        QFile file(schedulePath);
        if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    }
    QFile::remove(schedulePath);
    return DecodeAnsiText(bytes, SystemAnsiCodePage());
}
