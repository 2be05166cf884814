/*
 * Repeats the save until no file fails or the listener stops asking for a retry; the number of
 * tries has no limit.
 */
#include "commands/SaveBeforeClose.h"

#include <QCoreApplication>

#include "commands/MessagePresenter.h"
#include "session/CommandTexts.h"

QString SaveBeforeCloseText(const QVector<FileFailure>& failures) {
    const QString advice = QCoreApplication::translate(
        "SaveBeforeClose",
        "The changes are not saved yet. Free some space, then choose Retry to save them again.");
    return CantWriteFilesText(failures) + QLatin1Char('\n') + advice;
}

QVector<FileFailure> SaveBeforeClose(const std::function<QVector<FileFailure>()>& save,
                                     MessagePresenter& messages) {
    for (;;) {
        // Each round's failures replace the last round's, so the box names only what failed this
        // time.
        const QVector<FileFailure> failures = save();
        if (failures.isEmpty()) return failures;
        // Any answer but Retry ends the loop.
        if (messages.show(ProgramTitle, SaveBeforeCloseText(failures),
                          MessageButtons::RetryClose) != MessageAnswer::Retry)
            return failures;
    }
}
