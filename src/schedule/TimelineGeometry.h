#pragma once

#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <functional>
#include <optional>

#include "schedule/TimelineBars.h"

// How much of the day the chart shows across its width.
enum class TimelineZoom : std::uint8_t { Day, SixHours, OneHour };

// The minutes the zoom shows across: 1440, 360 or 60.
int ZoomSpanMinutes(TimelineZoom zoom);
// One step closer or farther; the last step stays where it is.
TimelineZoom ZoomedIn(TimelineZoom zoom);
TimelineZoom ZoomedOut(TimelineZoom zoom);

// The first minute shown (the scroll), kept so that the zoom's span ends by 24:00.
int ClampFirstMinute(TimelineZoom zoom, int firstMinute);
// The first minute that shows minute: the same one when minute already lies in
// view, else one that puts it in the middle (as far as the day allows).
int FirstMinuteShowing(TimelineZoom zoom, int firstMinute, double minute);

// A row and the bar of it at a point; bar -1 between the bars, row -1 off the rows.
struct TimelineHit {
    int row = -1;
    int bar = -1;

    friend bool operator==(const TimelineHit&, const TimelineHit&) = default;
};

// Where the chart puts times and rows, in the pixels of the widget: the day
// runs across from chartLeft, the rows down from rowsTop, one rowHeight each.
struct TimelineGeometry {
    int chartLeft = 0;
    int chartWidth = 1440;
    int rowsTop = 0;
    int rowHeight = 20;
    TimelineZoom zoom = TimelineZoom::Day;
    // The minute at chartLeft: the horizontal scroll.
    int firstMinute = 0;
    // Pixels the rows are scrolled up by.
    int scrollY = 0;

    int chartRight() const { return chartLeft + chartWidth; }
    double pixelsPerMinute() const;
    double xOf(double minute) const;
    double minuteAt(double x) const;

    int rowTop(int row) const { return rowsTop + row * rowHeight - scrollY; }
    // The row at y, or -1 above the rows or past the last.
    int rowAt(int y, int rowCount) const;
    // The rows that reach into top..bottom (bottom excluded): [first, end).
    struct RowRange {
        int first = 0;
        int end = 0;
        friend bool operator==(const RowRange&, const RowRange&) = default;
    };
    RowRange rowsBetween(int top, int bottom, int rowCount) const;
    // The height all rows need.
    int rowsHeight(int rowCount) const { return rowCount * rowHeight; }

    // The left and right edge of a bar, cut to the chart; none when none of it
    // is in view.
    struct Span {
        double left = 0;
        double right = 0;
    };
    std::optional<Span> barSpan(const TimelineBar& bar) const;
    // Which of the bars lies under x, or -1.
    int barAt(const TimelineBars& bars, double x) const;
    // The row and bar under a point; barsOf gives a row's bars.
    TimelineHit hitAt(int x, int y, int rowCount,
                      const std::function<TimelineBars(int row)>& barsOf) const;

    // Where the line of the moment lies: on the day shown and in view, else none.
    std::optional<double> nowX(const QDateTime& now, QDate shownDay) const;
};

// The minute of the day of a moment, its seconds as a fraction (UTC).
double MinuteOfDay(const QDateTime& moment);
