#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "receiver/FileStore.h"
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
    bool findReceiver();
    void clearLeftoverTemporaries();
    std::optional<FileFailure> copyToReceiver(const StationBook& book,
                                              const ComposedListFiles& composed);

    VolumeSource& m_volumes;
    FileStore& m_files;
    Clock m_clock;
    QString m_receiverRoot;
    ComposedListFiles m_taken;
};
