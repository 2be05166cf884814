#pragma once

#include <QWidget>

class MessagePresenter;
class StationList;
class StationListView;
class TimelinePane;

// View > Timeline: the DRM list's records as a timeline in a window of its
// own, every record every day. It charts the rows the list shows (a find's
// too) and shares the list's selection.
class TimelineWindow : public QWidget {
    Q_OBJECT
public:
    TimelineWindow(MessagePresenter& messages, const StationList& drm, StationListView& drmView,
                   QWidget* parent = nullptr);

    TimelinePane* pane() const { return m_pane; }

private:
    // The list's model and selection model, again after a find swapped them.
    void followList();

    const StationList& m_drm;
    StationListView& m_view;
    TimelinePane* m_pane = nullptr;
};
