#include "commands/ScheduleFileOpen.h"

#include "commands/MessageBox.h"
#include "commands/ScheduleBrowserMessages.h"
#include "schedule/ScheduleFile.h"

std::optional<QString> OpenScheduleFile(const QString& path, int codePage) {
    ScheduleFileText file = ReadScheduleFile(path, codePage);
    if (!file.ok) {
        ShowMessage(ProgramTitle, CannotOpenScheduleMessage(path, file.reason));
        return std::nullopt;
    }
    return std::move(file.text);
}
