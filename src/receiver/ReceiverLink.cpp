#include "receiver/ReceiverLink.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QVector>

#include "files/AtomicFile.h"
#include "files/ListFileWriter.h"
#include "files/NotAListFile.h"
#include "files/OutsideFile.h"
#include "files/ResetFileAttributes.h"
#include "files/WorkingCopy.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/ReceiverBackup.h"
#include "receiver/ReceiverFileNames.h"

namespace {

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The receiver's files are plain files; a link there could lead to any file of
// the computer, which would then be loaded, backed up or overwritten.
QString LinkRefused() {
    return QCoreApplication::translate(
        "ReceiverLink", "It is a symbolic link; links on the receiver are never followed");
}

// Removes the temporary files of a transfer however it ends.
class TempFiles {
public:
    explicit TempFiles(FileStore& files) : m_files(files) {}
    ~TempFiles() {
        for (const QString& path : m_paths) m_files.remove(path);
    }
    TempFiles(const TempFiles&) = delete;
    TempFiles& operator=(const TempFiles&) = delete;
    void add(const QString& path) { m_paths.append(path); }

private:
    FileStore& m_files;
    QStringList m_paths;
};

// One file on its way to the receiver.
struct Outgoing {
    QString temp;
    QString target;
    QString name;
    QByteArray bytes;
    std::optional<QByteArray> previous;  // the receiver's file before the save
    bool replaced = false;
};

}  // namespace

ReceiverLink::ReceiverLink(VolumeSource& volumes, FileStore& files, Clock clock)
    : m_volumes(volumes), m_files(files), m_clock(std::move(clock)) {
    if (!m_clock) m_clock = [] { return QDateTime::currentDateTimeUtc(); };
}

QVector<MountedVolume> ReceiverLink::receiverVolumes() const { return ReceiverVolumes(m_volumes); }

void ReceiverLink::chooseReceiver(const QString& root) {
    m_chosen = root;
    if (!m_chosen.isEmpty() && !m_chosen.endsWith(QLatin1Char('/'))) m_chosen += QLatin1Char('/');
}

bool ReceiverLink::receiverChoiceNeeded() const {
    const QVector<MountedVolume> receivers = receiverVolumes();
    if (receivers.size() < 2) return false;
    for (const MountedVolume& volume : receivers)
        if (volume.rootPath == m_chosen) return false;
    return true;
}

QString ReceiverLink::receiverKey(const MountedVolume& volume) const {
    return ReceiverKey(m_volumes.identity(volume.rootPath), volume.bytesTotal, volume.rootPath);
}

std::optional<TransferOutcome> ReceiverLink::findReceiver() {
    m_receiverRoot = ReceiverNotFound;
    m_found = {};
    const QVector<MountedVolume> receivers = receiverVolumes();
    if (receivers.isEmpty()) return TransferOutcome::noReceiver();
    const MountedVolume* use = receivers.size() == 1 ? &receivers.front() : nullptr;
    bool chosenMounted = false;
    for (const MountedVolume& volume : receivers) {
        if (volume.rootPath != m_chosen) continue;
        use = &volume;
        chosenMounted = true;
    }
    // Unplugged, the choice goes: what comes back at that path is asked about anew.
    if (!chosenMounted) m_chosen.clear();
    if (!use) {
        // Never the first of several by chance: the other may be the one
        // that is not to be overwritten.
        QStringList roots;
        for (const MountedVolume& volume : receivers) roots.append(volume.rootPath);
        return TransferOutcome::severalReceivers(roots);
    }
    m_found = *use;
    m_receiverRoot = use->rootPath;
    return std::nullopt;
}

void ReceiverLink::rememberFiles(const ComposedListFiles& files, bool saved) {
    // Not kept costs at most a question next time: nothing to report.
    if (m_memory)
        (void)m_memory->remember(receiverKey(m_found), m_receiverRoot, files.list, files.user,
                                 m_clock(), saved);
}

ReceiverLook ReceiverLink::lookAtReceiver() {
    ReceiverLook look;
    if (std::optional<TransferOutcome> none = findReceiver()) {
        look.outcome = *none;
        return look;
    }
    look.root = m_receiverRoot;
    const struct {
        QString path;
        QByteArray* bytes;
        bool* has;
    } wanted[] = {{m_receiverRoot + ReceiverListFileName, &look.files.list, &look.hasListFile},
                  {m_receiverRoot + ReceiverUserFileName, &look.files.user, &look.hasUserFile}};
    for (const auto& file : wanted) {
        if (m_files.isLink(file.path)) {
            look.outcome = TransferOutcome::failed({file.path, LinkRefused()});
            return look;
        }
        if (!m_files.exists(file.path)) continue;
        if (std::optional<FileFailure> failure =
                m_files.read(file.path, FileStore::Source::Receiver, *file.bytes)) {
            look.outcome = TransferOutcome::failed(*failure);
            return look;
        }
        *file.has = true;
    }
    if (m_memory) look.remembered = m_memory->recall(receiverKey(m_found));
    return look;
}

