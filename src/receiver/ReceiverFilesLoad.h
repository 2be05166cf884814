#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "files/FileFailure.h"
#include "model/StationBook.h"
#include "receiver/FileStore.h"

// The four lists a pair of receiver files holds, read as Load From Receiver
// reads them (the working-copy conversion, then the four loaders), into a new
// book that the caller swaps in whole. The book carries the program folder and
// the list-file context of the book given, so that a value missing from the
// User.ini keeps the one it had, and its ListFilePath and UserFilePath are the
// working copies as before. Nothing is written but temporary copies.
struct ReceiverFilesLoad {
    std::unique_ptr<StationBook> book;  // null on failure
    std::optional<FileFailure> failure;
    bool missingFile = false;  // the failure is a file that does not exist
};

// What becomes of a file that is not there: Load From Receiver refuses it; a
// look at what a pair of files holds may take it as empty.
enum class MissingFile { Refuse, ReadAsEmpty };

// From the files as the receiver holds them (UTF-8, with or without a mark).
ReceiverFilesLoad LoadReceiverFiles(const StationBook& current, const QString& listFile,
                                    const QString& userFile, FileStore& files,
                                    MissingFile missing = MissingFile::Refuse);

// From copies already converted to the working copies' form (UTF-16LE), as
// Load From Receiver has them before it moves them over the working copies.
std::unique_ptr<StationBook> LoadConvertedFiles(const StationBook& current, const QString& listCopy,
                                                const QString& userCopy);
