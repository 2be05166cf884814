// Add to DRM List and Replace DRM List: what the schedule window chose, made
// into one undo step each.

#include <QCoreApplication>
#include <algorithm>

#include "session/CommandTexts.h"
#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "session/ScheduleBrowserMessages.h"
#include "model/ShownText.h"
#include "schedule/ScheduleChoice.h"

QString ListCommands::addScheduleChoice(const ScheduleChoice& choice) {
    StationList& drm = m_book.list(ListKind::DRM);
    const int firstNew = drm.count();
    // The choice was made against these very rows; the limit holds all the same.
    const qsizetype room = std::max(0, MaxListRecords - firstNew);
    const bool cut = choice.records.size() > room;
    pushAppended(drm, choice.records.first(std::min(room, choice.records.size())));
    if (choice.limitReached() || cut) m_messages.show(ProgramTitle, ShownText(ListFullMessage));
    m_window.showListTotal();
    return ScheduleChoiceText(choice, ScheduleChoiceKind::Add);
}

QString ListCommands::replaceWithScheduleChoice(const ScheduleChoice& choice) {
    if (choice.records.isEmpty()) {
        // Unlike a whole schedule, a choice that gives nothing is no reason to
        // empty the list: the listener picked the wrong rows.
        m_window.showListTotal();
        const QString why = ScheduleChoiceReasons(choice).join(QStringLiteral("; "));
        const QString kept = QCoreApplication::translate(
            "ScheduleChoiceCommands", "The DRM list was kept: no chosen entry gives a station");
        return why.isEmpty() ? kept : kept + QStringLiteral("; ") + why;
    }
    ListsReplacedStep::Lists after = snapshot({ListKind::DRM});
    auto& records = after.records[static_cast<size_t>(ListKind::DRM)];
    records = choice.records.first(std::min<qsizetype>(MaxListRecords, choice.records.size()));
    if (*records != m_book.list(ListKind::DRM).records()) {
        const auto count = records->size();
        pushStep(new ListsReplacedStep(
            (count == 1
                 ? QCoreApplication::translate("ScheduleChoiceCommands",
                                               "Replace DRM List with 1 station from the schedule")
                 : QCoreApplication::translate(
                       "ScheduleChoiceCommands",
                       "Replace DRM List with %1 stations from the schedule")
                       .arg(count)),
            m_book, snapshot({ListKind::DRM}), std::move(after)));
    }
    m_window.showListTotal();
    return ScheduleChoiceText(choice, ScheduleChoiceKind::Replace);
}
