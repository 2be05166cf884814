/*
 * Draws a day of broadcasts as rows of bars, into the viewport or onto a painter and size the
 * caller gives. Each painting starts with layoutFor, which turns size, font, zoom, first minute
 * and scroll position into one set of measures; rows and header both place themselves by it, which
 * keeps ticks, hour lines and bars in line. The header comes last, since it must cover a row
 * scrolled halfway under it.
 */
#include "widgets/TimelineView.h"

// The timeline's painting: where its parts lie at a size, the rows in view
// with their bars and the line of now, and the header with the day, the
// legend and the hours.

#include <QItemSelectionModel>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "schedule/TimelineBars.h"
#include "widgets/TimelineLook.h"

namespace {

// The steps the hour labels may take, in minutes: the first whose labels fit.
constexpr int LabelSteps[] = {5, 10, 15, 30, 60, 120, 180, 360, 720};

// The line of the moment now.
const QColor NowColour(0xD0, 0x00, 0x00);

// a * part + b * (1 - part), opaque.
QColor mixed(const QColor& a, const QColor& b, double part) {
    return QColor::fromRgbF(float(a.redF() * part + b.redF() * (1 - part)),
                            float(a.greenF() * part + b.greenF() * (1 - part)),
                            float(a.blueF() * part + b.blueF() * (1 - part)));
}

// Padded, so each minute of a day gives five characters and clockLabel(0) can stand for any
// label's width. 75 gives 01:15, and 1440 gives 24:00, not 00:00.
QString clockLabel(int minute) {
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimelineView::Layout TimelineView::layoutFor(QSize size) const {
    Layout layout;
    layout.size = size;
    const QFontMetrics metrics = fontMetrics();
    layout.lineHeight = metrics.height();
    // Two lines of text and 16 pixels: 4 above the day, 2 between the lines and 10 below the
    // hours, where the ticks and the mark of now stand.
    layout.headerHeight = 2 * layout.lineHeight + 16;
    layout.frequencyWidth = metrics.horizontalAdvance(QStringLiteral("00000.0"));
    // A third of the width at most, but never less than a frequency and a little name.
    const int narrowest = layout.frequencyWidth + 40;
    // std::clamp needs an upper bound no lower than its lower one, hence the inner max. With
    // narrowest at 90 and a width of 240, a third is 80, so both bounds are 90 and so is the
    // column.
    layout.labelWidth = std::clamp(metrics.averageCharWidth() * 28, narrowest,
                                   std::max(narrowest, size.width() / 3));
    // Room on both sides of the chart for the half of an hour label that hangs over when centred
    // on the first or last minute.
    const int halfLabel = metrics.horizontalAdvance(clockLabel(0)) / 2 + 4;
    TimelineGeometry& g = layout.geometry;
    g.chartLeft = layout.labelWidth + halfLabel;
    g.chartWidth = std::max(60, size.width() - g.chartLeft - halfLabel);
    g.rowsTop = layout.headerHeight;
    g.rowHeight = layout.lineHeight + 6;
    g.zoom = m_zoom;
    g.firstMinute = m_firstMinute;
    g.scrollY = verticalScrollBar()->value();
    return layout;
}

void TimelineView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const Layout layout = layoutFor(viewport()->size());
    painter.fillRect(event->rect(), palette().base());
    paintRows(painter, layout, event->rect());
    if (event->rect().top() < layout.headerHeight) paintHeader(painter, layout);
}

void TimelineView::paintChart(QPainter& painter, QSize size) const {
    painter.save();
    // The layout is measured with the view's font, so the text must be drawn with it too, whatever
    // font the caller's painter came with.
    painter.setFont(font());
    const Layout layout = layoutFor(size);
    const QRect all(QPoint(0, 0), size);
    painter.fillRect(all, palette().base());
    paintRows(painter, layout, all);
    paintHeader(painter, layout);
    painter.restore();
}

// Paints in layers, each over the one before: row backgrounds and labels, hour lines, bars with
// the focus frame, then the line of now. The first pass keeps each row's broadcast for the bars,
// so none is fetched twice.
void TimelineView::paintRows(QPainter& painter, const Layout& layout, const QRect& exposed) const {
    const TimelineGeometry& g = layout.geometry;
    const int width = layout.size.width();
    const QRect area = exposed & QRect(0, layout.headerHeight, width, layout.size.height());
    if (area.isEmpty()) return;
    const int rows = rowCount();
    if (rows == 0) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(
            QRect(0, layout.headerHeight, width, layout.size.height() - layout.headerHeight),
            Qt::AlignCenter, tr("No entries to show"));
        return;
    }
    // QRect::bottom() is the last pixel inside, so one is added for an exclusive end: an area from
    // 50, 40 high, has its bottom at 89.
    const TimelineGeometry::RowRange range = g.rowsBetween(area.top(), area.bottom() + 1, rows);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor rowHighlight = mixed(highlight, palette().color(QPalette::Base), 0.25);
    const QFontMetrics metrics = fontMetrics();
    const QModelIndex current = m_selection ? m_selection->currentIndex() : QModelIndex();

