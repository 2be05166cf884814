#pragma once

#include <QDateTime>
#include <QString>

// Times as the program's own state files keep them: ISO 8601 in UTC with
// milliseconds; the empty text for no time.
inline QString UtcTimeText(const QDateTime& time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// The time such a text gives, in UTC; invalid for anything else.
inline QDateTime UtcTimeOfText(const QString& text) {
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}
