#include "schedule/SyncFromInternet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "schedule/AnsiCodePage.h"
#include "schedule/ScheduleFetcher.h"
#include "schedule/ScheduleUrl.h"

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

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

bool DownloadScheduleFile(const QString& programFolder, ScheduleFetcher& fetcher) {
    const QString schedulePath = inFolder(programFolder, ScheduleFileName);
    const QString configPath = inFolder(programFolder, QStringLiteral("config.ini"));
    const QString url = ReadScheduleUrl(configPath, SystemAnsiCodePage());

    const std::optional<QByteArray> body = fetcher.fetch(url);
    if (!body || !writeWholeFile(schedulePath, *body)) return false;
    if (!QFileInfo::exists(schedulePath)) {
        QFile::remove(schedulePath);
        return false;
    }
    return true;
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
