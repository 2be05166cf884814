/*
 * Hands the bytes to the replacing write and turns a failure into one box and a false result.
 */
#include "commands/PictureFile.h"

#include "commands/MessagePresenter.h"
#include "files/AtomicFile.h"
#include "session/CommandTexts.h"

bool WritePictureFile(MessagePresenter& messages, const QString& path, const QByteArray& bytes) {
    if (const std::optional<FileFailure> failure = ReplaceFileContents(path, bytes)) {
        messages.show(ProgramTitle, CantWriteFileText(*failure));
        return false;
    }
    return true;
}
