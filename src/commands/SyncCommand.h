#pragma once

#include <QString>

#include "schedule/RebuildLeftOut.h"

class ListWindow;
class StationBook;

// Checks that the text is a schedule, rebuilds the DRM list from it, shows the
// outcome in one message box and then the list total. A text that is not a
// schedule leaves the DRM list as it was. Returns what the rebuild left out
// (its stations: the number the box gave); nothing for a text that is not a
// schedule.
RebuildLeftOut ApplySchedule(const QString& text, StationBook& book, ListWindow& window);
