#include "schedule/network/SyncFromInternet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files/AnsiCodePage.h"
#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "schedule/ScheduleFile.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/ScheduleUrl.h"

namespace {

QString inFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace

ScheduleDownload DownloadScheduleFile(const QString& programFolder, ScheduleFetcher& fetcher,
                                      const QString& sourcesPath) {
    const QString schedulePath = inFolder(programFolder, ScheduleFileName);
    const QString configPath = inFolder(programFolder, ConfigFileName);
    const ScheduleUrlRead url = ReadSyncAddress(configPath, sourcesPath, SystemAnsiCodePage());
    if (!url.refusal.isEmpty())
        return {ScheduleDownload::Result::ConfigNotRead, {}, {configPath, url.refusal}, {}, {}};

    FetchReply reply = fetcher.fetchReply({url.url, {}, {}, 0});
    if (reply.result != FetchReply::Result::Body)
        return {ScheduleDownload::Result::DownloadFailed, {}, {}, url.url, reply.reason};
    const QByteArray* body = &reply.body;
    // A link, FIFO or device in its place is not ours: never written through.
    // (A folder there fails the write, which says so.)
    if (const QString refusal = OutsideFileKindRefusal(schedulePath);
        !refusal.isEmpty() && !QFileInfo(schedulePath).isDir())
        return {ScheduleDownload::Result::NotWritten, {schedulePath, refusal}, {}, {}, {}};
    // Replaced only once the whole body is on disk, so a failed write leaves an
    // older copy as it was.
    if (std::optional<FileFailure> failure = ReplaceFileContents(schedulePath, *body))
        return {ScheduleDownload::Result::NotWritten, std::move(*failure), {}, {}, {}};
    if (!QFileInfo::exists(schedulePath)) {
        QFile::remove(schedulePath);
        return {ScheduleDownload::Result::DownloadFailed, {}, {}, url.url, {}};
    }
    return {};
}

QString TakeScheduleFile(const QString& programFolder) {
    const QString schedulePath = inFolder(programFolder, ScheduleFileName);
    // Through the door, so that what the download did not write is never read.
    const OutsideFileRead file = ReadOutsideFile(schedulePath, MaxScheduleFileBytes);
    // Only our own file goes: a link or FIFO put there since is left alone.
    if (OutsideFileKindRefusal(schedulePath).isEmpty()) QFile::remove(schedulePath);
    return DecodeAnsiText(file.bytes, SystemAnsiCodePage());
}
