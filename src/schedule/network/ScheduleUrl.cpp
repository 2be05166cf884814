#include "schedule/network/ScheduleUrl.h"

#include <QFile>

#include "schedule/network/DefaultScheduleUrl.h"

#include "schedule/AnsiCodePage.h"

QString DefaultScheduleUrl() { return QStringLiteral(TUNEBOOK_DEFAULT_SCHEDULE_URL); }

QString ScheduleUrlFromConfig(const QByteArray& configBytes, int codePage) {
    qsizetype end = 0;
    while (end < configBytes.size() && configBytes[end] != '\r' && configBytes[end] != '\n') ++end;
    const QString line = DecodeAnsiText(configBytes.left(end), codePage);
    return line.startsWith(QLatin1String("http://")) ? line : DefaultScheduleUrl();
}

QString ReadScheduleUrl(const QString& configPath, int codePage) {
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly)) return DefaultScheduleUrl();
    // Only the first line matters; a stray huge file is not read whole.
    const QByteArray head = file.read(64 * 1024);
    file.close();
    return ScheduleUrlFromConfig(head, codePage);
}
