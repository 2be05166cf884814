#include "app/WorkingCopies.h"

#include <QFileInfo>

#include "files/ListLoaders.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "files/ResetFileAttributes.h"

void PrepareWorkingCopies(const StationBook& book) {
    const QString paths[] = {book.context().listFilePath, book.context().userFilePath};
    for (const QString& path : paths) {
        if (QFileInfo::exists(path)) {
            ResetFileAttributes(path);
        } else {
            int32_t code = Utf8Encoding;
            WriteTextFile(path, QStringLiteral(" "), false, code, Utf8Encoding, true);
        }
    }
    for (const QString& path : paths)
        if (QFileInfo::exists(path)) ConvertWorkingCopyToUtf16(path);
}

void LoadWorkingCopies(StationBook& book) { LoadAllLists(book, true); }

ListWriteResult SaveWorkingCopies(const StationBook& book) {
    ListWriteResult result = WriteListFiles(book);
    ResetFileAttributes(book.context().userFilePath);
    return result;
}

QString SaveFailureText(const ListWriteResult& result) {
    return QStringLiteral("The station lists could not be saved to %1.\n%2")
        .arg(result.failedPath, result.reason);
}