void ReceiverLink::clearLeftoverTemporaries() {
    // A save killed between writing and renaming leaves them; they only take room.
    for (const QString& name : {ListTempName, UserTempName}) m_files.remove(m_receiverRoot + name);
}

TransferOutcome ReceiverLink::reloadFromReceiver(const StationBook& book) {
    if (std::optional<TransferOutcome> none = findReceiver()) return *none;
    clearLeftoverTemporaries();
    const ListFileContext& context = book.context();
    for (const QString& path : {context.listFilePath, context.userFilePath})
        if (m_files.exists(path)) ResetFileAttributes(path);

    struct Incoming {
        QString source;
        QString temp;
        QString target;
        QStringList sections;  // one of which makes it a list file of its kind
    };
    // A working copy that is a link (or a chain of them) stays one: the file
    // it ends at is replaced, from a temporary beside that file.
    const ResolvedLink list = ResolveLinkChain(context.listFilePath);
    if (list.failure) return TransferOutcome::failed(*list.failure);
    const ResolvedLink user = ResolveLinkChain(context.userFilePath);
    if (user.failure) return TransferOutcome::failed(*user.failure);
    const QString& listTarget = list.target;
    const QString& userTarget = user.target;
    const Incoming incoming[] = {
        {m_receiverRoot + ReceiverListFileName, listTarget + LoadTempSuffix, listTarget,
         ListFileSections()},
        {m_receiverRoot + ReceiverUserFileName, userTarget + LoadTempSuffix, userTarget,
         UserFileSections()},
    };

    // Both files are copied and converted beside the working copies before
    // either working copy is touched, so a failure changes nothing.
    TempFiles temps(m_files);
    QByteArray taken[2];
    for (const Incoming& file : incoming) {
        if (m_files.isLink(file.source))
            return TransferOutcome::failed({file.source, LinkRefused()});
        if (!m_files.exists(file.source)) return TransferOutcome::missingFile(file.source);
        QByteArray bytes;
        if (std::optional<FileFailure> failure =
                m_files.read(file.source, FileStore::Source::Receiver, bytes))
            return TransferOutcome::failed(*failure);
        // Loaded, such a file would be empty lists in place of the listener's.
        if (!WorkingCopyBytesReadable(bytes, file.sections))
            return TransferOutcome::failed({file.source, NotAListFileReason(file.sections)});
        taken[&file - incoming] = bytes;
        m_files.remove(file.temp);
        temps.add(file.temp);
        if (std::optional<FileFailure> failure = m_files.writeDurably(file.temp, bytes))
            return TransferOutcome::failed(*failure);
        if (std::optional<FileFailure> failure = ConvertWorkingCopyToUtf16(file.temp))
            return TransferOutcome::failed(*failure);
    }

    // Kept to put the first working copy back should the second not move.
    std::optional<QByteArray> previousList;
    {
        QByteArray bytes;
        // A working copy: its link chain is followed, as the loaders follow it.
        if (m_files.exists(listTarget) &&
            m_files.read(listTarget, FileStore::Source::WorkingCopy, bytes) == std::nullopt)
            previousList = bytes;
    }
    if (std::optional<FileFailure> failure = m_files.replace(incoming[0].temp, incoming[0].target))
        return TransferOutcome::failed(*failure);
    if (std::optional<FileFailure> failure =
            m_files.replace(incoming[1].temp, incoming[1].target)) {
        // Put back as a whole, through the temporary, never rewritten in place.
        if (!previousList)
            m_files.remove(incoming[0].target);
        else if (m_files.writeDurably(incoming[0].temp, *previousList) == std::nullopt)
            (void)m_files.replace(incoming[0].temp, incoming[0].target);
        return TransferOutcome::failed(*failure);
    }
    // The copies are in place; a folder that cannot be synced fails nothing.
    (void)m_files.syncFolder(folderOf(listTarget));
    if (folderOf(userTarget) != folderOf(listTarget))
        (void)m_files.syncFolder(folderOf(userTarget));

    m_taken = {taken[0], taken[1]};
    rememberFiles(m_taken, false);
    return {};
}

