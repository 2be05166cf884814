#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "files/FileFailure.h"
#include "model/BookComparison.h"
#include "receiver/FileStore.h"
#include "receiver/ReceiverLook.h"

class StationBook;

// The receiver's lists, read as Load From Receiver reads them, against the
// lists in the window; nothing is written but temporary copies.
struct ReceiverComparison {
    QString root;
    BookComparison lists;
    // The receiver's files differ from what the program last read or wrote
    // there, at changedSinceUtc.
    bool changedElsewhere = false;
    QDateTime changedSinceUtc;
    // The receiver's files could not be read as lists; lists is then empty.
    std::optional<FileFailure> failure;
};

// A missing file reads as empty lists: a receiver never written holds none.
ReceiverComparison CompareWithReceiver(const StationBook& window, const ReceiverLook& look,
                                       FileStore& files);
