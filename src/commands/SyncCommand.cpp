#include "commands/SyncCommand.h"

#include <QCoreApplication>

#include "commands/CommandContext.h"
#include "commands/MessagePresenter.h"
#include "files/OutsideFile.h"
#include "schedule/ScheduleFile.h"
#include "schedule/drm/ScheduleSync.h"
#include "schedule/network/LastDownload.h"
#include "schedule/network/ScheduleFetcher.h"
#include "schedule/network/SyncFromInternet.h"
#include "session/CommandTexts.h"
#include "session/ScheduleBrowserMessages.h"

RebuildLeftOut ShowScheduleRebuild(const ScheduleSync& sync, ListWindow& window,
                                   MessagePresenter& messages) {
    RebuildLeftOut leftOut;
    if (!sync.isSchedule) {
        messages.show(ProgramTitle,
                      QCoreApplication::translate("SyncCommand", "Illegal file,sync failed"));
    } else {
        messages.show(ProgramTitle, NewStationsText(static_cast<int>(sync.records.size())));
        leftOut = sync.leftOut;
    }
    window.showListTotal();
    return leftOut;
}

void SyncCommand::syncFromInternet() {
    if (!m_context.fetchers) return;
    const std::unique_ptr<ScheduleFetcher> fetcher = m_context.fetchers();
    if (!fetcher) return;
    m_context.window.showHint(
        QCoreApplication::translate("SyncCommand", "Downloading,Please wait..."));
    const ScheduleDownload download =
        DownloadScheduleFile(m_context.book.programFolder(), *fetcher, m_sourcesFile);
    switch (download.result) {
        case ScheduleDownload::Result::Done:
            break;
        case ScheduleDownload::Result::DownloadFailed:
            m_context.messages.show(ProgramTitle,
                                    QCoreApplication::translate(
                                        "SyncCommand", "Download failed,Please check the network"));
            m_context.window.showListTotal();
            // The box keeps its words; which address failed, and why, is told beside it.
            m_context.window.showNote(
                download.reason.isEmpty()
                    ? QCoreApplication::translate("SyncCommand", "Download of %1 failed")
                          .arg(download.address)
                    : QCoreApplication::translate("SyncCommand", "Download of %1 failed: %2")
                          .arg(download.address, download.reason));
            return;
        case ScheduleDownload::Result::ConfigNotRead:
            m_context.messages.show(ProgramTitle, CantReadFileText(download.notRead));
            m_context.window.showListTotal();
            return;
        case ScheduleDownload::Result::NotWritten:
            // The network did its part: the box says which file failed and why.
            m_context.messages.show(ProgramTitle, CantWriteFileText(download.notWritten));
            m_context.window.showListTotal();
            return;
    }
    m_context.window.showHint(
        QCoreApplication::translate("SyncCommand", "Synchronizing,Please wait..."));
    // Kept as it came for Browse Schedule; a cache that cannot take it costs
    // only that offer.
    if (!m_lastDownloadFolder.isEmpty()) {
        const OutsideFileRead kept = ReadOutsideFile(
            m_context.book.pathInProgramFolder(ScheduleFileName), MaxScheduleFileBytes);
        if (kept.ok) (void)KeepLastDownload(m_lastDownloadFolder, kept.bytes);
    }
    // Read once; the step puts the new rows on screen before the box tells
    // how many there are.
    const ScheduleSync sync = SyncScheduleText(TakeScheduleFile(m_context.book.programFolder()));
    const bool changed =
        sync.isSchedule && sync.records != m_context.book.list(ListKind::DRM).records();
    if (changed) {
        ListsReplacedStep::Lists after = m_context.snapshot({});
        after.records[static_cast<size_t>(ListKind::DRM)] = sync.records;
        m_context.pushStep(new ListsReplacedStep(
            QCoreApplication::translate("SyncCommand", "Sync From Internet: %1 DRM stations")
                .arg(sync.records.size()),
            m_context.book, m_context.snapshot({ListKind::DRM}), std::move(after)));
    }
    const RebuildLeftOut leftOut = ShowScheduleRebuild(sync, m_context.window, m_context.messages);
    // The box keeps its one number; what the rebuild dropped without a word
    // is told beside it, with where to find those entries.
    if (leftOut.total() == 0) return;
    const QString summary = RebuildSummaryText(leftOut);
    if (changed)
        m_context.window.showStepDone(summary);
    else
        m_context.window.showNote(summary);
}
