#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include "schedule/calendar/CalendarFile.h"

class CommandContext;

// Export to Calendar: the broadcasts as an iCalendar file at path, from the
// day of now on. A file that cannot be written is said in the program's box;
// a written one, with what made no event, in the status bar. False when
// nothing was written.
bool ExportCalendar(CommandContext& context, const QVector<CalendarBroadcast>& broadcasts,
                    const QString& path, const QDateTime& now);
