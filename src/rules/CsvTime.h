#pragma once

#include <QString>
#include <QStringView>

#include "model/ShownText.h"

// A DRM time read from an imported file, in the forms spreadsheets and
// schedules write: "06:00-07:00", "6:00-7:00" (a part of one digit, as the add
// dialog's boxes give it) and "0600-0700". The start runs to 23:59; the stop,
// as the schedule sync takes it, to hour 24 (22:00-24:00 is the evening half
// of a broadcast over midnight). Checked in the add dialog's order: the start
// given, the stop given, then the start before the stop.
struct CsvTime {
    QString text;     // "HH:MM-HH:MM", as the list holds it; empty when refused
    QString refusal;  // the message with its field label, as "Start Time(UTC): ..."
};
CsvTime ReadCsvTime(QStringView field);

// After "Start Time(UTC): " or "Stop Time(UTC): ".
inline const QString CsvTimeFormMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Please input HH:MM, 00:00 to 23:59"));
inline const QString CsvStopTimeFormMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "Please input HH:MM, 00:00 to 24:59"));
// After "Start Time(UTC): ": the time as given, then its two halves.
inline const QString CsvOverMidnightMessage = QStringLiteral(
    QT_TRANSLATE_NOOP("Tunebook",
                      "%1 runs over midnight; enter it as two rows (%2-24:00 and 00:00-%3), "
                      "as Browse Schedule's split does"));
// The same for one that stops at midnight: its only half.
inline const QString CsvToMidnightMessage =
    QStringLiteral(QT_TRANSLATE_NOOP("Tunebook", "%1 runs over midnight; enter it as %2-24:00"));
