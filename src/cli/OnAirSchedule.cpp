#include "cli/OnAirSchedule.h"

#include "schedule/OnAir.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

bool isDrmSchedule(const QString& text) { return IsScheduleText(text); }

QVector<OnAirRow> drmOnAir(const QString& text, UtcMoment now) {
    QVector<OnAirRow> rows;
    for (const ScheduleEntry& entry : ParseScheduleEntries(text).entries) {
        if (!IsOnAir(entry, now)) continue;
        rows.append({entry.programme().toString(), entry.frequency().toString(),
                     entry.startText().toString(), entry.stopText().toString(),
                     entry.days().toString(), entry.target().toString(),
                     entry.language().toString(), entry.site().toString(),
                     entry.country().toString(), entry.power().toString()});
    }
    return rows;
}

TextTable drmOnAirTable(const QString& text, const QDateTime& at) {
    return OnAirTable(drmOnAir(text, UtcMomentOf(at)));
}

bool isShortwaveSchedule(const QString& text) { return IsShortwaveText(text); }

// The shortwave schedule's fields by their JSON names: khz, start, stop, ...
TextTable shortwaveOnAirTable(const QString& text, const QDateTime& at) {
    TextTable table;
    for (const QLatin1StringView name : ShortwaveJsonNames()) table.header.append(QString(name));
    const ShortwaveMoment moment = ShortwaveMomentOf(at);
    for (const ShortwaveEntry& entry : ParseShortwaveText(text).entries) {
        if (!ShortwaveOnAir(entry, moment)) continue;
        QStringList row;
        for (const QLatin1StringView name : ShortwaveJsonNames()) row.append(ShortwaveJsonValue(entry, name));
        table.rows.append(row);
    }
    return table;
}

}  // namespace

QStringList OnAirFieldNames() {
    return {QStringLiteral("programme"), QStringLiteral("frequency"), QStringLiteral("start"),
            QStringLiteral("stop"),      QStringLiteral("days"),      QStringLiteral("target"),
            QStringLiteral("language"),  QStringLiteral("site"),      QStringLiteral("country"),
            QStringLiteral("power")};
}

TextTable OnAirTable(const QVector<OnAirRow>& rows) {
    TextTable table{OnAirFieldNames(), {}};
    for (const OnAirRow& row : rows)
        table.rows.append({row.programme, row.frequency, row.start, row.stop, row.days, row.target,
                           row.language, row.site, row.country, row.power});
    return table;
}

const QVector<OnAirFormat>& OnAirFormats() {
    static const QVector<OnAirFormat> formats = {
        {"DRM schedule", isDrmSchedule, drmOnAirTable},
        {"shortwave schedule", isShortwaveSchedule, shortwaveOnAirTable},
    };
    return formats;
}

const OnAirFormat* OnAirFormatOf(const QString& text) {
    for (const OnAirFormat& format : OnAirFormats())
        if (format.recognises(text)) return &format;
    return nullptr;
}
