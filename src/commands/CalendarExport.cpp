/*
 * Writes broadcasts to a calendar file and reports the result. The whole content is composed in
 * memory before the file is replaced; a failure goes to a message box and ends the export, while
 * success puts a note in the window made of the events written and the entries left out.
 */
#include "commands/CalendarExport.h"

#include <QCoreApplication>
#include <QDir>

#include "commands/CommandContext.h"
#include "commands/ListWindow.h"
#include "commands/MessagePresenter.h"
#include "files/AtomicFile.h"
#include "rules/RefusalTitles.h"
#include "session/CommandTexts.h"

bool ExportCalendar(CommandContext& context, const QVector<CalendarBroadcast>& broadcasts,
                    const QString& path, const QDateTime& now) {
    const CalendarFile calendar = ComposeCalendar(broadcasts, now);
    if (const std::optional<FileFailure> failure = ReplaceFileContents(path, calendar.bytes)) {
        context.messages.show(ProgramTitle, CantWriteFileText(*failure));
        return false;
    }
    // Zero events take the plural text and still count as success. The path is filled in last, so
    // a "%1" inside it is not taken for a place to fill.
    const QString written =
        calendar.events == 1
            ? QCoreApplication::translate("CalendarExport", "1 event written to %1")
                  .arg(QDir::toNativeSeparators(path))
            : QCoreApplication::translate("CalendarExport", "%1 events written to %2")
                  .arg(calendar.events)
                  .arg(QDir::toNativeSeparators(path));
    // Empty when nothing was left out, so the note then ends with the path.
    const QString leftOut =
        calendar.leftOut == 0 ? QString()
        : calendar.leftOut == 1
            ? QCoreApplication::translate("CalendarExport",
                                          "; 1 entry has no time on air or no day left in its "
                                          "season")
            : QCoreApplication::translate("CalendarExport",
                                          "; %1 entries have no time on air or no day left in "
                                          "their season")
                  .arg(calendar.leftOut);
    context.window.showNote(written + leftOut);
    return true;
}
