#pragma once

#include <QString>
#include <QStringList>

#include "cli/CliRun.h"
#include "model/StationBook.h"
#include "session/SingleInstance.h"


// A command that changes the working copies, run as the window runs: the
// folder's lock taken first (the window's own lock, so neither runs while the
// other holds the folder), the working copies prepared and loaded as start-up
// does, and rewritten at the end as closing the window does.
class FolderChange {
public:
    explicit FolderChange(const QString& folder) : m_book(folder) {}

    // False when a running Tunebook holds the folder, or a working copy is a
    // FIFO, device or socket (or a link to one): nothing was touched, and
    // openFailure() says which. Start-up's notices (a copy kept aside) go to
    // standard error.
    bool open(const CliRun& run);
    CliStatus openFailure() const { return m_openFailure; }
    StationBook& book() { return m_book; }
    // The shutdown write; false, after saying why, when a file was not written.
    bool close(const CliRun& run);

    static QString inUseText(const QString& folder);

private:
    StationBook m_book;
    SingleInstance m_lock;
    CliStatus m_openFailure = CliStatus::FolderInUse;
};
