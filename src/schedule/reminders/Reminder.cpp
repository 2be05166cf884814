/*
 * Tells whether two reminders are for the same broadcast by comparing where it was chosen and the
 * fields that identify it; minutesBefore stays out of the comparison.
 */
#include "schedule/reminders/Reminder.h"

bool Reminder::remindsOf(const Reminder& other) const {
    const Broadcast& a = broadcast;
    const Broadcast& b = other.broadcast;
    return source == other.source && a.frequencyText == b.frequencyText &&
           a.startMinute == b.startMinute && a.endMinute == b.endMinute && a.dayMask == b.dayMask &&
           a.firstDate == b.firstDate && a.lastDate == b.lastDate && a.name == b.name &&
           a.target == b.target;
}
