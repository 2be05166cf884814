// Add to and Replace the DRM or AM list: what the schedule window chose, made
// into one undo step each.

#include "commands/ScheduleChoiceCommands.h"

#include <QCoreApplication>
#include <algorithm>

#include "commands/CommandContext.h"
#include "commands/MessagePresenter.h"
#include "model/ShownText.h"
#include "rules/FieldRules.h"
#include "schedule/ScheduleChoice.h"
#include "session/CommandTexts.h"

namespace {

QString replaceStepText(ListKind list, qsizetype count) {
    if (list == ListKind::AM)
        return count == 1
                   ? QCoreApplication::translate("ShortwaveChoiceCommands",
                                                 "Replace AM List with 1 station from the schedule")
                   : QCoreApplication::translate(
                         "ShortwaveChoiceCommands",
                         "Replace AM List with %1 stations from the schedule")
                         .arg(count);
    return count == 1
               ? QCoreApplication::translate("ScheduleChoiceCommands",
                                             "Replace DRM List with 1 station from the schedule")
               : QCoreApplication::translate("ScheduleChoiceCommands",
                                             "Replace DRM List with %1 stations from the schedule")
                     .arg(count);
}

}  // namespace

void ScheduleChoiceCommands::showScheduleChoiceBoxes(const ScheduleChoice& choice, bool cut) {
    // One box per kind of refusal, as the AM list's own checks word them.
    if (choice.outsideAmRanges > 0)
        m_context.messages.show(ProgramTitle,
                                FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor));
    if (choice.limitReached() || cut)
        m_context.messages.show(ProgramTitle, ShownText(ListFullMessage));
}

ScheduleChoiceTaken ScheduleChoiceCommands::takeScheduleChoice(const ScheduleChoice& choice,
                                                               ScheduleChoiceKind kind) {
    ScheduleChoiceTaken taken{kind, static_cast<int>(choice.records.size()), false, choice};
    StationList& list = m_context.book.list(choice.list);
    if (kind == ScheduleChoiceKind::Add) {
        // The choice was made against these very rows; the limit holds all the same.
        const qsizetype room = std::max(0, MaxListRecords - list.count());
        const bool cut = choice.records.size() > room;
        m_context.pushAppended(list, choice.records.first(std::min(room, choice.records.size())));
        showScheduleChoiceBoxes(choice, cut);
        m_context.window.showListTotal();
        return taken;
    }
    // The DRM list's Replace tells of refusals and the limit in its text alone.
    if (choice.list == ListKind::AM)
        showScheduleChoiceBoxes(choice, choice.records.size() > MaxListRecords);
    if (choice.records.isEmpty()) {
        // Unlike a whole schedule, a choice that gives nothing is no reason to
        // empty the list: the listener picked the wrong rows.
        taken.kept = true;
        m_context.window.showListTotal();
        return taken;
    }
    ListsReplacedStep::Lists after = m_context.snapshot({choice.list});
    auto& records = after.records[static_cast<size_t>(choice.list)];
    records = choice.records.first(std::min<qsizetype>(MaxListRecords, choice.records.size()));
    if (*records != list.records()) {
        // Named before the rows move into the step.
        const QString name = replaceStepText(choice.list, records->size());
        m_context.pushStep(new ListsReplacedStep(
            name, m_context.book, m_context.snapshot({choice.list}), std::move(after)));
    }
    m_context.window.showListTotal();
    return taken;
}
