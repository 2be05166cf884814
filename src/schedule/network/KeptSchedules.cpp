/*
 * Maps each source to one file under the cache, and stores, finds and describes the copies there.
 * KeptSchedulePath derives the path from the source's name and kind alone, so a copy is found
 * again without an index, and renaming a source or changing its kind leads to another file.
 * FindKeptSchedules looks up that path for each source it is given. The text functions take the
 * current time as an argument and compare UTC dates; SeasonEndedText leans on the season functions
 * to tell whether a copy is out of date.
 */
#include "schedule/network/KeptSchedules.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "schedule/ScheduleFile.h"
#include "schedule/network/ScheduleSeason.h"

QString KeptSchedulesFolder(const QString& cacheFolder) {
    return QDir(cacheFolder).filePath(QStringLiteral("sources"));
}

QString KeptSchedulePath(const QString& cacheFolder, const ScheduleSource& source) {
    QString stem;
    // Only ASCII letters, digits and hyphens pass, and the stem ends at 40 characters: "Radio A/B"
    // gives "Radio_A_B".
    for (const QChar c : source.name.left(40))
        stem +=
            (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QChar('_');
    // The hash covers the whole name, so "A/B" and "A B", which both become "A_B", or two long
    // names alike in their first 40 characters, still get different files.
    const QByteArray hash =
        QCryptographicHash::hash(source.name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    const QString extension = source.kind == ScheduleSource::Kind::Shortwave
                                  ? QStringLiteral(".csv")
                                  : QStringLiteral(".ini");
    return QDir(KeptSchedulesFolder(cacheFolder))
        .filePath(stem + QLatin1Char('-') + QString::fromLatin1(hash) + extension);
}

std::optional<FileFailure> KeepSchedule(const QString& path, const QByteArray& bytes) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return FileFailure{
            folder, QCoreApplication::translate("KeptSchedules", "The folder cannot be made")};
    // lstat: a link is named as a link and never followed.
    if (const QString refusal = OutsideFileKindRefusal(path); !refusal.isEmpty())
        return FileFailure{path, refusal};
    return ReplaceFileContents(path, bytes);
}

QVector<KeptSchedule> FindKeptSchedules(const QString& cacheFolder,
                                        const ScheduleSources& sources) {
    QVector<KeptSchedule> kept;
    // QDir takes an empty path as the working directory, so going on would search there.
    if (cacheFolder.isEmpty()) return kept;
    for (const ScheduleSource& source : sources) {
        const QString path = KeptSchedulePath(cacheFolder, source);
        if (!QFileInfo::exists(path) || QFileInfo(path).isSymLink() ||
            !OutsideFileRefusal(path, MaxScheduleFileBytes, OutsideLinks::Refuse).isEmpty())
            continue;
        kept.append({source, path});
    }
    return kept;
}

QString AgeText(const QDateTime& whenUtc, const QDateTime& nowUtc) {
    // Calendar days are counted, not spans of 24 hours: 23:50 seen from 00:10 the next day is
    // "yesterday". A time on a later date gives a negative count and reads as "today".
    const qint64 days = whenUtc.toUTC().date().daysTo(nowUtc.toUTC().date());
    if (days <= 0) return QCoreApplication::translate("KeptSchedules", "today");
    if (days == 1) return QCoreApplication::translate("KeptSchedules", "yesterday");
    // Two days and more: no singular is needed.
    return QCoreApplication::translate("KeptSchedules", "%1 days ago").arg(days);
}

QString TimeAndAgeText(const QDateTime& whenUtc, const QDateTime& nowUtc) {
    if (!whenUtc.isValid()) return {};
    return QCoreApplication::translate("KeptSchedules", "%1 UTC, %2")
        .arg(whenUtc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
             AgeText(whenUtc, nowUtc));
}

QString KeptScheduleCaption(const ScheduleSource& source, const QDateTime& nowUtc) {
    const QString name =
        source.season.isEmpty() ? source.name : source.name + QLatin1Char(' ') + source.season;
    if (!source.lastFetched.isValid()) return name;
    const QString time = source.lastFetched.toUTC().toString(QStringLiteral("HH:mm"));
    const qint64 days = source.lastFetched.toUTC().date().daysTo(nowUtc.toUTC().date());
    // The two-argument arg() fills both places at once, so a "%2" within a source's name stays as
    // it is.
    if (days <= 0)
        return QCoreApplication::translate("KeptSchedules", "%1, fetched today %2 UTC")
            .arg(name, time);
    if (days == 1)
        return QCoreApplication::translate("KeptSchedules", "%1, fetched yesterday %2 UTC")
            .arg(name, time);
    return QCoreApplication::translate("KeptSchedules", "%1, fetched %2 (%3 UTC)")
        .arg(name, AgeText(source.lastFetched, nowUtc),
             source.lastFetched.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QString SeasonEndedText(const ScheduleSource& source, const QDateTime& nowUtc) {
    if (!source.address.contains(SeasonPlaceholder)) return {};
    const ScheduleSeason kept = ParseSeason(source.season);
    const ScheduleSeason now = SeasonOf(nowUtc.toUTC().date());
    // A missing or malformed season parses to a null letter, and nothing can be said of it.
    if (kept.letter.isNull() || kept == now) return {};
    return QCoreApplication::translate("KeptSchedules", "Season %1 ended on %2; Fetch Now gets %3")
        .arg(kept.name(), QLocale().toString(kept.endDay(), QStringLiteral("d MMMM")), now.name());
}
