/*
 * Holds the state of a scrollable day chart and answers its clock, model, mouse and keyboard
 * events. The horizontal position is m_firstMinute, in minutes, mirrored by the horizontal scroll
 * bar; the vertical position lives in the vertical scroll bar alone, in pixels. The selection is
 * not kept here: clicks and keys change the shared selection model, whose signals then repaint the
 * chart. A single-shot timer reads the clock into m_now, which places the line of now and decides
 * which day is today. Hit tests and scroll ranges take their measures from layoutFor at the
 * viewport's present size.
 */
#include "widgets/TimelineView.h"

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "schedule/TimelineBars.h"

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
    // Qt no longer clears the viewport before a paint, so the painting has to cover the whole
    // exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TimelineView::refreshClock);
    // The timer must exist by now, because refreshClock starts it again. The day is still invalid
    // at this point, so this first reading sends no dayChanged; the day is taken from it on the
    // next line.
    refreshClock();
    m_day = m_now.toUTC().date();
    updateScrollBars();
}

TimelineView::~TimelineView() = default;

// Can be called again to chart another model: the connections to the old model and selection are
// dropped first, or their signals would go on driving this view. Both pointers may be null, which
// leaves the chart without rows or without a selection.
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

// An empty clock means the system clock. Following today is switched on again first, so
// refreshClock can move the chart to the new clock's date.
void TimelineView::setClock(UtcClock clock) {
    m_clock = clock ? std::move(clock) : SystemUtcClock();
    m_dayIsToday = true;
    refreshClock();
    setDay(m_now.toUTC().date());
}

void TimelineView::setDay(QDate day) {
    if (!day.isValid()) return;
    // Worked out before the early return, because choosing the day already shown can still change
    // whether the chart follows the clock. If tomorrow was chosen and midnight has passed, showNow
    // passes the same date and following starts again.
    m_dayIsToday = day == m_now.toUTC().date();
    if (day == m_day) return;
    m_day = day;
    viewport()->update();
    emit dayChanged(day);
}

// Keeps an anchor minute in the middle of the new span where the day's ends allow it. With the
// line of now in view at 13:30, minute 810, a zoom to six hours starts at 810 - 180 = 630, which
// is 10:30.
void TimelineView::setZoom(TimelineZoom zoom) {
    if (zoom == m_zoom) return;
    const TimelineGeometry before = geometryFor(viewport()->size());
    const std::optional<double> nowX = before.nowX(m_now, m_day);
    // The line of now when it shows, else the middle of what shows.
    const double anchor = nowX ? MinuteOfDay(m_now) : m_firstMinute + ZoomSpanMinutes(m_zoom) / 2.0;
    m_zoom = zoom;
    const int first = ClampFirstMinute(zoom, int(std::floor(anchor)) - ZoomSpanMinutes(zoom) / 2);
    // The scroll bar needs the new zoom's range before it gets the new value. At 24 hours its
    // range is 0 to 0, which would force any other minute back to 0.
    updateScrollBars();
    setFirstMinute(first);
    viewport()->update();
    emit zoomChanged(zoom);
}

void TimelineView::setFirstMinute(int minute) {
    m_firstMinute = ClampFirstMinute(m_zoom, minute);
    // The minute is already stored, so the scroll bar is only brought into line; its signal would
    // come back through scrollContentsBy.
    const QSignalBlocker block(horizontalScrollBar());
    horizontalScrollBar()->setValue(m_firstMinute);
    viewport()->update();
}

void TimelineView::showNow() {
    setDay(m_now.toUTC().date());
    setFirstMinute(FirstMinuteShowing(m_zoom, m_firstMinute, MinuteOfDay(m_now)));
}

// Whether the line of now is in view is asked with the old moment and the old day, before either
// changes. Past midnight the day moves on only while m_dayIsToday holds, and the scroll follows
// the line only if it was showing, so a reader looking elsewhere is not moved.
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
    // At 58.5 seconds past the minute this leaves 1500 ms. At 59.4 seconds it leaves 600 ms, which
    // is raised to a full second, so the reading falls just after the minute has turned.
    const int toNextMinute = 60'000 - (time.second() * 1000 + time.msec());
    m_timer->start(std::max(1000, toNextMinute));
}

TimelineGeometry TimelineView::geometryFor(QSize size) const { return layoutFor(size).geometry; }

QModelIndex TimelineView::indexOfRow(int row) const {
    return m_model ? m_model->index(row, 0) : QModelIndex();
}

// Without a valid index or a lookup function the answer is a blank broadcast marked as refused, so
// callers need no separate case for a missing row.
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
    // A selection model that belongs to a different model counts as selecting nothing here, since
    // its row numbers would mean other rows. A row counts as selected only when all of its columns
    // are.
    return m_selection && m_selection->model() == m_model && m_selection->isRowSelected(row, {});
}

