/*
 * Maps the outcome of a transfer to the text shown for it, chosen by kind; an empty text means
 * there is nothing to report.
 */
#include "commands/TransferMessages.h"

#include "commands/CommandTexts.h"

QString TransferMessageText(const TransferOutcome& outcome) {
    switch (outcome.kind) {
        case TransferOutcome::Kind::Done:
            return {};
        case TransferOutcome::Kind::NoReceiver:
            return QStringLiteral("Can't find disk,please connect DRM receiver to PC");
        case TransferOutcome::Kind::MissingFile:
            return QStringLiteral("Can't find any file: ") + outcome.file.path +
                   QStringLiteral("!Please confirm whether the file is exist");
        case TransferOutcome::Kind::WorkingCopyNotWritten:
            return CantWriteFileText(outcome.file);
        case TransferOutcome::Kind::Failed:
            return CantCopyFileText(outcome.file);
    }
    // Reached only when kind matches no case above; the empty text then reads the same as Done.
    return {};
}
