#include "commands/TransferMessages.h"

QString TransferMessageText(const TransferOutcome& outcome) {
    switch (outcome.kind) {
        case TransferOutcome::Kind::Done:
            return {};
        case TransferOutcome::Kind::NoReceiver:
            return QStringLiteral("Can't find disk,please connect DRM receiver to PC");
        case TransferOutcome::Kind::MissingFile:
            return QStringLiteral("Can't find any file: ") + outcome.path +
                   QStringLiteral("!Please confirm whether the file is exist");
        case TransferOutcome::Kind::WorkingCopyNotWritten:
            return QStringLiteral("Can't write file: ") + outcome.path + QLatin1Char('!') +
                   outcome.reason;
        case TransferOutcome::Kind::Failed:
            return QStringLiteral("Can't copy file: ") + outcome.path + QLatin1Char('!') +
                   outcome.reason;
    }
    return {};
}
