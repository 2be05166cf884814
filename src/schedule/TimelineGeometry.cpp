/*
 * Converts between the minutes and rows of the chart and the pixels of the widget. Horizontal
 * positions go through xOf, which starts from firstMinute and the scale the zoom gives; rows go
 * through rowsTop, rowHeight and scrollY. Drawing and hit testing share barSpan, so a point hits a
 * bar exactly where its visible part lies.
 */
#include "schedule/TimelineGeometry.h"

#include <algorithm>
#include <cmath>

int ZoomSpanMinutes(TimelineZoom zoom) {
    switch (zoom) {
        case TimelineZoom::SixHours:
            return 6 * 60;
        case TimelineZoom::OneHour:
            return 60;
        case TimelineZoom::Day:
            break;
    }
    return TimelineDayMinutes;
}

TimelineZoom ZoomedIn(TimelineZoom zoom) {
    return zoom == TimelineZoom::Day ? TimelineZoom::SixHours : TimelineZoom::OneHour;
}

TimelineZoom ZoomedOut(TimelineZoom zoom) {
    return zoom == TimelineZoom::OneHour ? TimelineZoom::SixHours : TimelineZoom::Day;
}

int ClampFirstMinute(TimelineZoom zoom, int firstMinute) {
    // The upper bound is 1080 for six hours and 1380 for one hour. For the whole day it is 0, so
    // that zoom can't be scrolled.
    return std::clamp(firstMinute, 0, TimelineDayMinutes - ZoomSpanMinutes(zoom));
}

int FirstMinuteShowing(TimelineZoom zoom, int firstMinute, double minute) {
    const int span = ZoomSpanMinutes(zoom);
    const int first = ClampFirstMinute(zoom, firstMinute);
    if (minute >= first && minute < first + span) return first;
    // With six hours shown, minute 700 gives 700 - 180 = 520; minute 1400 gives 1220, which is
    // clamped to 1080.
    return ClampFirstMinute(zoom, int(std::floor(minute)) - span / 2);
}

double TimelineGeometry::pixelsPerMinute() const {
    return double(chartWidth) / ZoomSpanMinutes(zoom);
}

double TimelineGeometry::xOf(double minute) const {
    return chartLeft + (minute - firstMinute) * pixelsPerMinute();
}

double TimelineGeometry::minuteAt(double x) const {
    return firstMinute + (x - chartLeft) / pixelsPerMinute();
}

int TimelineGeometry::rowAt(int y, int rowCount) const {
    if (rowHeight <= 0) return -1;
    const int offset = y - rowsTop + scrollY;
    // Tested before the division, which rounds toward zero: with rows of 20 pixels, -5 / 20 would
    // be 0 and hit the first row.
    if (offset < 0) return -1;
    const int row = offset / rowHeight;
    return row < rowCount ? row : -1;
}

TimelineGeometry::RowRange TimelineGeometry::rowsBetween(int top, int bottom, int rowCount) const {
    if (rowHeight <= 0 || bottom <= top) return {};
    const int from = std::max(0, top - rowsTop + scrollY);
    const int to = bottom - rowsTop + scrollY;
    if (to <= 0) return {};
    const int first = std::min(rowCount, from / rowHeight);
    // Rounded up so that a row cut by the bottom edge still counts: with rows of 20 pixels, 41
    // gives 60 / 20 = 3.
    const int end = std::min(rowCount, (to + rowHeight - 1) / rowHeight);
    return {first, std::max(first, end)};
}

std::optional<TimelineGeometry::Span> TimelineGeometry::barSpan(const TimelineBar& bar) const {
    const double left = std::max<double>(chartLeft, xOf(bar.startMinute));
    const double right = std::min<double>(chartRight(), xOf(bar.endMinute));
    if (right <= left) return std::nullopt;
    return Span{left, right};
}

int TimelineGeometry::barAt(const TimelineBars& bars, double x) const {
    for (int i = 0; i < bars.count; ++i)
        if (const auto span = barSpan(bars.bars[size_t(i)]))
            if (x >= span->left && x < span->right) return i;
    return -1;
}

TimelineHit TimelineGeometry::hitAt(int x, int y, int rowCount,
                                    const std::function<TimelineBars(int row)>& barsOf) const {
    const int row = rowAt(y, rowCount);
    if (row < 0) return {};
    const bool inChart = x >= chartLeft && x < chartRight();
    // The half aims at the middle of the pixel, as bar edges can fall between pixels. barsOf is
    // called only for a real row and an x inside the chart.
    return {row, inChart ? barAt(barsOf(row), x + 0.5) : -1};
}

std::optional<double> TimelineGeometry::nowX(const QDateTime& now, QDate shownDay) const {
    if (!now.isValid() || now.toUTC().date() != shownDay) return std::nullopt;
    const double x = xOf(MinuteOfDay(now));
    if (x < chartLeft || x >= chartRight()) return std::nullopt;
    return x;
}

double MinuteOfDay(const QDateTime& moment) {
    const QTime clock = moment.toUTC().time();
    return clock.hour() * 60 + clock.minute() + clock.second() / 60.0;
}