TransferOutcome ReceiverLink::sendToReceiver(const StationBook& book) {
    // The working copies are regenerated whether or not a receiver is there.
    // The receiver gets the very bytes composed for them, never a re-read of a
    // file that a full disk may have cut; a working copy not written stops the
    // save before the receiver is touched.
    const ComposedListFiles composed = ComposeListFiles(book);
    const QVector<FileFailure> notWritten = WriteListFiles(book, composed);
    if (!notWritten.isEmpty()) return {TransferOutcome::Kind::WorkingCopyNotWritten, notWritten[0]};
    if (std::optional<TransferOutcome> none = findReceiver()) return *none;
    if (const std::optional<FileFailure> failure = copyToReceiver(book, composed))
        return TransferOutcome::failed(*failure);
    rememberFiles(composed, true);
    return {};
}

std::optional<FileFailure> ReceiverLink::copyToReceiver(const StationBook& book,
                                                        const ComposedListFiles& composed) {
    Outgoing files[] = {
        {m_receiverRoot + ListTempName,
         m_receiverRoot + ReceiverListFileName,
         ReceiverListFileName,
         composed.list,
         {},
         false},
        {m_receiverRoot + UserTempName,
         m_receiverRoot + ReceiverUserFileName,
         ReceiverUserFileName,
         composed.user,
         {},
         false},
    };
    // Where the receiver's files will be kept must be ours before the receiver
    // is touched: a save that cannot keep them does not replace them.
    if (std::optional<FileFailure> refused = ReceiverBackup::checkFolder(book.programFolder()))
        return refused;

    TempFiles temps(m_files);

    clearLeftoverTemporaries();
    for (Outgoing& file : files) {
        if (m_files.isLink(file.target)) return FileFailure{file.target, LinkRefused()};
        // What could not be cleared (a folder of that name) is named itself:
        // the file the user knows is not the one in the way.
        if (const QString inTheWay = OutsideFileKindRefusal(file.temp); !inTheWay.isEmpty())
            return FileFailure{file.temp, inTheWay};
        temps.add(file.temp);
    }

    const qint64 available = m_volumes.bytesAvailable(m_receiverRoot);
    if (available >= 0) {
        qint64 needed = 0;
        for (const Outgoing& file : files) {
            needed += file.bytes.size();
            if (needed > available)
                return FileFailure{file.target,
                                   QCoreApplication::translate(
                                       "ReceiverLink",
                                       "Not enough free space on the receiver (%1 bytes needed, %2 "
                                       "bytes free)")
                                       .arg(needed)
                                       .arg(available)};
        }
    }

    QVector<ReceiverBackup::File> previous;
    for (Outgoing& file : files) {
        if (!m_files.exists(file.target)) continue;
        QByteArray bytes;
        if (std::optional<FileFailure> failure =
                m_files.read(file.target, FileStore::Source::Receiver, bytes))
            return failure;
        file.previous = bytes;
        previous.append({file.name, bytes});
    }
    if (std::optional<FileFailure> failure =
            ReceiverBackup(m_files).store(book.programFolder(), previous, m_clock()))
        return failure;

    const QString differs = QCoreApplication::translate(
        "ReceiverLink", "The file read back from the receiver differs from the one written");
    for (const Outgoing& file : files) {
        // Named by the file it will replace, the one the user knows.
        if (std::optional<FileFailure> failure = m_files.writeDurably(file.temp, file.bytes))
            return FileFailure{file.target, failure->reason};
        QByteArray back;
        if (std::optional<FileFailure> failure =
                m_files.read(file.temp, FileStore::Source::Receiver, back))
            return FileFailure{file.target, failure->reason};
        if (back != file.bytes) return FileFailure{file.target, differs};
    }

    // From the first rename on, a failure puts back what was replaced.
    auto rollBack = [&](FileFailure failure) {
        // Best effort: the failure reported is the one that started it.
        for (Outgoing& file : files) {
            if (!file.replaced) continue;
            if (file.previous) {
                if (m_files.writeDurably(file.temp, *file.previous) == std::nullopt)
                    (void)m_files.replace(file.temp, file.target);
            } else {
                m_files.remove(file.target);
            }
        }
        (void)m_files.syncFolder(m_receiverRoot);
        return failure;
    };
    for (Outgoing& file : files) {
        if (std::optional<FileFailure> failure = m_files.replace(file.temp, file.target))
            return rollBack(*failure);
        file.replaced = true;
    }
    if (std::optional<FileFailure> failure = m_files.syncFolder(m_receiverRoot))
        return rollBack(*failure);
    for (const Outgoing& file : files) {
        QByteArray back;
        if (std::optional<FileFailure> failure =
                m_files.read(file.target, FileStore::Source::Receiver, back))
            return rollBack(*failure);
        if (back != file.bytes) return rollBack({file.target, differs});
    }
    return std::nullopt;
}
