/*
 * Opens the sources window, building it on the first call and bringing the same one forward on
 * later calls. Its places, clock, fetchers and connection are set up only in that first call.
 */
#include "widgets/MainWindow.h"

// Schedule > Sources…: the one sources window beside the lists. Its fetches
// show their progress above it; what they keep, Browse Schedule offers.

#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "session/ProgramPlaces.h"
#include "widgets/DownloadWithProgress.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/SourcesWindow.h"

void MainWindow::showSources() {
    if (!m_commands) return;
    if (!m_sourcesWindow) {
        const SourcesWindow::Places places{m_commands->sourcesFile(),
                                           ProgramPlaces(m_book.programFolder()).configFile(),
                                           m_commands->lastDownloadFolder()};
        auto* window = new SourcesWindow(places, m_commands->messages(), this);
        window->setObjectName(QStringLiteral("sourcesWindow"));
        if (m_scheduleClock) window->setClock(m_scheduleClock);
        // Each call makes a new fetcher that the caller owns, with the sources window as the one
        // its progress belongs to.
        window->setFetchers([window]() -> std::unique_ptr<ScheduleFetcher> {
            return std::make_unique<DownloadWithProgress>(window);
        });
        connect(window, &SourcesWindow::keptCopiesChanged, this, [this] {
            // The schedule window exists only once it has been browsed to; until then there is
            // nothing to refresh.
            if (m_scheduleWindow) m_scheduleWindow->refreshKeptCopies();
        });
        m_sourcesWindow = window;
    }
    // show() alone does not bring forward a window that is already open behind others, hence the
    // two calls after it.
    m_sourcesWindow->show();
    m_sourcesWindow->raise();
    m_sourcesWindow->activateWindow();
}