    struct Shown {
        int row;
        bool selected;
        Broadcast broadcast;
    };
    // The selected rows in view, from one pass over the selection's ranges:
    // asking row by row walks every range for every row.
    std::vector<char> selectedInView(size_t(range.end - range.first), 0);
    // Row numbers of a selection on another model mean nothing here, so then no row counts as
    // selected. With rows 10 to 19 in view, a selected range of 18 to 25 gives from 18 and to 20
    // and marks slots 8 and 9; a range out of view runs the loop zero times.
    if (m_selection && m_selection->model() == m_model) {
        for (const QItemSelectionRange& selected : m_selection->selection()) {
            const int from = std::max(selected.top(), range.first);
            const int to = std::min(selected.bottom() + 1, range.end);
            for (int row = from; row < to; ++row) selectedInView[size_t(row - range.first)] = 1;
        }
    }
    QVector<Shown> shown;
    shown.reserve(range.end - range.first);
    for (int row = range.first; row < range.end; ++row) {
        const Broadcast broadcast = broadcastOfRow(row);
        const QRect line(0, g.rowTop(row), width, g.rowHeight);
        const bool selected = selectedInView[size_t(row - range.first)] != 0;
        if (selected)
            painter.fillRect(line, rowHighlight);
        else if (row % 2)
            painter.fillRect(line, palette().alternateBase());
        const QRect label(0, line.top(), layout.labelWidth, line.height());
        if (selected) painter.fillRect(label, highlight);
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect frequency =
            label.adjusted(4, 0, 0, 0)
                .intersected(QRect(4, line.top(), layout.frequencyWidth, line.height()));
        painter.drawText(
            frequency, Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(broadcast.frequencyText, Qt::ElideRight, frequency.width()));
        const QRect name = label.adjusted(layout.frequencyWidth + 12, 0, -4, 0);
        painter.drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(broadcast.name, Qt::ElideRight, name.width()));
        shown.append({row, selected, broadcast});
    }

    // The hour lines behind the bars.
    const int gridTop = std::max(area.top(), layout.headerHeight);
    const int gridBottom = std::min(area.bottom() + 1, g.rowTop(rows));
    const int gridStep = g.zoom == TimelineZoom::OneHour ? 10 : 60;
    // Opaque, a pixel wide, drawn as rects: blended lines down the window
    // cost the raster engine far more.
    const QColor grid =
        mixed(palette().color(QPalette::Mid), palette().color(QPalette::Base), 0.45);
    // The end of the day is included, so the closing midnight has its line too. Minutes outside
    // the chart are skipped, else lines would cross the label column.
    for (int minute = 0; minute <= TimelineDayMinutes; minute += gridStep) {
        const int x = int(std::round(g.xOf(minute)));
        if (x < g.chartLeft || x > g.chartRight()) continue;
        painter.fillRect(QRect(x, gridTop, 1, gridBottom - gridTop), grid);
    }

    for (const Shown& s : std::as_const(shown)) {
        const int top = g.rowTop(s.row);
        const TimelineKind kind = TimelineKindOf(s.broadcast);
        const bool selected = s.selected;
        for (const TimelineBar& bar : BarsOn(s.broadcast, m_day)) {
            const auto span = g.barSpan(bar);
            if (!span) continue;
            // At least a pixel wide, so a short broadcast at the full day still shows.
            const double right = std::max(span->right, span->left + 2);
            // A span from 300.0 to 300.4 is drawn from 300 to 302. With 3 pixels free above and
            // below, a bar is one text line high, since rowHeight is lineHeight + 6; the legend's
            // swatches have that height too.
            PaintTimelineBar(painter,
                             QRectF(span->left, top + 3, right - span->left, g.rowHeight - 6), kind,
                             selected, palette().color(QPalette::Text));
        }
        // Only while the view has the keyboard focus. A one pixel pen covers a pixel more than the
        // rect each way, hence the - 1.
        if (current.isValid() && current.row() == s.row && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(0, top, width - 1, g.rowHeight - 1));
        }
    }

    if (const auto x = g.nowX(m_now, m_day)) {
        // gridBottom is at most area.bottom() + 1, so this comes to the end of the exposed area:
        // the line of now runs on below the last row, where the hour lines stop.
        const int bottom = std::max(gridBottom, area.bottom() + 1);
        painter.fillRect(QRect(int(std::round(*x)) - 1, gridTop, 2, bottom - gridTop), NowColour);
    }
}

