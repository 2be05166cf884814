#pragma once

#include <QString>

#include "schedule/drm/RebuildLeftOut.h"

class ListWindow;
class MessagePresenter;
struct ScheduleRebuild;

// Shows the outcome of rebuilding the DRM list from the text in one message
// box, then the list total. Returns what the rebuild left out (its stations:
// the number the box gave); nothing for a text that is not a schedule.
RebuildLeftOut ShowScheduleRebuild(const QString& text, const ScheduleRebuild& rebuild,
                                   ListWindow& window, MessagePresenter& messages);
