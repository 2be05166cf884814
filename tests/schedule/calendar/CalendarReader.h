#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// A small reader of iCalendar files for the tests: the folding and escaping
// undone, each event's properties by name, and what its repeat rule means.
struct CalendarEvent {
    QMap<QString, QString> properties;  // raw values, TEXT unescaped for SUMMARY and DESCRIPTION
    QString value(const QString& name) const { return properties.value(name); }
    QDateTime start() const;
    QDateTime end() const;
    // The rule's parts: FREQ, BYDAY, UNTIL.
    QMap<QString, QString> rule() const;
    // Whether one of its repeats covers that moment.
    bool coversMoment(const QDateTime& moment) const;
};

struct CalendarRead {
    QStringList faults;      // every rule of the file format the bytes break
    QStringList outerLines;  // the unfolded lines outside the events
    QVector<CalendarEvent> events;
};
CalendarRead ReadCalendar(const QByteArray& bytes);
QString CalendarUnescaped(const QString& text);
