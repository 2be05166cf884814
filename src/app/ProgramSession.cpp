#include "app/ProgramSession.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "commands/SaveBeforeClose.h"
#include "files/LeftoverTemporaries.h"
#include "schedule/network/SyncFromInternet.h"
#include "session/ProgramPlaces.h"
#include "session/WorkingCopies.h"
#include "widgets/DownloadWithProgress.h"
#include "widgets/MainWindow.h"

namespace {

// A window that is never painted (started minimised, say) still has its start-up
// writes settled before long.
constexpr int SettleAtTheLatestMs = 2000;

}  // namespace

ProgramSession::ProgramSession(const QString& programFolder, MessagePresenter& messages,
                               QObject* parent)
    : QObject(parent), m_messages(messages), m_receiverMemory(ProgramPlaces::receiverMemoryFile()) {
    m_receiver.setMemory(&m_receiverMemory);
    // The book starts with the list-file context's defaults; the paths follow.
    m_book.setProgramFolder(programFolder);
}

ProgramSession::~ProgramSession() = default;

bool ProgramSession::start() {
    if (!m_instance.acquire(m_book.programFolder())) return false;
    // Only once the folder is ours: a running instance's temporaries are its
    // writes in progress.
    RemoveLeftoverTemporaries(m_book.programFolder(), replacedFileNames());
    m_window = std::make_unique<MainWindow>(m_book);
    m_commands = std::make_unique<ListCommands>(m_book, *m_window, m_messages, m_receiver,
                                                DownloadWithProgressFactory(m_window.get()));
    m_commands->setLastDownloadFolder(ProgramPlaces::cacheFolder());
    m_commands->setSourcesFile(ProgramPlaces::sourcesFile());
    m_window->setCommands(m_commands.get());
    m_window->setCloseCheck([this] { return saveBeforeClose(); });
    connect(m_window.get(), &MainWindow::closing, this, &ProgramSession::finish);
    m_prepared = PrepareWorkingCopies(m_book);
    m_notices += m_prepared.notices;
    LoadPreparedCopies(m_book, m_prepared);
    if (WorkingCopiesUnsettled(m_prepared)) {
        // The window need not wait for the disk: the writes are settled right
        // after its first frame is painted (a write takes milliseconds, no one
        // can act in them), or after a while if it is never painted.
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(SettleAtTheLatestMs, this, &ProgramSession::settleWorkingCopies);
    }
    m_window->showListTotal();
    if (m_instance.clearedOldLock()) m_window->showHint(clearedLockText());
    return true;
}

bool ProgramSession::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_window.get()) {
        QCoreApplication::instance()->removeEventFilter(this);
        // After this frame's paint and flush.
        QTimer::singleShot(0, this, &ProgramSession::settleWorkingCopies);
    }
    return QObject::eventFilter(watched, event);
}

void ProgramSession::settleWorkingCopies() {
    QCoreApplication::instance()->removeEventFilter(this);
    if (!WorkingCopiesUnsettled(m_prepared)) return;
    if (SettleWorkingCopies(m_book, m_prepared) && m_window) m_window->showListTotal();
    m_prepared = PreparedCopies();
}

QString ProgramSession::clearedLockText() {
    return QCoreApplication::translate(
               "ProgramSession", "An old lock file (%1) that no running Tunebook held was cleared")
        .arg(SingleInstance::lockFileName());
}

void ProgramSession::addStartupNotice(const QString& text) {
    if (!text.isEmpty()) m_notices.append(text);
}

void ProgramSession::showStartupNotices() {
    const QStringList notices = std::exchange(m_notices, {});
    for (const QString& text : notices) m_messages.show(ProgramTitle, text);
}

QVector<FileFailure> ProgramSession::saveWorkingCopies() {
    settleWorkingCopies();
    const QVector<FileFailure> failures = SaveWorkingCopies(m_book);
    if (!failures.isEmpty()) m_messages.show(ProgramTitle, SaveFailureText(failures));
    return failures;
}

QStringList ProgramSession::replacedFileNames() const { return ReplacedFileNames(m_book); }

bool ProgramSession::saveBeforeClose() {
    if (m_finished || m_savedAtClose) return true;
    if (m_closeAsking) return false;
    m_closeAsking = true;
    settleWorkingCopies();
    // A signal's shutdown during the question has written already.
    SaveBeforeClose(
        [this] { return m_finished ? QVector<FileFailure>() : SaveWorkingCopies(m_book); },
        m_messages);
    m_closeAsking = false;
    m_savedAtClose = true;
    return true;
}

void ProgramSession::finish() {
    if (m_finished || !m_window) return;
    m_finished = true;
    if (!m_savedAtClose) saveWorkingCopies();
    m_instance.release();
}

QVector<FileFailure> ProgramSession::finishForSignal() {
    if (m_finished || !m_window) return {};
    m_finished = true;
    QVector<FileFailure> failures;
    if (!m_savedAtClose) {
        settleWorkingCopies();
        failures = SaveWorkingCopies(m_book);
    }
    m_instance.release();
    return failures;
}
