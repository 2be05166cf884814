#include "widgets/MainWindow.h"

// Browse Schedule: the schedule window beside the lists. It reads the schedule
// as Sync From Internet downloads it; its browser makes the choices the
// commands' steps.

#include <QAction>

#include "commands/ListCommands.h"
#include "files/AnsiCodePage.h"
#include "model/StationBook.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "schedule/network/ScheduleUrl.h"
#include "session/ProgramPlaces.h"
#include "widgets/CommandActions.h"
#include "widgets/DownloadWithProgress.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/StationListView.h"
#include "widgets/TimelinePane.h"
#include "widgets/TimelineView.h"
#include "widgets/TimelineWindow.h"

void MainWindow::setScheduleClock(UtcClock clock) {
    m_scheduleClock = std::move(clock);
    if (m_scheduleWindow) m_scheduleWindow->setClock(m_scheduleClock);
    if (m_timelineWindow) m_timelineWindow->pane()->view()->setClock(m_scheduleClock);
}

void MainWindow::commandBrowseSchedule() {
    if (!m_commands) return;
    if (!m_scheduleWindow) {
        // Closing only hides it: opened again, it still shows its schedule.
        auto* browser = new ScheduleWindow(*m_commands, this);
        browser->setObjectName(QStringLiteral("scheduleWindow"));
        browser->setClock(m_scheduleClock);
        browser->setDrmList(&m_book.list(ListKind::DRM));
        browser->setLastDownloadFolder(m_commands->lastDownloadFolder());
        browser->setDownloadSource([this, browser]() -> std::optional<QByteArray> {
            // The address, limits and progress window of Sync From Internet,
            // the progress above the window that asked.
            DownloadWithProgress download(browser);
            return download.fetch(
                ReadSyncAddress(ProgramPlaces(m_book.programFolder()).configFile(),
                                m_commands->sourcesFile(), SystemAnsiCodePage())
                    .url);
        });
        browser->setKeptCopies([this] {
            return FindKeptSchedules(m_commands->lastDownloadFolder(),
                                     PeekSourcesFile(m_commands->sourcesFile()));
        });
        // A choice is a step like any other: Ctrl+Z takes it back from here too.
        browser->addAction(commandAction(Command::Undo));
        browser->addAction(commandAction(Command::Redo));
        connect(browser, &ScheduleWindow::remindRequested, this, &MainWindow::askReminder);
        connect(browser, &ScheduleWindow::calendarRequested, this,
                &MainWindow::exportScheduleCalendar);
        m_scheduleWindow = browser;
    }
    // From the AM page the shortwave schedule is the one that fills its list.
    if (currentPage() == static_cast<int>(ListKind::AM))
        m_scheduleWindow->browser().showLastShortwaveSchedule();
    m_scheduleWindow->show();
    m_scheduleWindow->raise();
    m_scheduleWindow->activateWindow();
}

void MainWindow::commandTimeline() {
    if (!m_commands) return;
    if (!m_timelineWindow) {
        // Closing only hides it, as Browse Schedule's window.
        StationListView* drm = m_views[static_cast<size_t>(ListKind::DRM)];
        m_timelineWindow =
            new TimelineWindow(m_commands->messages(), m_book.list(ListKind::DRM), *drm, this);
        m_timelineWindow->setObjectName(QStringLiteral("timelineWindow"));
        m_timelineWindow->pane()->view()->setClock(m_scheduleClock);
        m_timelineWindow->addAction(commandAction(Command::Undo));
        m_timelineWindow->addAction(commandAction(Command::Redo));
    }
    m_timelineWindow->show();
    m_timelineWindow->raise();
    m_timelineWindow->activateWindow();
}
