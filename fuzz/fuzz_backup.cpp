// Any bytes as one backup of the receiver's files, listed and read the way
// Restore Backup lists and reads them: nothing may crash, the listing must
// give back the folder written, and the counts must be those of the lists
// read, each within what a list may hold.
//
// Input: the folder's name (its first 19 bytes, used when they make a backup's
// name, else a fixed one), then the bytes of List.ini, then optionally the
// separator line below and the bytes of User.ini. Without the separator there
// is no User.ini at all.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzScratch.h"
#include "model/StationBook.h"
#include "model/StationList.h"
#include "receiver/BackupCatalog.h"
#include "receiver/FindReceiverDisk.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverBackup.h"

namespace {

const QByteArray& Separator = UserFileSeparator;
const QString FallbackName = QStringLiteral("20260101-000000-000");

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_backup", what); }

const QString& programFolder() { return FuzzScratchFolder(); }

void writeBytes(const QString& path, const QByteArray& bytes) {
    WriteFuzzFile("fuzz_backup", path, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString head = QString::fromLatin1(input.left(19));
    const bool named = BackupTimeUtc(head).isValid();
    const QString name = named ? head : FallbackName;
    const QByteArray files = named ? input.mid(19) : input;
    const qsizetype split = files.indexOf(Separator);

    const QString backups = ReceiverBackup::backupsFolder(programFolder());
    QDir(backups).removeRecursively();
    const QString folder = QDir(backups).filePath(name);
    if (!QDir().mkpath(folder)) fail(QStringLiteral("cannot make ") + folder);
    writeBytes(QDir(folder).filePath(QStringLiteral("List.ini")),
               split < 0 ? files : files.left(split));
    if (split >= 0)
        writeBytes(QDir(folder).filePath(QStringLiteral("User.ini")),
                   files.mid(split + Separator.size()));

    const QVector<ReceiverBackupInfo> listed = ListReceiverBackups(programFolder());
    if (listed.size() != 1) fail(QStringLiteral("%1 backups listed").arg(listed.size()));
    const ReceiverBackupInfo& backup = listed.first();
    if (backup.name != name || !backup.refusal.isEmpty() || !backup.savedUtc.isValid())
        fail(QStringLiteral("listed as ") + backup.name + u' ' + backup.refusal);

    LocalFileStore store;
    const StationBook current(programFolder());
    const ReceiverBackupContents contents = ReadReceiverBackup(current, backup, store);
    if (!contents.hasListFile || contents.hasUserFile != (split >= 0))
        fail(QStringLiteral("files not seen as written"));
    if (!contents.read()) {
        // Only what the receiver's disk could not hold is refused.
        if (!contents.load.failure) fail(QStringLiteral("refused without a reason"));
        if (files.size() <= ReceiverDiskSize)
            fail(QStringLiteral("refused: ") + contents.load.failure->reason);
        return 0;
    }
    for (ListKind kind : AllListKinds) {
        const int count = contents.counts[size_t(kind)];
        if (count != contents.load.book->list(kind).count())
            fail(QStringLiteral("count %1 differs from the list read").arg(int(kind)));
        if (count < 0 || count > MaxFileRecords)
            fail(QStringLiteral("count %1 is %2").arg(int(kind)).arg(count));
    }
    if (contents.restorable() != (split >= 0)) fail(QStringLiteral("restorable is wrong"));
    return 0;
}
