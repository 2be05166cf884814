#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// A place a schedule is published, as the listener named it, with what the
// last fetch from it left: the validators to ask again with, and the result.
struct ScheduleSource {
    enum class Kind { Drm, Shortwave };

    QString name;
    Kind kind = Kind::Drm;
    // http:// or https://; a shortwave address may hold "{season}".
    QString address;
    bool enabled = true;
    QDateTime lastFetched;  // UTC: the kept copy came then
    QDateTime lastChecked;  // UTC: the last time the server was asked
    QByteArray etag;
    QByteArray lastModified;
    qint64 size = -1;    // of the kept copy; -1 before the first fetch
    QString season;      // the season of the kept copy ("a26"), when the address has one
    QString lastResult;  // in words: "fetched", "unchanged", or why it failed

    friend bool operator==(const ScheduleSource&, const ScheduleSource&) = default;
};

using ScheduleSources = QVector<ScheduleSource>;

// The key a kind is written as in the sources file ("drm", "shortwave"), and back.
QString SourceKindKey(ScheduleSource::Kind kind);
bool ParseSourceKind(const QString& key, ScheduleSource::Kind& kind);

// Names are section names of the file: one line, no brackets, at most this long.
inline constexpr int MaxSourceNameLength = 80;

// Why a source cannot be kept as given, in words for a message box; empty when
// it can. others are the sources beside it (a name is taken only once).
QString SourceRefusal(const ScheduleSource& source, const ScheduleSources& others);

// The first enabled DRM source, or none.
const ScheduleSource* FirstEnabledDrmSource(const ScheduleSources& sources);
