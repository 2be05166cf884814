#pragma once

#include <QAbstractScrollArea>
#include <QDate>
#include <QPointer>
#include <functional>

#include "schedule/Broadcast.h"
#include "schedule/OnAir.h"
#include "schedule/TimelineGeometry.h"

class QAbstractItemModel;
class QItemSelectionModel;
class QTimer;

// The day at a glance: 24 hours UTC across, one row per row of a model (the
// rows a table over the same model shows, in its order), a bar for each time
// on air on the day shown, coloured and marked by kind, with a line at the
// moment now. It shares the table's selection: a click selects the row there,
// and what the table selects shows here. Only the rows in view are painted.
class TimelineView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The broadcast of a row, by the index of its first column.
    using BroadcastOf = std::function<Broadcast(const QModelIndex& index)>;

    explicit TimelineView(QWidget* parent = nullptr);
    ~TimelineView() override;

    // The rows to chart and the selection of the table that shows them. The
    // view follows the model's changes; it owns neither.
    void setRows(QAbstractItemModel* model, QItemSelectionModel* selection,
                 BroadcastOf broadcastOf);
    QAbstractItemModel* model() const { return m_model; }
    QItemSelectionModel* selectionModel() const { return m_selection; }
    int rowCount() const;

    // Where the moment comes from (the system clock unless set).
    void setClock(UtcClock clock);
    QDateTime now() const { return m_clock(); }
    // The UTC day shown: today by the clock, following it past midnight,
    // until another day is chosen.
    QDate day() const { return m_day; }
    void setDay(QDate day);
    TimelineZoom zoom() const { return m_zoom; }
    // A new zoom keeps the line of now in view when it is, else the middle.
    void setZoom(TimelineZoom zoom);
    // The minute at the chart's left edge.
    int firstMinute() const { return m_firstMinute; }
    void setFirstMinute(int minute);
    // Today, with the line of now in view (Home).
    void showNow();

    // Where the chart draws in a widget of that size, at the present scroll.
    TimelineGeometry geometryFor(QSize size) const;
    // The chart as the screen shows it, drawn into size (rows from the one at
    // the top of the view): for the picture export.
    void paintChart(QPainter& painter, QSize size) const;
    // What the pointer over a row tells: station, frequency, times, days,
    // language and target, one a line.
    QString toolTipOf(int row) const;

public slots:
    // Reads the clock: the line moves, and the day with it past midnight.
    void refreshClock();

signals:
    void dayChanged(QDate day);
    void zoomChanged(TimelineZoom zoom);
    // Export Picture… from the context menu.
    void exportRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // Where the parts of the chart lie at a size (TimelineViewPaint.cpp).
    struct Layout {
        TimelineGeometry geometry;
        QSize size;
        int lineHeight = 0;
        int headerHeight = 0;
        int labelWidth = 0;
        int frequencyWidth = 0;
    };
    Layout layoutFor(QSize size) const;
    void paintRows(QPainter& painter, const Layout& layout, const QRect& exposed) const;
    void paintHeader(QPainter& painter, const Layout& layout) const;
    QModelIndex indexOfRow(int row) const;
    Broadcast broadcastOfRow(int row) const;
    bool isSelected(int row) const;
    void updateScrollBars();
    void moveToRow(int row);
    void followModel();
    // The next read of the clock at the next minute.
    void scheduleClock();

    QPointer<QAbstractItemModel> m_model;
    QPointer<QItemSelectionModel> m_selection;
    BroadcastOf m_broadcastOf;
    QList<QMetaObject::Connection> m_connections;
    UtcClock m_clock;
    QTimer* m_timer = nullptr;
    QDateTime m_now;
    QDate m_day;
    bool m_dayIsToday = true;
    TimelineZoom m_zoom = TimelineZoom::Day;
    int m_firstMinute = 0;
};
