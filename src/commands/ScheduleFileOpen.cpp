/*
 * Gives the caller either the text or no value with the box already shown; empty text from a
 * successful read still counts as a value.
 */
#include "commands/ScheduleFileOpen.h"

#include "commands/MessagePresenter.h"
#include "schedule/ScheduleFile.h"
#include "session/ScheduleBrowserMessages.h"

std::optional<QString> OpenScheduleFile(const QString& path, int codePage,
                                        MessagePresenter& messages) {
    ScheduleFileText file = ReadScheduleFile(path, codePage);
    if (!file.ok) {
        messages.show(ProgramTitle, CannotOpenScheduleMessage(path, file.reason));
        return std::nullopt;
    }
    return std::move(file.text);
}
