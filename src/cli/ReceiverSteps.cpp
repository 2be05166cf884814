#include <QCoreApplication>
#include <QDir>

#include "cli/CommandSteps.h"
#include "cli/FolderChange.h"
#include "files/ListLoaders.h"
#include "model/StationBook.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/StorageVolumeSource.h"
#include "session/TransferMessages.h"

namespace {

// The context these texts are translated in.
struct ReceiverSteps {
    Q_DECLARE_TR_FUNCTIONS(ReceiverSteps)
};

QString counts(const StationBook& book) {
    const qsizetype favourites = book.list(ListKind::Favourite).count();
    return (favourites == 1 ? ReceiverSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourite")
                            : ReceiverSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourites"))
        .arg(book.list(ListKind::DRM).count())
        .arg(book.list(ListKind::AM).count())
        .arg(book.list(ListKind::FM).count())
        .arg(favourites);
}

// The receiver as the window reaches it: the mounted volumes, the files.
struct Receiver {
    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverLink link{volumes, files};
};

}  // namespace

CliStatus RunReceiver(CliRun& run) {
    const StorageVolumeSource volumes;
    const QString root = FindReceiverDisk(volumes);
    if (IsReceiverAbsent(root)) {
        run.say(TransferMessageText(TransferOutcome::noReceiver()));
        return CliStatus::Failed;
    }
    // The mount path, without the trailing separator the receiver's root keeps.
    run.out << QDir::cleanPath(root) << '\n' << Qt::flush;
    return CliStatus::Done;
}

CliStatus RunLoad(CliRun& run) {
    FolderChange change(run.folder);
    if (!change.open(run)) return change.openFailure();
    Receiver receiver;
    const TransferOutcome outcome = receiver.link.reloadFromReceiver(change.book());
    if (!outcome.done()) {
        run.say(TransferMessageText(outcome));
        change.close(run);
        return CliStatus::Failed;
    }
    // The lists as the copied files give them, then written as at close.
    change.filesReplaced();
    for (ListKind kind : AllListKinds) change.book().list(kind).removeAll();
    LoadAllLists(change.book());
    run.say(ReceiverSteps::tr("Loaded from %1: %2")
                .arg(QDir::cleanPath(receiver.link.receiverRoot()), counts(change.book())));
    return change.close(run) ? CliStatus::Done : CliStatus::Failed;
}

CliStatus RunSave(CliRun& run) {
    FolderChange change(run.folder);
    if (!change.open(run)) return change.openFailure();
    Receiver receiver;
    const TransferOutcome outcome = receiver.link.sendToReceiver(change.book());
    if (!outcome.done())
        run.say(TransferMessageText(outcome));
    else
        run.say(ReceiverSteps::tr("Saved to %1: %2")
                    .arg(QDir::cleanPath(receiver.link.receiverRoot()), counts(change.book())));
    const bool closed = change.close(run);
    return outcome.done() && closed ? CliStatus::Done : CliStatus::Failed;
}
