#include "cli/FolderChange.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include "cli/CliRun.h"
#include "files/LeftoverTemporaries.h"
#include "session/CommandTexts.h"
#include "session/WorkingCopies.h"

namespace {

// The name of the program running as pid on this computer, empty when none is.
QString programOf(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(comm.readLine(256)).trimmed();
}

}  // namespace

bool FolderChange::open(const CliRun& run) {
    if (!m_lock.acquire(m_book.programFolder())) {
        m_openFailure = CliStatus::FolderInUse;
        run.say(inUseText(m_book.programFolder()));
        return false;
    }
    // The folder is ours now, as at the window's start: what a killed run left
    // half-written goes.
    RemoveLeftoverTemporaries(m_book.programFolder(), ReplacedFileNames(m_book));
    // Read first without touching a file; only copies that cannot be read
    // take start-up's way (kept aside, seeded, converted), which changes them.
    if (ReadWorkingCopies(m_book).isEmpty()) {
        m_loaded = ComposeListFiles(m_book);
        return true;
    }
    m_book = StationBook(m_book.programFolder());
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
    m_filesChanged = true;
    return true;
}

bool FolderChange::close(const CliRun& run) {
    QVector<FileFailure> failures;
    if (m_filesChanged) {
        failures = SaveWorkingCopies(m_book);
    } else {
        const ComposedListFiles now = ComposeListFiles(m_book);
        if (now.list != m_loaded.list || now.user != m_loaded.user)
            failures = SaveWorkingCopies(m_book);
    }
    m_lock.release();
    if (failures.isEmpty()) return true;
    run.say(SaveFailureText(failures));
    return false;
}

QString FolderChange::inUseText(const QString& folder) {
    qint64 pid = 0;
    QString host;
    QString application;
    const QLockFile lock(QDir(folder).filePath(SingleInstance::lockFileName()));
    // The window and tunebook-cli record the same name; the process tells them apart.
    if (lock.getLockInfo(&pid, &host, &application) && pid > 0 && programOf(pid) == u"tunebook-cli")
        return QCoreApplication::translate("FolderChange",
                                           "The folder %1 is in use by another tunebook-cli "
                                           "(process %2); try again when it has ended. Nothing "
                                           "was changed.")
            .arg(folder)
            .arg(pid);
    return QCoreApplication::translate("FolderChange",
                                       "The folder %1 is in use by a running Tunebook; close it "
                                       "first. Nothing was changed.")
        .arg(folder);
}
