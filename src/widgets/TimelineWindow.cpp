/*
 * Feeds a timeline pane from the list view's own model and selection, with a function that turns a
 * model index into a broadcast. When the list view swaps its model, the pane is handed the new
 * pair.
 */
#include "widgets/TimelineWindow.h"

#include <QVBoxLayout>

#include "model/StationList.h"
#include "schedule/DrmListBroadcast.h"
#include "widgets/ScreenFit.h"
#include "widgets/StationListView.h"
#include "widgets/TimelinePane.h"
#include "widgets/TimelineView.h"
#include "widgets/WindowPlaces.h"

TimelineWindow::TimelineWindow(MessagePresenter& messages, const StationList& drm,
                               StationListView& drmView, QWidget* parent)
    : QWidget(parent, Qt::Window), m_drm(drm), m_view(drmView) {
    setWindowTitle(tr("Timeline of the DRM List"));
    m_pane = new TimelinePane(messages, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pane);
    followList();
    connect(&m_view, &StationListView::modelSwapped, this, &TimelineWindow::followList);
    FitToScreen(this, QSize(1000, 600));
    // Comes after FitToScreen, because a place kept from an earlier run replaces that size.
    RememberWindowPlace(this, QStringLiteral("timeline"));
}

void TimelineWindow::followList() {
    m_pane->view()->setRows(
        m_view.model(), m_view.selectionModel(), [this](const QModelIndex& index) {
            // A row outside the list's records gives a refused broadcast instead of a read past
            // the end.
            const int row = m_view.listRow(index);
            Broadcast none;
            none.refused = true;
            return row >= 0 && row < m_drm.count() ? DrmListBroadcast(m_drm.record(row), row)
                                                   : none;
        });
}
