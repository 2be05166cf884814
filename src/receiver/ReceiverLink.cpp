#include "receiver/ReceiverLink.h"

#include <QFileInfo>
#include <QVector>

#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"
#include "files/ResetFileAttributes.h"
#include "receiver/StorageVolumeSource.h"
#include "commands/MessageBox.h"

namespace {

const QString ListFileName = QStringLiteral("List.ini");
const QString UserFileName = QStringLiteral("User.ini");

void showText(const QString& text) { ShowMessage(ProgramTitle, text); }

QString missingFileText(const QString& path) {
    return QStringLiteral("Can't find any file: ") + path +
           QStringLiteral("!Please confirm whether the file is exist");
}

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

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
    QString source;  // working copy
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

bool ReceiverLink::findReceiver() {
    m_receiverRoot = FindReceiverDisk(m_volumes);
    if (!IsReceiverAbsent(m_receiverRoot)) return true;
    showText(QStringLiteral("Can't find disk,please connect DRM receiver to PC"));
    return false;
}

void ReceiverLink::ReloadFromReceiver(StationBook& book, ListWindow& window) {
    if (!findReceiver()) return;
    const ListFileContext& context = book.context();
    for (const QString& path : {context.listFilePath, context.userFilePath})
        if (m_files.exists(path)) ResetFileAttributes(path);

    struct Incoming {
        QString source;
        QString temp;
        QString target;
    };
    const Incoming incoming[] = {
        {m_receiverRoot + ListFileName, context.listFilePath + LoadTempSuffix,
         context.listFilePath},
        {m_receiverRoot + UserFileName, context.userFilePath + LoadTempSuffix,
         context.userFilePath},
    };

    // Both files are copied and converted beside the working copies before
    // either working copy is touched, so a failure changes nothing.
    TempFiles temps(m_files);
    for (const Incoming& file : incoming) {
        if (!m_files.exists(file.source)) return showText(missingFileText(file.source));
        QByteArray bytes;
        QString reason;
        if (!m_files.read(file.source, bytes, reason))
            return showText(TransferFailure{file.source, reason}.messageText());
        temps.add(file.temp);
        if (!m_files.writeDurably(file.temp, bytes, reason))
            return showText(TransferFailure{file.temp, reason}.messageText());
        if (!ConvertWorkingCopyToUtf16(file.temp))
            return showText(
                TransferFailure{file.temp, QStringLiteral("The file could not be converted")}
                    .messageText());
    }

    // Kept to put the first working copy back should the second not move.
    std::optional<QByteArray> previousList;
    {
        QByteArray bytes;
        QString ignored;
        if (m_files.exists(context.listFilePath) &&
            m_files.read(context.listFilePath, bytes, ignored))
            previousList = bytes;
    }
    QString reason;
    if (!m_files.replace(incoming[0].temp, incoming[0].target, reason))
        return showText(TransferFailure{incoming[0].target, reason}.messageText());
    if (!m_files.replace(incoming[1].temp, incoming[1].target, reason)) {
        QString ignored;
        if (previousList)
            m_files.writeDurably(incoming[0].target, *previousList, ignored);
        else
            m_files.remove(incoming[0].target);
        return showText(TransferFailure{incoming[1].target, reason}.messageText());
    }
    m_files.syncFolder(folderOf(context.listFilePath), reason);

    window.showListTotal();
    for (ListKind kind : AllListKinds) book.list(kind).removeAll();
    LoadAllLists(book, false);
    window.showListTotal();
}

void ReceiverLink::SendToReceiver(StationBook& book, ListWindow&) {
    // The working copies are regenerated whether or not a receiver is there.
    const ListWriteResult written = WriteListFiles(book);
    if (!written.ok) {
        showText(QStringLiteral("Can't write file: ") + written.failedPath + QLatin1Char('!') +
                 written.reason);
        return;
    }
    if (!findReceiver()) return;
    if (const std::optional<TransferFailure> failure = copyToReceiver(book))
        showText(failure->messageText());
}

std::optional<TransferFailure> ReceiverLink::copyToReceiver(const StationBook& book) {
    const ListFileContext& context = book.context();
    Outgoing files[] = {
        {context.listFilePath,
         m_receiverRoot + ListTempName,
         m_receiverRoot + ListFileName,
         ListFileName,
         {},
         {},
         false},
        {context.userFilePath,
         m_receiverRoot + UserTempName,
         m_receiverRoot + UserFileName,
         UserFileName,
         {},
         {},
         false},
    };
    TempFiles temps(m_files);
    QString reason;

    for (Outgoing& file : files) {
        if (!m_files.read(file.source, file.bytes, reason))
            return TransferFailure{file.source, reason};
        // Leftovers of an interrupted save would only take room.
        m_files.remove(file.temp);
        temps.add(file.temp);
    }

    const qint64 available = m_volumes.bytesAvailable(m_receiverRoot);
    if (available >= 0) {
        qint64 needed = 0;
        for (const Outgoing& file : files) {
            needed += file.bytes.size();
            if (needed > available)
                return TransferFailure{
                    file.target,
                    QStringLiteral("Not enough free space on the receiver (%1 bytes needed, %2 "
                                   "bytes free)")
                        .arg(needed)
                        .arg(available)};
        }
    }

    QVector<ReceiverBackup::File> previous;
    for (Outgoing& file : files) {
        if (!m_files.exists(file.target)) continue;
        QByteArray bytes;
        if (!m_files.read(file.target, bytes, reason)) return TransferFailure{file.target, reason};
        file.previous = bytes;
        previous.append({file.name, bytes});
    }
    if (std::optional<TransferFailure> failure =
            ReceiverBackup(m_files).store(book.programFolder(), previous, m_clock()))
        return failure;

    const QString differs =
        QStringLiteral("The file read back from the receiver differs from the one written");
    for (const Outgoing& file : files) {
        if (!m_files.writeDurably(file.temp, file.bytes, reason))
            return TransferFailure{file.target, reason};
        QByteArray back;
        if (!m_files.read(file.temp, back, reason)) return TransferFailure{file.target, reason};
        if (back != file.bytes) return TransferFailure{file.target, differs};
    }

    // From the first rename on, a failure puts back what was replaced.
    auto rollBack = [&](TransferFailure failure) {
        QString ignored;
        for (Outgoing& file : files) {
            if (!file.replaced) continue;
            if (file.previous) {
                if (m_files.writeDurably(file.temp, *file.previous, ignored))
                    m_files.replace(file.temp, file.target, ignored);
            } else {
                m_files.remove(file.target);
            }
        }
        m_files.syncFolder(m_receiverRoot, ignored);
        return failure;
    };
    for (Outgoing& file : files) {
        if (!m_files.replace(file.temp, file.target, reason))
            return rollBack({file.target, reason});
        file.replaced = true;
    }
    if (!m_files.syncFolder(m_receiverRoot, reason)) return rollBack({m_receiverRoot, reason});
    for (const Outgoing& file : files) {
        QByteArray back;
        if (!m_files.read(file.target, back, reason)) return rollBack({file.target, reason});
        if (back != file.bytes) return rollBack({file.target, differs});
    }
    return std::nullopt;
}

ReceiverLink& SystemReceiverLink() {
    static StorageVolumeSource volumes;
    static LocalFileStore files;
    static ReceiverLink link(volumes, files);
    return link;
}
