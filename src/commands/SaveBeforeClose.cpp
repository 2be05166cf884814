#include "commands/SaveBeforeClose.h"

#include <QStringList>

#include "commands/CommandTexts.h"
#include "commands/MessagePresenter.h"

QString SaveBeforeCloseText(const ListWriteResult& result) {
    QStringList lines;
    for (const ListWriteFailure& failure : result.failures)
        lines.append(CantWriteFileText(failure.path, failure.reason));
    if (lines.isEmpty()) lines.append(CantWriteFileText(result.failedPath, result.reason));
    lines.append(QStringLiteral(
        "The changes are not saved yet. Free some space, then choose Retry to save them again."));
    return lines.join(QLatin1Char('\n'));
}

ListWriteResult SaveBeforeClose(const std::function<ListWriteResult()>& save,
                                MessagePresenter& messages) {
    for (;;) {
        const ListWriteResult result = save();
        if (result.ok) return result;
        if (messages.show(ProgramTitle, SaveBeforeCloseText(result), MessageButtons::RetryClose) !=
            MessageAnswer::Retry)
            return result;
    }
}
