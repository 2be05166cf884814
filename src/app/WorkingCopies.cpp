/*
 * Readies the list file and the user file at start-up, fills the book's lists from them and writes
 * them back at shutdown. PrepareWorkingCopies has to run before LoadWorkingCopies: it returns each
 * file's converted bytes along with the notices, and loading parses those bytes, going to the
 * files only where they are empty. SaveFailureText turns the result of a failed write into one
 * message.
 */
#include "app/WorkingCopies.h"

#include <QFileInfo>

#include "files/ListLoaders.h"
#include "files/ResetFileAttributes.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"

namespace {

QString keptAsideText(const QString& path, const QString& aside) {
    return QStringLiteral(
               "The station list file %1 could not be read. Its contents were kept as %2; "
               "the lists start without it.")
        .arg(path, aside);
}

QString notKeptText(const QString& path, const QString& reason) {
    return QStringLiteral(
               "The station list file %1 could not be read, nor kept aside (%2). It is left as "
               "it is; the lists start without it.")
        .arg(path, reason);
}

}  // namespace

PreparedCopies PrepareWorkingCopies(const StationBook& book, const QDateTime& nowUtc) {
    PreparedCopies prepared;
    struct Copy {
        QString path;
        QStringList sections;
        // Points into the PreparedCopies being built, so the converted bytes land in the result
        // itself.
        QByteArray* converted;
        bool leftAlone = false;  // unreadable and could not be kept aside
    };
    Copy copies[] = {{book.context().listFilePath, ListFileSections(), &prepared.list},
                     {book.context().userFilePath, UserFileSections(), &prepared.user}};
    QStringList& notices = prepared.notices;
    for (Copy& copy : copies) {
        const QFileInfo info(copy.path);
        if (info.exists()) {
            ResetFileAttributes(copy.path);
            // A folder in a copy's place is no copy to keep aside; every write
            // to it fails and says so.
            if (!info.isFile() || WorkingCopyReadable(copy.path, copy.sections)) continue;
            QString reason;
            const QString aside = KeepUnreadableWorkingCopy(copy.path, nowUtc, &reason);
            if (aside.isEmpty()) {
                // Nothing else holds these contents, so the loop below must not convert the file
                // in place.
                copy.leftAlone = true;
                notices.append(notKeptText(copy.path, reason));
                continue;
            }
            notices.append(keptAsideText(copy.path, aside));
        }
        // Reached when the file is missing and when its old contents were just kept aside. Should
        // the write fail for a missing file, the loop below passes over the path because nothing
        // exists there.
        int32_t code = Utf8Encoding;
        WriteTextFile(copy.path, QStringLiteral(" "), false, code, Utf8Encoding, true);
    }
    for (const Copy& copy : copies) {
        if (copy.leftAlone || !QFileInfo::exists(copy.path)) continue;
        // Whatever a failed conversion put into the bytes is dropped, since empty bytes are what
        // sends LoadWorkingCopies to the file.
        if (!ConvertWorkingCopyToUtf16(copy.path, nullptr, copy.converted)) copy.converted->clear();
    }
    return prepared;
}

void LoadWorkingCopies(StationBook& book, const PreparedCopies& prepared) {
    // The texts the conversion already holds are parsed where they lie; the
    // file is read only for a copy it could not convert.
    if (prepared.list.isEmpty()) {
        LoadDRMList(book);
        LoadAMList(book);
        LoadFMList(book);
    } else {
        LoadListsFromText(book, MarkedUtf16LEText(prepared.list));
    }
    // Each copy is judged on its own: one may come from its bytes while the other is read from
    // disk.
    if (prepared.user.isEmpty())
        LoadFavouriteList(book);
    else
        LoadFavouritesFromText(book, MarkedUtf16LEText(prepared.user));
}

ListWriteResult SaveWorkingCopies(const StationBook& book) {
    ListWriteResult result = WriteListFiles(book);
    ResetFileAttributes(book.context().userFilePath);
    return result;
}

QString SaveFailureText(const ListWriteResult& result) {
    QStringList parts;
    for (const ListWriteFailure& failure : result.failures)
        parts.append(QStringLiteral("The station lists could not be saved to %1.\n%2")
                         .arg(failure.path, failure.reason));
    // With no entries in failures, the result's own path and reason make the one paragraph, so the
    // message is never blank.
    if (parts.isEmpty())
        parts.append(QStringLiteral("The station lists could not be saved to %1.\n%2")
                         .arg(result.failedPath, result.reason));
    return parts.join(QStringLiteral("\n\n"));
}
