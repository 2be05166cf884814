#pragma once

#include <QByteArray>
#include <QString>

// The text rules of an iCalendar file (RFC 5545, 3.1 and 3.3.11).

// A TEXT value with backslash, semicolon, comma and line breaks escaped
// (a CR LF, a lone CR or a lone LF each as "\n").
QString CalendarEscaped(const QString& text);

// One content line as it goes into the file: UTF-8, folded so that no line is
// longer than 75 octets (a continuation starts with a space, which counts),
// never inside a character, each line ended by CR LF.
QByteArray CalendarContentLine(const QString& line);
