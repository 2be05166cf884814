/*
 * Chooses the user's message for the outcome of a transfer by its kind, filling in the file or the
 * receivers' folders where the kind has them. The two kinds about a failed write or copy take
 * their wording from the shared command texts.
 */
#include "session/TransferMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "session/CommandTexts.h"

QString TransferMessageText(const TransferOutcome& outcome) {
    switch (outcome.kind) {
        // Success has no message, so an empty result means there is nothing to show.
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
        case TransferOutcome::Kind::SeveralReceivers: {
            QStringList shown;
            // One folder to a line, cleaned for display: "/media/radio/" is shown as
            // "/media/radio".
            for (const QString& root : outcome.roots) shown.append(QDir::cleanPath(root));
            return QCoreApplication::translate(
                       "TransferMessages",
                       "More than one receiver is connected; choose one of them:\n%1")
                .arg(shown.join(QLatin1Char('\n')));
        }
    }
    // Reached only by a value outside the cases above.
    return {};
}
