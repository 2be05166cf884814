#pragma once

#include <QString>

#include "schedule/reminders/Reminder.h"

// What a reminder says: the notification's title and body, naming the
// station, the frequency and the time.
QString ReminderTitle(const DueReminder& due);
QString ReminderBody(const DueReminder& due);
// The note, once a run, that no notification can be shown, and why.
QString NoNotificationsText(const QString& reason);
// "Radio Alpha, 5875 kHz, 06:00-07:00 UTC": the broadcast a reminder is for.
QString ReminderSubject(const Broadcast& broadcast);
// The status bar's word after a change.
QString ReminderSetText(const Reminder& reminder);
QString ReminderForgottenText(const Reminder& reminder);
