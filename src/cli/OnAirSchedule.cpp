#include "cli/OnAirSchedule.h"

#include "schedule/OnAir.h"
#include "schedule/drm/ScheduleEntries.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

namespace {

bool isDrmSchedule(const QString& text) { return IsScheduleText(text); }

TextTable drmOnAirTable(const QString& text, const QDateTime& at) {
    TextTable table{
        OnAirFieldNames() +
            QStringList{QStringLiteral("site"), QStringLiteral("country"), QStringLiteral("power")},
        {}};
    const UtcMoment now = UtcMomentOf(at);
    for (const ScheduleEntry& entry : ParseScheduleEntries(text).entries) {
        if (!IsOnAir(entry, now)) continue;
        table.rows.append({entry.frequency().toString(), entry.startText().toString(),
                           entry.stopText().toString(), entry.dayLetters(),
                           entry.programme().toString(), entry.language().toString(),
                           entry.target().toString(), entry.site().toString(),
                           entry.country().toString(), entry.power().toString()});
    }
    return table;
}

bool isShortwaveSchedule(const QString& text) { return IsShortwaveText(text); }

TextTable shortwaveOnAirTable(const QString& text, const QDateTime& at) {
    TextTable table{
        OnAirFieldNames() + QStringList{QStringLiteral("itu"), QStringLiteral("remarks")}, {}};
    const ShortwaveMoment moment = ShortwaveMomentOf(at);
    for (const ShortwaveEntry& entry : ParseShortwaveText(text).entries) {
        if (!ShortwaveOnAir(entry, moment)) continue;
        // The days as the file writes them, which is how the window shows them.
        table.rows.append({entry.khzText().toString(), entry.startText(), entry.stopText(),
                           entry.days().toString(), entry.station().toString(),
                           entry.language().toString(), entry.target().toString(),
                           entry.itu().toString(), entry.remarks().toString()});
    }
    return table;
}

}  // namespace

QStringList OnAirFieldNames() {
    return {QStringLiteral("frequency_khz"), QStringLiteral("start"), QStringLiteral("stop"),
            QStringLiteral("days"),          QStringLiteral("name"),  QStringLiteral("language"),
            QStringLiteral("target")};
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
