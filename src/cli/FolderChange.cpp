#include "cli/FolderChange.h"

#include <QCoreApplication>

#include "cli/CliRun.h"
#include "files/LeftoverTemporaries.h"
#include "session/CommandTexts.h"
#include "session/WorkingCopies.h"

bool FolderChange::open(const CliRun& run) {
    if (!m_lock.acquire(m_book.programFolder())) {
        m_openFailure = CliStatus::FolderInUse;
        run.say(inUseText(m_book.programFolder()));
        return false;
    }
    // The folder is ours now, as at the window's start: what a killed run left
    // half-written goes.
    RemoveLeftoverTemporaries(m_book.programFolder(), ReplacedFileNames(m_book));
    const PreparedCopies prepared = PrepareWorkingCopies(m_book);
    if (!prepared.refused.isEmpty()) {
        // Nothing a command writes could reach such a copy: refused before it runs.
        for (const FileFailure& refused : prepared.refused) run.say(CantReadFileText(refused));
        m_lock.release();
        m_openFailure = CliStatus::Failed;
        return false;
    }
    for (const QString& notice : prepared.notices) run.say(notice);
    LoadWorkingCopies(m_book, prepared);
    return true;
}

bool FolderChange::close(const CliRun& run) {
    const QVector<FileFailure> failures = SaveWorkingCopies(m_book);
    m_lock.release();
    if (failures.isEmpty()) return true;
    run.say(SaveFailureText(failures));
    return false;
}

QString FolderChange::inUseText(const QString& folder) {
    return QCoreApplication::translate("FolderChange",
                                       "The folder %1 is in use by a running Tunebook; close it "
                                       "first. Nothing was changed.")
        .arg(folder);
}
