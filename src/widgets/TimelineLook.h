#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "schedule/Broadcast.h"

class QPainter;

// What a bar of the timeline shows by its colour, and again by its stripes and
// letter for eyes that tell the colours apart poorly.
enum class TimelineKind : std::uint8_t { LW, MW, SW, DRM, Other };
inline constexpr TimelineKind TimelineLegendKinds[] = {TimelineKind::LW, TimelineKind::MW,
                                                       TimelineKind::SW, TimelineKind::DRM};

// A DRM broadcast (of the DRM schedule or the DRM list) is DRM whatever its
// band; one of a shortwave schedule is its band.
TimelineKind TimelineKindOf(const Broadcast& broadcast);
// "LW", "MW", "SW", "DRM"; the empty text for Other.
QString TimelineKindName(TimelineKind kind);
QColor TimelineKindColour(TimelineKind kind);

// A bar: its colour, the kind's stripes, a frame (a heavier one in mark when
// selected) and the kind's letter where the bar is wide enough.
void PaintTimelineBar(QPainter& painter, const QRectF& rect, TimelineKind kind, bool selected,
                      const QColor& mark);
