#pragma once

#include <QString>

class ListWindow;
class StationBook;

// Checks that the text is a schedule, rebuilds the DRM list from it, shows the
// outcome in one message box and then the list total. A text that is not a
// schedule leaves the DRM list as it was.
void ApplySchedule(const QString& text, StationBook& book, ListWindow& window);
