#pragma once

#include <QString>
#include <QStringList>

#include "cli/CliRun.h"
#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "session/SingleInstance.h"

// A command that changes the working copies, run as the window runs: the
// folder's lock taken first (the window's own lock, so neither runs while the
// other holds the folder), the lists loaded from the working copies, and the
// copies rewritten at the end as closing the window does, but only when the
// command changed something: a command that fails or changes nothing leaves
// every byte of them as it was.
class FolderChange {
public:
    explicit FolderChange(const QString& folder) : m_book(folder) {}

    // False when a running Tunebook or another tunebook-cli holds the folder,
    // or a working copy is a FIFO, device or socket (or a link to one):
    // nothing was touched, and openFailure() says which. Start-up's notices
    // (a copy kept aside) go to
    // standard error.
    bool open(const CliRun& run);
    CliStatus openFailure() const { return m_openFailure; }
    StationBook& book() { return m_book; }
    // The command rewrote the working copies itself (a load): close writes
    // them whatever the lists hold.
    void filesReplaced() { m_filesChanged = true; }
    // The shutdown write when the lists changed; false, after saying why,
    // when a file was not written.
    bool close(const CliRun& run);

    // Who holds the folder, as far as its lock file tells.
    static QString inUseText(const QString& folder);

private:
    StationBook m_book;
    SingleInstance m_lock;
    ComposedListFiles m_loaded;  // what the write would give for the lists as loaded
    bool m_filesChanged = false;
    CliStatus m_openFailure = CliStatus::FolderInUse;
};
