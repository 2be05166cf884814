#include "cli/OnAirSchedule.h"

#include "schedule/ScheduleEntries.h"

namespace {

bool isDrmSchedule(const QString& text) { return ParseScheduleEntries(text).isSchedule; }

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
        {"DRM schedule", isDrmSchedule, drmOnAir},
    };
    return formats;
}

const OnAirFormat* OnAirFormatOf(const QString& text) {
    for (const OnAirFormat& format : OnAirFormats())
        if (format.recognises(text)) return &format;
    return nullptr;
}
