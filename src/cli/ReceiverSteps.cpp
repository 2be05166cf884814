/*
 * Finds the receiver's mounted volume and copies station lists between it and a folder, or
 * compares the two. Each Run function builds one Receiver, has chooseReceiver settle which volume
 * is meant, and then works through the link. Load and save also open a FolderChange on the folder,
 * and once that has opened it is closed on every way out. Choosing comes before the folder is
 * touched, so a wrong --receiver costs nothing there.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "cli/CommandSteps.h"
#include "cli/ComparisonOutput.h"
#include "cli/FolderChange.h"
#include "cli/TerminalText.h"
#include "files/ListLoaders.h"
#include "model/StationBook.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverComparison.h"
#include "receiver/ReceiverLink.h"
#include "receiver/ReceiverMemory.h"
#include "receiver/StorageVolumeSource.h"
#include "session/ComparisonTexts.h"
#include "session/ProgramPlaces.h"
#include "session/TransferMessages.h"

namespace {

// The context these texts are translated in.
struct ReceiverSteps {
    Q_DECLARE_TR_FUNCTIONS(ReceiverSteps)
};

// The number of favourites alone picks the sentence: 1 gives "1 favourite", while 0 and 2 take the
// plural form. The other three counts need no such choice, as DRM, AM and FM read the same for any
// number.
QString counts(const StationBook& book) {
    const qsizetype favourites = book.list(ListKind::Favourite).count();
    return (favourites == 1 ? ReceiverSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourite")
                            : ReceiverSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourites"))
        .arg(book.list(ListKind::DRM).count())
        .arg(book.list(ListKind::AM).count())
        .arg(book.list(ListKind::FM).count())
        .arg(favourites);
}

// chooseReceiver asks the parser for this option, so a command that calls it must have added it:
// QCommandLineParser warns about an option it was never given and reports it as not set.
const QCommandLineOption ReceiverOption(
    QStringLiteral("receiver"),
    QStringLiteral("The receiver's mount path; needed when more than one volume has its size."),
    QStringLiteral("PATH"));
const QCommandLineOption ForceOption(
    QStringLiteral("force"),
    QStringLiteral("Save even when the receiver was changed elsewhere since it was last read or "
                   "written."));

// The receiver as the window reaches it: the mounted volumes, the files, and
// what was last read from and written to each receiver.
struct Receiver {
    // The order of these members matters. The link is built from volumes and files and is handed
    // the memory's address, so it stands last: members are built in this order and destroyed in
    // reverse, which keeps the other three alive as long as the link.
    StorageVolumeSource volumes;
    LocalFileStore files;
    ReceiverMemory memory{ProgramPlaces::receiverMemoryFile()};
    ReceiverLink link{volumes, files};
    Receiver() { link.setMemory(&memory); }
};

// The receiver a command uses: --receiver PATH, which must be a mounted volume
// of the receiver's size, else the only one. False after saying why not: the
// path is none, or several are mounted (listed) and none was named. None at
// all is left to the command, which says so as the window does.
bool chooseReceiver(const CliRun& run, ReceiverLink& link) {
    const QVector<MountedVolume> receivers = link.receiverVolumes();
    QStringList roots;
    for (const MountedVolume& volume : receivers) roots.append(volume.rootPath);
    if (run.parser.isSet(ReceiverOption)) {
        // Both paths are compared in cleaned form, so a relative path or a trailing slash still
        // matches: for a volume at /media/rx/, both /media/rx and /media/rx/ are accepted.
        // Symbolic links are not resolved.
        const QString wanted =
            QDir::cleanPath(QFileInfo(run.parser.value(ReceiverOption)).absoluteFilePath());
        for (const QString& root : roots) {
            if (QDir::cleanPath(root) != wanted) continue;
            // The link is given the root as the volume list spells it, not the cleaned text that
            // was compared.
            link.chooseReceiver(root);
            return true;
        }
        QString text =
            ReceiverSteps::tr("%1 is no mounted volume of the receiver's size").arg(wanted);
        if (!roots.isEmpty()) {
            QStringList shown;
            for (const QString& root : roots) shown.append(QDir::cleanPath(root));
            text +=
                u'\n' + ReceiverSteps::tr("Receivers: %1").arg(shown.join(QStringLiteral(", ")));
        }
        run.say(text);
        return false;
    }
    // With one volume or none, nothing is chosen here and the link finds the receiver for itself.
    if (receivers.size() < 2) return true;
    run.say(TransferMessageText(TransferOutcome::severalReceivers(roots)) + u'\n' +
            ReceiverSteps::tr("Name one with --receiver PATH."));
    return false;
}

}  // namespace

void DeclareReceiverChoice(QCommandLineParser& parser) { parser.addOption(ReceiverOption); }

void DeclareSave(QCommandLineParser& parser) { parser.addOptions({ReceiverOption, ForceOption}); }

// This --format is declared here because the shared one is not limited to table and json. Its
// default makes value() return "table" when the option is absent.
void DeclareDiff(QCommandLineParser& parser) {
    parser.addOption(ReceiverOption);
    parser.addOption(QCommandLineOption(QStringLiteral("format"),
                                        QStringLiteral("table (default) or json."),
                                        QStringLiteral("FORMAT"), QStringLiteral("table")));
}

CliStatus RunReceiver(CliRun& run) {
    Receiver receiver;
    if (!chooseReceiver(run, receiver.link)) return CliStatus::Failed;
    const ReceiverLook look = receiver.link.lookAtReceiver();
    // These two outcomes alone fail the command. Any other trouble found while looking still
    // leaves a mount path to print, which is all that was asked for.
    if (look.outcome.kind == TransferOutcome::Kind::NoReceiver ||
        look.outcome.kind == TransferOutcome::Kind::SeveralReceivers) {
        run.say(TransferMessageText(look.outcome));
        return CliStatus::Failed;
    }
    // The mount path, without the trailing separator the receiver's root keeps.
    run.out << QDir::cleanPath(receiver.link.receiverRoot()) << '\n' << Qt::flush;
    return CliStatus::Done;
}

CliStatus RunLoad(CliRun& run) {
    Receiver receiver;
    if (!chooseReceiver(run, receiver.link)) return CliStatus::Failed;
    FolderChange change(run.folder);
    if (!change.open(run)) return change.openFailure();
    const TransferOutcome outcome = receiver.link.reloadFromReceiver(change.book());
    if (!outcome.done()) {
        run.say(TransferMessageText(outcome));
        // The result of closing is not looked at, since the command has failed already.
        change.close(run);
        return CliStatus::Failed;
    }
    // The lists as the copied files give them, then written as at close.
    change.filesReplaced();
    // Drops the rows read when the folder was opened, so that what the book holds afterwards comes
    // from LoadAllLists.
    for (ListKind kind : AllListKinds) change.book().list(kind).removeAll();
    LoadAllLists(change.book());
    run.say(ReceiverSteps::tr("Loaded from %1: %2")
                .arg(QDir::cleanPath(receiver.link.receiverRoot()), counts(change.book())));
    return change.close(run) ? CliStatus::Done : CliStatus::Failed;
}

CliStatus RunSave(CliRun& run) {
    Receiver receiver;
    if (!chooseReceiver(run, receiver.link)) return CliStatus::Failed;
    FolderChange change(run.folder);
    if (!change.open(run)) return change.openFailure();
    if (!run.parser.isSet(ForceOption)) {
        // Changes made there since are not overwritten unasked: the listener
        // sees them and saves again with --force.
        const ReceiverLook look = receiver.link.lookAtReceiver();
        // A look that failed is not reported here. Unless it counts as changed elsewhere, control
        // goes on to sendToReceiver, whose own outcome is then said.
        if (look.changedElsewhere()) {
            const ReceiverComparison comparison =
                CompareWithReceiver(change.book(), look, receiver.files);
            run.err << TerminalText(
                           QString::fromUtf8(FormatComparison(comparison, OutputFormat::Table)),
                           true)
                    << Qt::flush;
            run.say(
                ReceiverSteps::tr("Nothing was saved; save again with --force to overwrite "
                                  "the receiver's lists."));
            change.close(run);
            return CliStatus::Failed;
        }
    }
    const TransferOutcome outcome = receiver.link.sendToReceiver(change.book());
    if (!outcome.done())
        run.say(TransferMessageText(outcome));
    else
        run.say(ReceiverSteps::tr("Saved to %1: %2")
                    .arg(QDir::cleanPath(receiver.link.receiverRoot()), counts(change.book())));
    // Closed on its own line, because inside the && below a failed transfer would skip it.
    const bool closed = change.close(run);
    return outcome.done() && closed ? CliStatus::Done : CliStatus::Failed;
}

// Trouble returns Usage, even for a missing receiver or unreadable lists, because Failed is kept
// for lists that differ.
CliStatus RunDiff(CliRun& run) {
    // As diff(1): 0 the same, 1 different, 2 trouble.
    const QString formatName = run.parser.value(QStringLiteral("format"));
    const std::optional<OutputFormat> format = OutputFormatNamed(formatName);
    if (!format || *format == OutputFormat::Csv)
        return run.usage(ReceiverSteps::tr("--format takes table or json"));
    Receiver receiver;
    if (!chooseReceiver(run, receiver.link)) return CliStatus::Usage;
    // A plain StationBook is enough, as the comparison writes nothing back to the folder.
    StationBook book(run.folder);
    if (!ReadLists(run, book)) return CliStatus::Usage;
    const ReceiverLook look = receiver.link.lookAtReceiver();
    if (!look.outcome.done()) {
        run.say(TransferMessageText(look.outcome));
        return CliStatus::Usage;
    }
    const ReceiverComparison comparison = CompareWithReceiver(book, look, receiver.files);
    // Checked before the lists are used: after a failure, a verdict of same or different would not
    // rest on a full reading.
    if (comparison.failure) {
        run.say(ComparisonTexts::unreadable(comparison.failure->path, comparison.failure->reason));
        return CliStatus::Usage;
    }
    WriteOut(run, FormatComparison(comparison, *format));
    return comparison.lists.same() ? CliStatus::Done : CliStatus::Failed;
}
