#include "schedule/network/LastDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "schedule/ScheduleFile.h"

std::optional<FileFailure> KeepLastDownload(const QString& folder, const QByteArray& bytes) {
    if (folder.isEmpty()) return std::nullopt;
    if (!QDir().mkpath(folder))
        return FileFailure{
            folder, QCoreApplication::translate("LastDownload", "The folder cannot be made")};
    const QString path = QDir(folder).filePath(LastDownloadFileName);
    // A link put there is not followed to whatever file it names.
    if (QFileInfo(path).isSymLink())
        return FileFailure{path,
                           QCoreApplication::translate("LastDownload", "It is a symbolic link")};
    return ReplaceFileContents(path, bytes);
}

std::optional<LastDownload> FindLastDownload(const QString& folder) {
    if (folder.isEmpty()) return std::nullopt;
    const QString path = QDir(folder).filePath(LastDownloadFileName);
    const QFileInfo info(path);
    // Offered only when opening it would read it: a link there is not ours,
    // a file past the reader's cap would only be refused.
    if (info.isSymLink() || !info.exists() ||
        !OutsideFileRefusal(path, MaxScheduleFileBytes, OutsideLinks::Refuse).isEmpty())
        return std::nullopt;
    return LastDownload{path, info.lastModified().toUTC()};
}
