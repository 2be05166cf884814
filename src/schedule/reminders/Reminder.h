#pragma once

#include <QDateTime>
#include <QString>

#include "schedule/Broadcast.h"

// Where a reminder's broadcast was chosen: its days and dates come with it.
enum class ReminderSource { DrmList, DrmSchedule, ShortwaveSchedule };

// "Remind me" for one broadcast: a note this many minutes before each time
// it starts, while the program runs.
struct Reminder {
    ReminderSource source = ReminderSource::DrmList;
    Broadcast broadcast;
    int minutesBefore = DefaultMinutesBefore;

    static constexpr int DefaultMinutesBefore = 5;
    static constexpr int MostMinutesBefore = 24 * 60 - 1;

    // The same broadcast, whatever the minutes: one reminder each.
    bool remindsOf(const Reminder& other) const;
};

// One reminder due now, and the start it is for (UTC).
struct DueReminder {
    Reminder reminder;
    QDateTime start;
};
