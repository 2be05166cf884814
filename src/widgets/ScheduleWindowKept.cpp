/*
 * Offers the kept schedule copies as a button's menu, rebuilt whole on each refresh, and opens the
 * one picked.
 */
#include <QMenu>
#include <QPushButton>

#include "widgets/ScheduleWindow.h"

// The kept copies of the schedule sources, beside Open… and the last download.

void ScheduleWindow::setKeptCopies(KeptCopies copies) {
    m_keptCopies = std::move(copies);
    refreshKeptCopies();
}

void ScheduleWindow::refreshKeptCopies() {
    const QVector<KeptSchedule> kept = m_keptCopies ? m_keptCopies() : QVector<KeptSchedule>();
    m_keptButton->setVisible(!kept.isEmpty());
    // Runs before the empty check, so a hidden button keeps no stale menu and repeated refreshes
    // don't pile menus up.
    delete m_keptButton->menu();
    if (kept.isEmpty()) return;
    auto* menu = new QMenu(m_keptButton);
    const QDateTime now = m_browser.now();
    for (const KeptSchedule& copy : kept)
        menu->addAction(KeptScheduleCaption(copy.source, now), this,
                        [this, copy] { openKeptCopy(copy); });
    m_keptButton->setMenu(menu);
}

bool ScheduleWindow::openKeptCopy(const KeptSchedule& kept) {
    const QDateTime now = m_browser.now();
    if (!m_browser.openFileAs(kept.path, KeptScheduleCaption(kept.source, now))) return false;
    // Set only once the file has opened: a failed open leaves the earlier note standing.
    m_seasonNote = SeasonEndedText(kept.source, now);
    updateStatus();
    return true;
}
