#include "schedule/network/ScheduleUrl.h"

#include <QFileInfo>

#include "files/AnsiCodePage.h"
#include "files/OutsideFile.h"
#include "schedule/network/DefaultScheduleUrl.h"
#include "schedule/network/ScheduleSourcesFile.h"

namespace {

// Only the first line matters; a stray huge file is not read whole.
constexpr qint64 ConfigHeadBytes = 64 * 1024;

}  // namespace

QString DefaultScheduleUrl() { return QStringLiteral(TUNEBOOK_DEFAULT_SCHEDULE_URL); }

QString ScheduleUrlFromConfig(const QByteArray& configBytes, int codePage) {
    qsizetype end = 0;
    while (end < configBytes.size() && configBytes[end] != '\r' && configBytes[end] != '\n') ++end;
    const QString line = DecodeAnsiText(configBytes.left(end), codePage);
    return line.startsWith(QLatin1String("http://")) ? line : DefaultScheduleUrl();
}

ScheduleUrlRead ReadScheduleUrlChecked(const QString& configPath, int codePage) {
    const OutsideFileRead head =
        ReadOutsideFileHead(configPath, ConfigHeadBytes, OutsideLinks::Follow);
    if (head.ok) {
        const QString url = ScheduleUrlFromConfig(head.bytes, codePage);
        const bool fromConfig = head.bytes.startsWith("http://");
        return {url, {}, fromConfig};
    }
    // Missing, a folder, or not ours to read: the default, as ever. A FIFO
    // or a device is named, since someone put it there in the file's place.
    const QFileInfo info(configPath);
    const bool oddKind = info.exists() && !info.isFile() && !info.isDir();
    return {DefaultScheduleUrl(), oddKind ? head.reason : QString(), false};
}

ScheduleUrlRead ReadSyncAddress(const QString& configPath, const QString& sourcesPath,
                                int codePage) {
    ScheduleUrlRead read = ReadScheduleUrlChecked(configPath, codePage);
    if (read.fromConfig || !read.refusal.isEmpty() || sourcesPath.isEmpty()) return read;
    const ScheduleSources sources = PeekSourcesFile(sourcesPath);
    if (const ScheduleSource* source = FirstEnabledDrmSource(sources)) read.url = source->address;
    return read;
}
