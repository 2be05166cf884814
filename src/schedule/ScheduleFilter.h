#pragma once

#include <QString>

#include "schedule/ScheduleBand.h"

// The conditions of the schedule browser's filters; all of them must hold.
struct ScheduleFilter {
    QString text{};                          // in any shown column, letter case ignored; empty: any
    QString language{};                      // the whole Language value; empty: any
    QString target{};                        // the whole Target value; empty: any
    ScheduleBand band = ScheduleBand::None;  // None: any band
    bool onAirOnly = false;
    // Starts 1 .. this many minutes after the table's minute; 0: any.
    int startingWithin = 0;
    // On air and ends 1 .. this many minutes after the table's minute; 0: any.
    int endingWithin = 0;

    friend bool operator==(const ScheduleFilter&, const ScheduleFilter&) = default;
};
