/*
 * Turns a pair of receiver files into a new book: each is read through the file store, written to
 * a temporary folder and converted there, and the loaders then run on the copies. The current book
 * only lends its program folder and context, so a failure at any step leaves it as it was.
 */
#include "receiver/ReceiverFilesLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "receiver/ReceiverFileNames.h"

std::unique_ptr<StationBook> LoadConvertedFiles(const StationBook& current, const QString& listCopy,
                                                const QString& userCopy) {
    auto book = std::make_unique<StationBook>(current.programFolder());
    ListFileContext& context = book->context();
    context = current.context();
    // The loaders read the files the context names.
    context.listFilePath = listCopy;
    context.userFilePath = userCopy;
    LoadAllLists(*book);
    // The copies may be gone once the caller returns, so the new book must not keep their paths.
    context.listFilePath = current.context().listFilePath;
    context.userFilePath = current.context().userFilePath;
    return book;
}

ReceiverFilesLoad LoadReceiverFiles(const StationBook& current, const QString& listFile,
                                    const QString& userFile, FileStore& files,
                                    MissingFile missing) {
    ReceiverFilesLoad result;
    // Deletes its folder on every return, so it has to outlive the loading at the end.
    QTemporaryDir temp;
    if (!temp.isValid()) {
        result.failure = FileFailure{QDir::tempPath(), temp.errorString()};
        return result;
    }
    // Paired with sources by index: 0 is the list file, 1 the user file.
    const QString copies[] = {temp.filePath(ReceiverListFileName),
                              temp.filePath(ReceiverUserFileName)};
    const QString sources[] = {listFile, userFile};
    for (int i = 0; i < 2; ++i) {
        // A link, even one leading nowhere, is there: the read refuses it.
        if (!files.exists(sources[i]) && !files.isLink(sources[i])) {
            // The loaders leave a list empty when its file is not there.
            if (missing == MissingFile::ReadAsEmpty) continue;
            result.failure = FileFailure{
                sources[i],
                QCoreApplication::translate("ReceiverFilesLoad", "The file does not exist")};
            result.missingFile = true;
            return result;
        }
        QByteArray bytes;
        if (std::optional<FileFailure> failure =
                files.read(sources[i], FileStore::Source::Receiver, bytes)) {
            result.failure = failure;
            return result;
        }
        // A scratch copy: nothing to wait for the disk for.
        QFile copy(copies[i]);
        // QFile buffers what it is given, so a full disk may show only at the flush, while the
        // error can still be returned.
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() ||
            !copy.flush()) {
            result.failure = FileFailure{copies[i], copy.errorString()};
            return result;
        }
        copy.close();
        // A value returned here means failure; its own reason is replaced by a general one.
        if (ConvertWorkingCopyToUtf16(copies[i])) {
            result.failure =
                FileFailure{copies[i], QCoreApplication::translate(
                                           "ReceiverFilesLoad", "The file could not be converted")};
            return result;
        }
    }
    // With ReadAsEmpty either copy may be absent here; with both absent the result is still a
    // book, not a failure.
    result.book = LoadConvertedFiles(current, copies[0], copies[1]);
    return result;
}