void TimelineView::paintHeader(QPainter& painter, const Layout& layout) const {
    const TimelineGeometry& g = layout.geometry;
    const int width = layout.size.width();
    const QRect header(0, 0, width, layout.headerHeight);
    painter.fillRect(header, palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, header.bottom(), width, header.bottom());
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(palette().color(QPalette::WindowText));

    // The legend at the right of the first line, the day at its left.
    const int swatchWidth = 2 * metrics.horizontalAdvance(u'M') + 6;
    const int swatchHeight = layout.lineHeight;
    int x = width - 6;
    // x moves leftwards, so the kinds are taken backwards to read in their own order. From 594, a
    // name 40 wide goes to 554, a swatch 30 wide to 520, and the next kind starts from 508.
    for (auto it = std::rbegin(TimelineLegendKinds); it != std::rend(TimelineLegendKinds); ++it) {
        const QString name = TimelineKindName(*it);
        x -= metrics.horizontalAdvance(name);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(x, 4, metrics.horizontalAdvance(name) + 1, layout.lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, name);
        x -= swatchWidth + 4;
        PaintTimelineBar(painter, QRectF(x, 4, swatchWidth, swatchHeight), *it, false, QColor());
        x -= 12;
    }
    const QString day = tr("%1 (UTC)").arg(QLocale().toString(m_day, QLocale::LongFormat));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(6, 4, std::max(0, x - 12), layout.lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(day, Qt::ElideRight, std::max(0, x - 12)));

    // Labels at the first step they fit at; ticks at a finer one.
    const double perMinute = g.pixelsPerMinute();
    const int labelWidth = metrics.horizontalAdvance(clockLabel(0)) + 12;
    int step = LabelSteps[std::size(LabelSteps) - 1];
    // At half a pixel a minute and a labelWidth of 42, 60 minutes give 30 pixels and fail, while
    // 120 give 60 and fit. If no step fits, 720 stays.
    for (int candidate : LabelSteps)
        if (candidate * perMinute >= labelWidth) {
            step = candidate;
            break;
        }
    // Ticks between the labels: each hour under labels of two hours and
    // more, else halves (thirds of a quarter hour).
    const int tick = step >= 120 ? 60 : (step == 15 ? 5 : std::max(5, step / 2));
    const int labelTop = layout.lineHeight + 6;
    const int tickBottom = layout.headerHeight - 1;
    const int firstShown = g.firstMinute;
    const int lastShown = g.firstMinute + ZoomSpanMinutes(g.zoom);
    painter.setPen(palette().color(QPalette::WindowText));
    // tick divides step in each case (5 under 5, 10 and 15; 15 under 30; 30 under 60; 60 above
    // that), so no label is stepped over. The start is rounded down to a multiple of tick: from
    // 100 with a tick of 15 it is 90, which is skipped, then 105.
    for (int minute = firstShown - firstShown % tick; minute <= lastShown; minute += tick) {
        if (minute < firstShown) continue;
        // The middle of the pixel column that paintRows fills for an hour line at the same minute,
        // so the two meet.
        const double tx = std::round(g.xOf(minute)) + 0.5;
        const bool labelled = minute % step == 0;
        painter.drawLine(QLineF(tx, tickBottom - (labelled ? 5 : 3), tx, tickBottom));
        if (!labelled) continue;
        const QString text = clockLabel(minute);
        const int w = metrics.horizontalAdvance(text);
        painter.drawText(QRect(int(tx) - w / 2 - 1, labelTop, w + 2, layout.lineHeight),
                         Qt::AlignCenter, text);
    }
    if (const auto nx = g.nowX(m_now, m_day)) {
        // A mark over the line where it meets the rows.
        QPainterPath mark;
        mark.moveTo(*nx - 5, tickBottom - 6);
        mark.lineTo(*nx + 5, tickBottom - 6);
        mark.lineTo(*nx, tickBottom);
        mark.closeSubpath();
        painter.fillPath(mark, NowColour);
    }
}
