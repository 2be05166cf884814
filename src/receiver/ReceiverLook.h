#pragma once

#include <QString>
#include <optional>

#include "files/ListFileWriter.h"
#include "receiver/ReceiverMemory.h"
#include "receiver/TransferOutcome.h"

// The receiver's two files as they are now, read without changing anything,
// beside what the program remembers of them: whether the receiver was changed
// elsewhere since the program last read or wrote them.
struct ReceiverLook {
    TransferOutcome outcome;  // not done: no receiver, several, a file refused
    QString root;
    ComposedListFiles files;  // a missing file as no bytes
    bool hasListFile = false;
    bool hasUserFile = false;
    // None for a receiver never read or written (or no memory kept).
    std::optional<RememberedReceiver> remembered;

    // A file that is gone counts as no change: a save loses nothing of it.
    bool changedElsewhere() const {
        return outcome.done() && remembered &&
               ((hasListFile &&
                 ReceiverMemory::fingerprint(files.list) != remembered->listFingerprint) ||
                (hasUserFile &&
                 ReceiverMemory::fingerprint(files.user) != remembered->userFingerprint));
    }
};
