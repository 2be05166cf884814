/*
 * Writes broadcasts as an iCalendar text, one repeating event for each that has a time and a day
 * to start on. ComposeCalendar finds the season and the first day on air, then builds the event
 * from the helpers above it. Each line goes through CalendarContentLine into the bytes of the
 * result, and each broadcast is counted either in events or in leftOut.
 */
#include "schedule/calendar/CalendarFile.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTimeZone>

#include "schedule/calendar/BroadcastSeason.h"
#include "schedule/calendar/CalendarText.h"

namespace {

QString utcText(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

// The minute may exceed 1440 and then runs into the next day: 1500 is 01:00 of the day after. UTC
// has no clock changes, so adding seconds keeps the time of day right.
QDateTime atMinute(QDate day, int minute) {
    return QDateTime(day, QTime(0, 0), QTimeZone::utc()).addSecs(qint64(minute) * 60);
}

// BYDAY's names, Sunday first as the day mask counts.
const char* const DayNames[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

QString repeatRule(const CalendarBroadcast& item, QDate lastDay) {
    QString rule = item.repeat == CalendarRepeat::Daily ? QStringLiteral("RRULE:FREQ=DAILY")
                                                        : QStringLiteral("RRULE:FREQ=WEEKLY");
    if (item.repeat == CalendarRepeat::Weekly) {
        // Bit 0 of the mask is Sunday, so i % 7 turns the last step, 7, into 0: a mask with bits 0
        // and 1 gives MO,SU.
        QStringList days;
        // Monday first, as calendars list a week.
        for (int i = 1; i <= 7; ++i)
            if ((item.broadcast.dayMask >> (i % 7)) & 1u)
                days << QString::fromLatin1(DayNames[i % 7]);
        rule += QStringLiteral(";BYDAY=") + days.join(u',');
    }
    // The limit is 23:59:59 of the last day, so a broadcast that starts late that day is still
    // repeated on it.
    return rule + QStringLiteral(";UNTIL=") + utcText(atMinute(lastDay, 24 * 60 - 1).addSecs(59));
}

QString summaryOf(const Broadcast& b) {
    const QString name = b.name.trimmed();
    return name.isEmpty() ? b.frequencyText + QStringLiteral(" kHz") : name;
}

QString descriptionOf(const Broadcast& b) {
    QString text = b.frequencyText + QStringLiteral(" kHz");
    if (!b.target.trimmed().isEmpty()) text += QStringLiteral(", ") + b.target.trimmed();
    return text;
}

// Hashes the row's own texts and its index, so an unchanged row gets the same identifier in a
// later export. The separator after each part keeps "1", "23" apart from "12", "3".
QString uidOf(const Broadcast& b) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& part :
         {QString::number(int(b.format)), b.frequencyText, b.startText, b.stopText, b.daysText,
          b.name, b.target, QString::number(b.fileIndex)}) {
        hash.addData(part.toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex().left(24)) + QStringLiteral("@tunebook");
}

}  // namespace

CalendarFile ComposeCalendar(const QVector<CalendarBroadcast>& broadcasts, const QDateTime& now) {
    CalendarFile file;
    // Taken once, so the starting day and the stamp of all events come from the same moment.
    const QDateTime utcNow = now.toUTC();
    const QDate today = utcNow.date();
    QByteArray& out = file.bytes;
    const auto line = [&out](const QString& text) { out += CalendarContentLine(text); };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("PRODID:-//Tunebook//Tunebook//EN"));
    line(QStringLiteral("CALSCALE:GREGORIAN"));
    line(QStringLiteral("METHOD:PUBLISH"));
    QSet<QString> uids;
    const QString stamp = utcText(utcNow);
    for (const CalendarBroadcast& item : broadcasts) {
        const Broadcast& b = item.broadcast;
        const SeasonSpan season = SeasonOfDates(b.firstDate, b.lastDate, today);
        if (b.refused || b.startMinute < 0 || b.endMinute <= b.startMinute || !season.isValid()) {
            ++file.leftOut;
            continue;
        }
        // Only the day counts here: a broadcast that was on air earlier today still gets today as
        // its first day. The event's start has to be a day it really airs, as the repeat rule
        // counts from there.
        QDate first = std::max(today, season.first);
        while (first <= season.last && !b.startsOn(first)) first = first.addDays(1);
        if (first > season.last) {
            ++file.leftOut;
            continue;
        }
        QString uid = uidOf(b);
        // Two equal rows are still two events.
        for (int n = 2; uids.contains(uid); ++n)
            uid = uidOf(b).replace(QStringLiteral("@"), QStringLiteral("-%1@").arg(n));
        uids.insert(uid);
        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + uid);
        line(QStringLiteral("DTSTAMP:") + stamp);
        // Past midnight the end falls on the next day.
        line(QStringLiteral("DTSTART:") + utcText(atMinute(first, b.startMinute)));
        line(QStringLiteral("DTEND:") + utcText(atMinute(first, b.endMinute)));
        line(repeatRule(item, season.last));
        // Only free text is escaped; the semicolons and commas of the repeat rule are syntax and
        // must stay bare.
        line(QStringLiteral("SUMMARY:") + CalendarEscaped(summaryOf(b)));
        line(QStringLiteral("DESCRIPTION:") + CalendarEscaped(descriptionOf(b)));
        line(QStringLiteral("END:VEVENT"));
        ++file.events;
    }
    line(QStringLiteral("END:VCALENDAR"));
    return file;
}
