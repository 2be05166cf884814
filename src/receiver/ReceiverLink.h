#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "receiver/FileStore.h"
#include "receiver/ReceiverLook.h"
#include "receiver/TransferOutcome.h"
#include "receiver/VolumeSource.h"

// The two commands that touch the receiver, and ReceiverRoot, the result of
// the last search for its disk. Every run searches anew. The lists, the
// working copies and the receiver's files are replaced only once everything
// they are replaced by has been copied and checked; a failure leaves the old
// files whole and is returned with the file and the reason.
class ReceiverLink {
public:
    using Clock = std::function<QDateTime()>;

    // Temporary names on the receiver's FAT disk, 8.3 so that no long-name
    // entries are needed.
    static inline const QString ListTempName = QStringLiteral("TBLIST.TMP");
    static inline const QString UserTempName = QStringLiteral("TBUSER.TMP");
    // Suffix of the copies taken beside the working copies during a load.
    static inline const QString LoadTempSuffix = QStringLiteral(".load");

    ReceiverLink(VolumeSource& volumes, FileStore& files, Clock clock = {});

    // Where each load and save that got through is remembered, per receiver;
    // without one (the default) nothing is, and no receiver is ever found
    // changed elsewhere.
    void setMemory(ReceiverMemory* memory) { m_memory = memory; }
    ReceiverMemory* memory() const { return m_memory; }

    // Every volume of the receiver's size now mounted, in root order.
    QVector<MountedVolume> receiverVolumes() const;
    // With several mounted, the one the commands use, kept while it stays
    // mounted; with one, that one is used whatever was chosen.
    void chooseReceiver(const QString& root);
    // Several are mounted and none of them is chosen: a command must ask.
    bool receiverChoiceNeeded() const;
    // The key a receiver is remembered by (ReceiverKey).
    QString receiverKey(const MountedVolume& volume) const;

    // The receiver's files now, beside what was remembered of them; nothing
    // is written. Sets receiverRoot as a command does.
    ReceiverLook lookAtReceiver();

    const QString& receiverRoot() const { return m_receiverRoot; }
    // The file layer the link works through, for the backups beside it.
    FileStore& files() const { return m_files; }
    // The volumes the link searches, for a watch on the receiver between commands.
    VolumeSource& volumes() const { return m_volumes; }

    // Load From Receiver: the receiver's List.ini and User.ini become the
    // working copies, converted for the loaders; the caller then reloads the
    // lists from them.
    TransferOutcome reloadFromReceiver(const StationBook& book);
    // The receiver's List.ini and User.ini as the last load that got
    // through read them, byte for byte.
    const ComposedListFiles& lastTaken() const { return m_taken; }
    // Save To Receiver: the working copies are regenerated from the lists and
    // the same bytes copied onto the receiver, its previous files kept under
    // backups/. Links on the receiver are refused, never followed.
    TransferOutcome sendToReceiver(const StationBook& book);

private:
    // Sets ReceiverRoot and m_found; the outcome when there is none to use.
    std::optional<TransferOutcome> findReceiver();
    void rememberFiles(const ComposedListFiles& files, bool saved);
    void clearLeftoverTemporaries();
    std::optional<FileFailure> copyToReceiver(const StationBook& book,
                                              const ComposedListFiles& composed);

    VolumeSource& m_volumes;
    FileStore& m_files;
    Clock m_clock;
    QString m_receiverRoot;
    MountedVolume m_found;
    QString m_chosen;
    ReceiverMemory* m_memory = nullptr;
    ComposedListFiles m_taken;
};
