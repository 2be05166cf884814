#include "session/TransferMessages.h"

#include <QCoreApplication>

#include "session/CommandTexts.h"

QString TransferMessageText(const TransferOutcome& outcome) {
    switch (outcome.kind) {
        case TransferOutcome::Kind::Done:
            return {};
        case TransferOutcome::Kind::NoReceiver:
            return QCoreApplication::translate("TransferMessages",
                                               "Can't find disk,please connect DRM receiver to PC");
        case TransferOutcome::Kind::MissingFile:
            return QCoreApplication::translate(
                       "TransferMessages",
                       "Can't find any file: %1!Please confirm whether the file is exist")
                .arg(outcome.file.path);
        case TransferOutcome::Kind::WorkingCopyNotWritten:
            return CantWriteFileText(outcome.file);
        case TransferOutcome::Kind::Failed:
            return CantCopyFileText(outcome.file);
    }
    return {};
}
