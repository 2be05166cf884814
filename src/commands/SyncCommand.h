#pragma once

#include <QString>

#include "schedule/drm/RebuildLeftOut.h"

class ListWindow;
class MessagePresenter;
struct ScheduleSync;

// Shows the outcome of rebuilding the DRM list from a schedule in one message
// box, then the list total. Returns what the rebuild left out (its stations:
// the number the box gave); nothing for a text that is not a schedule.
RebuildLeftOut ShowScheduleRebuild(const ScheduleSync& sync, ListWindow& window,
                                   MessagePresenter& messages);
