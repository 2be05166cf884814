/*
 * Reads the two files under the look's root into a separate book and compares that with the
 * window's; a failed load comes back as the failure, with no comparison made.
 */
#include "receiver/ReceiverComparison.h"

#include "model/StationBook.h"
#include "receiver/ReceiverFileNames.h"
#include "receiver/ReceiverFilesLoad.h"

ReceiverComparison CompareWithReceiver(const StationBook& window, const ReceiverLook& look,
                                       FileStore& files) {
    ReceiverComparison comparison;
    comparison.root = look.root;
    comparison.changedElsewhere = look.changedElsewhere();
    if (look.remembered) comparison.changedSinceUtc = look.remembered->seenUtc;
    // The files are read again here, not taken from look.files. The root is joined without a
    // separator, so it must already end in a slash.
    const ReceiverFilesLoad load =
        LoadReceiverFiles(window, look.root + ReceiverListFileName,
                          look.root + ReceiverUserFileName, files, MissingFile::ReadAsEmpty);
    if (!load.book) {
        comparison.failure = load.failure;
        return comparison;
    }
    comparison.lists = CompareBooks(*load.book, window);
    return comparison;
}
