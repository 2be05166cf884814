#include "widgets/TimelineView.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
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

QString clockLabel(int minute) {
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

struct TimelineView::Layout {
    TimelineGeometry geometry;
    QSize size;
    int lineHeight = 0;
    int headerHeight = 0;
    int labelWidth = 0;
    int frequencyWidth = 0;
};

TimelineView::TimelineView(QWidget* parent)
    : QAbstractScrollArea(parent), m_clock(SystemUtcClock()) {
    setObjectName(QStringLiteral("timeline"));
    setAccessibleName(tr("Timeline"));
    setAccessibleDescription(
        tr("The broadcasts of the day shown, 24 hours UTC across, one row per entry. Up and Down "
           "choose a row, Left and Right scroll, + and - zoom, Home shows the time now."));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TimelineView::refreshClock);
    refreshClock();
    m_day = m_now.toUTC().date();
    updateScrollBars();
}

TimelineView::~TimelineView() = default;

void TimelineView::setRows(QAbstractItemModel* model, QItemSelectionModel* selection,
                           BroadcastOf broadcastOf) {
    for (const QMetaObject::Connection& c : std::as_const(m_connections)) disconnect(c);
    m_connections.clear();
    m_model = model;
    m_selection = selection;
    m_broadcastOf = std::move(broadcastOf);
    if (model) {
        const auto follow = [this] { followModel(); };
        m_connections << connect(model, &QAbstractItemModel::modelReset, this, follow)
                      << connect(model, &QAbstractItemModel::rowsInserted, this, follow)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, follow)
                      << connect(model, &QAbstractItemModel::layoutChanged, this, follow)
                      << connect(model, &QAbstractItemModel::dataChanged, this, follow);
    }
    if (selection) {
        const auto repaint = [this] { viewport()->update(); };
        m_connections << connect(selection, &QItemSelectionModel::selectionChanged, this, repaint)
                      << connect(selection, &QItemSelectionModel::currentChanged, this, repaint);
    }
    followModel();
}

int TimelineView::rowCount() const { return m_model ? m_model->rowCount() : 0; }

void TimelineView::setClock(UtcClock clock) {
    m_clock = clock ? std::move(clock) : SystemUtcClock();
    m_dayIsToday = true;
    refreshClock();
    setDay(m_now.toUTC().date());
}

void TimelineView::setDay(QDate day) {
    if (!day.isValid()) return;
    m_dayIsToday = day == m_now.toUTC().date();
    if (day == m_day) return;
    m_day = day;
    viewport()->update();
    emit dayChanged(day);
}

void TimelineView::setZoom(TimelineZoom zoom) {
    if (zoom == m_zoom) return;
    const TimelineGeometry before = geometryFor(viewport()->size());
    const std::optional<double> nowX = before.nowX(m_now, m_day);
    // The line of now when it shows, else the middle of what shows.
    const double anchor = nowX ? MinuteOfDay(m_now) : m_firstMinute + ZoomSpanMinutes(m_zoom) / 2.0;
    m_zoom = zoom;
    const int first = ClampFirstMinute(zoom, int(std::floor(anchor)) - ZoomSpanMinutes(zoom) / 2);
    updateScrollBars();
    setFirstMinute(first);
    viewport()->update();
    emit zoomChanged(zoom);
}

void TimelineView::setFirstMinute(int minute) {
    m_firstMinute = ClampFirstMinute(m_zoom, minute);
    const QSignalBlocker block(horizontalScrollBar());
    horizontalScrollBar()->setValue(m_firstMinute);
    viewport()->update();
}

void TimelineView::showNow() {
    setDay(m_now.toUTC().date());
    setFirstMinute(FirstMinuteShowing(m_zoom, m_firstMinute, MinuteOfDay(m_now)));
}

void TimelineView::refreshClock() {
    const TimelineGeometry before = geometryFor(viewport()->size());
    const bool nowShown = before.nowX(m_now, m_day).has_value();
    m_now = m_clock();
    const QDate today = m_now.toUTC().date();
    if (m_dayIsToday && m_day.isValid() && m_day != today) {
        m_day = today;
        emit dayChanged(today);
    }
    // A line in view stays in view as it moves on.
    if (nowShown) setFirstMinute(FirstMinuteShowing(m_zoom, m_firstMinute, MinuteOfDay(m_now)));
    viewport()->update();
    scheduleClock();
}

