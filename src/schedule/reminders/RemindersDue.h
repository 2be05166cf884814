#pragma once

#include <QDateTime>
#include <QVector>

#include "schedule/reminders/Reminder.h"

// The reminders whose moment (a start of their broadcast, less their minutes)
// lies after `after` and not after `upTo`, soonest first, each with the start
// it is for. A start already a minute past by upTo (the machine slept through
// it) is no longer worth a note.
QVector<DueReminder> RemindersDue(const QVector<Reminder>& reminders, const QDateTime& after,
                                  const QDateTime& upTo);
