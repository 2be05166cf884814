/*
 * Turns the bytes of an iCalendar file into events, outer lines and faults, and answers whether a
 * daily or weekday repeat covers a moment. Reading takes two passes: the bytes are cut into
 * physical lines and folded ones joined, then each unfolded line goes to the event it stands in or
 * to the outer lines. A broken format rule is noted as a fault and reading goes on, so events may
 * be filled even when faults is not empty. The event's methods parse the stored strings again on
 * every call.
 */
#include "schedule/calendar/CalendarReader.h"

#include <QTimeZone>

namespace {

QDateTime utcOf(const QString& text) {
    QDateTime time = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // The quoted 'Z' is matched only as a letter, so the parse yields local time. Setting the zone
    // keeps the clock reading and makes it UTC.
    time.setTimeZone(QTimeZone::utc());
    return text.endsWith(u'Z') ? time : QDateTime();
}

}  // namespace

QString CalendarUnescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Taking the escaped character here stops it from opening a second escape: two backslashes
        // and an n give a backslash and an n, not a line break. A lone backslash at the end is
        // kept.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

QDateTime CalendarEvent::start() const { return utcOf(value(QStringLiteral("DTSTART"))); }
QDateTime CalendarEvent::end() const { return utcOf(value(QStringLiteral("DTEND"))); }

QMap<QString, QString> CalendarEvent::rule() const {
    QMap<QString, QString> parts;
    for (const QString& part : value(QStringLiteral("RRULE")).split(u';')) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0) parts.insert(part.left(eq), part.mid(eq + 1));
    }
    return parts;
}

bool CalendarEvent::coversMoment(const QDateTime& moment) const {
    const QMap<QString, QString> parts = rule();
    const QDateTime until = utcOf(parts.value(QStringLiteral("UNTIL")));
    const qint64 length = start().secsTo(end());
    static const QStringList names = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    const QStringList days = parts.value(QStringLiteral("BYDAY")).split(u',', Qt::SkipEmptyParts);
    // The repeats that could cover it started on its day or the one before.
    for (int back = 0; back <= 1; ++back) {
        // The weekday is checked for the day a repeat starts. With 22:00 to 03:00 on FR, Saturday
        // 01:00 is covered by the repeat begun one day back.
        const QDate day = moment.toUTC().date().addDays(-back);
        const QDateTime begin(day, start().time(), QTimeZone::utc());
        if (begin < start() || (until.isValid() && begin > until)) continue;
        const bool daily = parts.value(QStringLiteral("FREQ")) == u"DAILY";
        // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday at index 0.
        if (!daily && !days.contains(names[day.dayOfWeek() % 7])) continue;
        if (moment >= begin && moment < begin.addSecs(length)) return true;
    }
    return false;
}

CalendarRead ReadCalendar(const QByteArray& bytes) {
    CalendarRead read;
    if (!bytes.endsWith("\r\n")) read.faults << QStringLiteral("the file does not end in CR LF");
    // Physical lines: each ended by CR LF, none longer than 75 octets.
    QStringList lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf("\r\n", at);
        if (end < 0) end = bytes.size();
        const QByteArray physical = bytes.mid(at, end - at);
        if (physical.contains('\n') || physical.contains('\r'))
            read.faults << QStringLiteral("a bare line break in: ") + QString::fromUtf8(physical);
        if (physical.size() > 75)
            read.faults << QStringLiteral("a line of %1 octets").arg(physical.size());
        const QString text = QString::fromUtf8(physical);
        // A character split by a fold decodes to replacement characters, so encoding it again
        // gives other bytes.
        if (text.toUtf8() != physical)
            read.faults << QStringLiteral("a line folded inside a character");
        if ((text.startsWith(u' ') || text.startsWith(u'\t')) && !lines.isEmpty())
            lines.last() += text.mid(1);
        else
            lines << text;
        at = end + 2;
    }
    CalendarEvent* event = nullptr;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0) {
            read.faults << QStringLiteral("no name in: ") + line;
            continue;
        }
        const QString name = line.left(colon).section(u';', 0, 0);
        const QString value = line.mid(colon + 1);
        if (line == u"BEGIN:VEVENT") {
            read.events.append(CalendarEvent{});
            // The pointer stays valid because the vector grows only here, where the pointer is set
            // anew.
            event = &read.events.last();
            continue;
        }
        if (line == u"END:VEVENT") {
            event = nullptr;
            continue;
        }
        if (!event) {
            read.outerLines << line;
            continue;
        }
        if (event->properties.contains(name)) read.faults << QStringLiteral("%1 twice").arg(name);
        const bool text = name == u"SUMMARY" || name == u"DESCRIPTION";
        event->properties.insert(name, text ? CalendarUnescaped(value) : value);
    }
    return read;
}