void TimelineView::scheduleClock() {
    const QTime time = m_now.toUTC().time();
    const int toNextMinute = 60'000 - (time.second() * 1000 + time.msec());
    m_timer->start(std::max(1000, toNextMinute));
}

TimelineView::Layout TimelineView::layoutFor(QSize size) const {
    Layout layout;
    layout.size = size;
    const QFontMetrics metrics = fontMetrics();
    layout.lineHeight = metrics.height();
    layout.headerHeight = 2 * layout.lineHeight + 16;
    layout.frequencyWidth = metrics.horizontalAdvance(QStringLiteral("00000.0"));
    // A third of the width at most, but never less than a frequency and a little name.
    const int narrowest = layout.frequencyWidth + 40;
    layout.labelWidth = std::clamp(metrics.averageCharWidth() * 28, narrowest,
                                   std::max(narrowest, size.width() / 3));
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

TimelineGeometry TimelineView::geometryFor(QSize size) const { return layoutFor(size).geometry; }

QModelIndex TimelineView::indexOfRow(int row) const {
    return m_model ? m_model->index(row, 0) : QModelIndex();
}

Broadcast TimelineView::broadcastOfRow(int row) const {
    const QModelIndex index = indexOfRow(row);
    if (!index.isValid() || !m_broadcastOf) {
        Broadcast none;
        none.refused = true;
        return none;
    }
    return m_broadcastOf(index);
}

bool TimelineView::isSelected(int row) const {
    return m_selection && m_selection->model() == m_model && m_selection->isRowSelected(row, {});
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
    painter.setFont(font());
    const Layout layout = layoutFor(size);
    const QRect all(QPoint(0, 0), size);
    painter.fillRect(all, palette().base());
    paintRows(painter, layout, all);
    paintHeader(painter, layout);
    painter.restore();
}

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
            PaintTimelineBar(painter,
                             QRectF(span->left, top + 3, right - span->left, g.rowHeight - 6), kind,
                             selected, palette().color(QPalette::Text));
        }
        if (current.isValid() && current.row() == s.row && hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(0, top, width - 1, g.rowHeight - 1));
        }
    }

    if (const auto x = g.nowX(m_now, m_day)) {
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
    for (int minute = firstShown - firstShown % tick; minute <= lastShown; minute += tick) {
        if (minute < firstShown) continue;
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

void TimelineView::updateScrollBars() {
    const Layout layout = layoutFor(viewport()->size());
    const int rowsArea = std::max(0, layout.size.height() - layout.headerHeight);
    const int needed = layout.geometry.rowsHeight(rowCount());
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, std::max(0, needed - rowsArea));
    vertical->setPageStep(std::max(1, rowsArea));
    vertical->setSingleStep(layout.geometry.rowHeight);
    QScrollBar* horizontal = horizontalScrollBar();
    const int span = ZoomSpanMinutes(m_zoom);
    const QSignalBlocker block(horizontal);
    horizontal->setRange(0, TimelineDayMinutes - span);
    horizontal->setPageStep(span);
    horizontal->setSingleStep(std::max(1, span / 12));
    m_firstMinute = ClampFirstMinute(m_zoom, m_firstMinute);
    horizontal->setValue(m_firstMinute);
}

void TimelineView::followModel() {
    updateScrollBars();
    viewport()->update();
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TimelineView::scrollContentsBy(int, int) {
    m_firstMinute = ClampFirstMinute(m_zoom, horizontalScrollBar()->value());
    viewport()->update();
}

void TimelineView::moveToRow(int row) {
    const int rows = rowCount();
    if (rows == 0 || !m_selection) return;
    row = std::clamp(row, 0, rows - 1);
    m_selection->setCurrentIndex(indexOfRow(row),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Into view: the least scroll that shows the whole row.
    const Layout layout = layoutFor(viewport()->size());
    const int rowsArea = layout.size.height() - layout.headerHeight;
    const int top = row * layout.geometry.rowHeight;
    QScrollBar* vertical = verticalScrollBar();
    if (top < vertical->value())
        vertical->setValue(top);
    else if (top + layout.geometry.rowHeight > vertical->value() + rowsArea)
        vertical->setValue(top + layout.geometry.rowHeight - rowsArea);
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (!m_selection || !m_model) return;
    const QPoint at = event->position().toPoint();
    const Layout layout = layoutFor(viewport()->size());
    const int row = layout.geometry.rowAt(at.y(), rowCount());
    if (row < 0) return;
    const QModelIndex index = indexOfRow(row);
    const auto rows = QItemSelectionModel::Rows;
    if (event->button() == Qt::RightButton) {
        // The menu's row joins the selection the way a table's does.
        if (!isSelected(row))
            m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | rows);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (event->modifiers() & Qt::ControlModifier) {
        m_selection->setCurrentIndex(index, QItemSelectionModel::Toggle | rows);
    } else if ((event->modifiers() & Qt::ShiftModifier) && m_selection->currentIndex().isValid()) {
        const int from = m_selection->currentIndex().row();
        const QItemSelection span(indexOfRow(std::min(from, row)), indexOfRow(std::max(from, row)));
        m_selection->select(span, QItemSelectionModel::ClearAndSelect | rows);
        m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | rows);
    }
}

void TimelineView::keyPressEvent(QKeyEvent* event) {
    const int current = m_selection && m_selection->currentIndex().isValid()
                            ? m_selection->currentIndex().row()
                            : -1;
    const Layout layout = layoutFor(viewport()->size());
    const int page =
        std::max(1, (layout.size.height() - layout.headerHeight) / layout.geometry.rowHeight);
    const int scrollStep = horizontalScrollBar()->singleStep();
    switch (event->key()) {
        case Qt::Key_Up:
            moveToRow(current < 0 ? 0 : current - 1);
            return;
        case Qt::Key_Down:
            moveToRow(current + 1);
            return;
        case Qt::Key_PageUp:
            moveToRow(current - page);
            return;
        case Qt::Key_PageDown:
            moveToRow(current < 0 ? page - 1 : current + page);
            return;
        case Qt::Key_End:
            moveToRow(rowCount() - 1);
            return;
        case Qt::Key_Left:
            setFirstMinute(m_firstMinute - scrollStep);
            return;
        case Qt::Key_Right:
            setFirstMinute(m_firstMinute + scrollStep);
            return;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            setZoom(ZoomedIn(m_zoom));
            return;
        case Qt::Key_Minus:
            setZoom(ZoomedOut(m_zoom));
            return;
        case Qt::Key_Home:
            if (event->modifiers() & Qt::ControlModifier)
                moveToRow(0);
            else
                showNow();
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
    }
}

void TimelineView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* exportPicture = menu.addAction(tr("Export &Picture\u2026"));
    connect(exportPicture, &QAction::triggered, this, &TimelineView::exportRequested);
    menu.exec(event->globalPos());
}

QString TimelineView::toolTipOf(int row) const {
    const Broadcast b = broadcastOfRow(row);
    QStringList lines;
    if (!b.name.isEmpty()) lines << b.name;
    if (!b.frequencyText.isEmpty()) lines << tr("%1 kHz").arg(b.frequencyText);
    if (b.startMinute >= 0) lines << tr("%1\u2013%2 UTC").arg(b.startText, b.stopText);
    const QString days = !b.daysText.isEmpty() ? b.daysText
                         : b.dayMask == 0x7F   ? tr("every day")
                                               : QString();
    if (!days.isEmpty()) lines << tr("Days: %1").arg(days);
    if (!b.language.isEmpty()) lines << tr("Language: %1").arg(b.language);
    if (!b.target.isEmpty()) lines << tr("Target: %1").arg(b.target);
    return lines.join(u'\n');
}

bool TimelineView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Layout layout = layoutFor(viewport()->size());
        const int row = layout.geometry.rowAt(help->pos().y(), rowCount());
        if (row < 0) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const QRect line(0, layout.geometry.rowTop(row), viewport()->width(),
                         layout.geometry.rowHeight);
        QToolTip::showText(help->globalPos(), toolTipOf(row), viewport(), line);
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