// Must run after a change of the row count, the viewport's size or the zoom, because the ranges
// depend on all three.
void TimelineView::updateScrollBars() {
    const Layout layout = layoutFor(viewport()->size());
    const int rowsArea = std::max(0, layout.size.height() - layout.headerHeight);
    const int needed = layout.geometry.rowsHeight(rowCount());
    QScrollBar* vertical = verticalScrollBar();
    // In pixels below the header: rows 1000 high in an area of 300 scroll from 0 to 700, and rows
    // that fit give a range of 0.
    vertical->setRange(0, std::max(0, needed - rowsArea));
    vertical->setPageStep(std::max(1, rowsArea));
    vertical->setSingleStep(layout.geometry.rowHeight);
    QScrollBar* horizontal = horizontalScrollBar();
    const int span = ZoomSpanMinutes(m_zoom);
    const QSignalBlocker block(horizontal);
    // In minutes: a six-hour span of the day can start anywhere from 0 to 1440 - 360 = 1080, and
    // one step is a twelfth of the span, 30 minutes.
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

// The distances are not used. The new minute is read back from the scroll bar, and a vertical
// scroll needs only the repaint.
void TimelineView::scrollContentsBy(int, int) {
    m_firstMinute = ClampFirstMinute(m_zoom, horizontalScrollBar()->value());
    viewport()->update();
}

// Rows out of range are clamped, so the key handler can pass current - 1 or current + page without
// checks. The row becomes both the current one and the only one selected.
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
    // With rows 20 high, room for 200 and a scroll of 0, row 12 has its top at 240, so the scroll
    // becomes 240 + 20 - 200 = 60 and the row ends at the lower edge.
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
        // The span runs from the current row to the clicked one in either direction, and
        // QItemSelection wants its top corner first: with row 7 current, a click on row 3 selects
        // rows 3 to 7. Selecting does not move the current index, so the call after it does, with
        // NoUpdate to leave the span as it is.
        const QItemSelection span(indexOfRow(std::min(from, row)), indexOfRow(std::max(from, row)));
        m_selection->select(span, QItemSelectionModel::ClearAndSelect | rows);
        m_selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        m_selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | rows);
    }
}

void TimelineView::keyPressEvent(QKeyEvent* event) {
    // Without a current row this is -1. Down then goes to row 0, and Page Down goes to the last
    // row of the first page: row 9 when ten rows fit.
    const int current = m_selection && m_selection->currentIndex().isValid()
                            ? m_selection->currentIndex().row()
                            : -1;
    const Layout layout = layoutFor(viewport()->size());
    // At least one row, so the page keys still move when the view is lower than a single row.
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
        // On many keyboards plus is the shifted equals key, so zooming in works without Shift.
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

// The view only asks for the export; TimelinePane connects exportRequested to the same slot as its
// button. The menu can live on the stack because exec returns only after it has closed.
void TimelineView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* exportPicture = menu.addAction(tr("Export &Picture\u2026"));
    connect(exportPicture, &QAction::triggered, this, &TimelineView::exportRequested);
    menu.exec(event->globalPos());
}

// A line appears only for what the broadcast holds, so a blank one gives an empty text. A negative
// start minute leaves the times out.
QString TimelineView::toolTipOf(int row) const {
    const Broadcast b = broadcastOfRow(row);
    QStringList lines;
    if (!b.name.isEmpty()) lines << b.name;
    if (!b.frequencyText.isEmpty()) lines << tr("%1 kHz").arg(b.frequencyText);
    if (b.startMinute >= 0) lines << tr("%1\u2013%2 UTC").arg(b.startText, b.stopText);
    // The schedule's own wording of the days comes first. Without it, a mask with all seven day
    // bits set reads as every day, and any other mask adds no line.
    const QString days = !b.daysText.isEmpty() ? b.daysText
                         : b.dayMask == 0x7F   ? tr("every day")
                                               : QString();
    if (!days.isEmpty()) lines << tr("Days: %1").arg(days);
    if (!b.language.isEmpty()) lines << tr("Language: %1").arg(b.language);
    if (!b.target.isEmpty()) lines << tr("Target: %1").arg(b.target);
    return lines.join(u'\n');
}

bool TimelineView::viewportEvent(QEvent* event) {
    // Tool tips arrive here as events of the viewport, so their position is already in the chart's
    // coordinates.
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
        // The row's rectangle goes with the text, so Qt hides the tip once the pointer leaves the
        // row and the next row can show its own.
        QToolTip::showText(help->globalPos(), toolTipOf(row), viewport(), line);
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}
