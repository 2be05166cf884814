#include "cli/FolderChange.h"

#include <QCoreApplication>

#include "cli/CliRun.h"
#include "files/LeftoverTemporaries.h"
#include "session/WorkingCopies.h"

bool FolderChange::open(const CliRun& run) {
    if (!m_lock.acquire(m_book.programFolder())) {
        run.say(inUseText(m_book.programFolder()));
        return false;
    }
    // The folder is ours now, as at the window's start: what a killed run left
    // half-written goes.
    RemoveLeftoverTemporaries(m_book.programFolder(), ReplacedFileNames(m_book));
    const PreparedCopies prepared = PrepareWorkingCopies(m_book);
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
