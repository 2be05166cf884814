// Add to AM List and Replace AM List: the shortwave schedule's chosen entries,
// made into one undo step each.

#include <QCoreApplication>
#include <algorithm>

#include "session/CommandTexts.h"
#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "commands/ShortwaveAmChoice.h"
#include "model/ShownText.h"
#include "rules/FieldRules.h"

void ListCommands::showShortwaveChoiceBoxes(const ShortwaveAmChoice& choice, bool cut) {
    // One box per kind of refusal, as the AM list's own checks word them.
    if (choice.outsideRanges > 0)
        m_messages.show(ProgramTitle, FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor));
    if (choice.limitReached() || cut) m_messages.show(ProgramTitle, ShownText(ListFullMessage));
}

QString ListCommands::addShortwaveChoice(const ShortwaveAmChoice& choice) {
    StationList& am = m_book.list(ListKind::AM);
    // The choice was made against these very rows; the limit holds all the same.
    const qsizetype room = std::max(0, MaxListRecords - am.count());
    const bool cut = choice.records.size() > room;
    pushAppended(am, choice.records.first(std::min(room, choice.records.size())));
    showShortwaveChoiceBoxes(choice, cut);
    m_window.showListTotal();
    return ShortwaveAmChoiceText(choice, ScheduleChoiceKind::Add);
}

QString ListCommands::replaceAmWithShortwaveChoice(const ShortwaveAmChoice& choice) {
    showShortwaveChoiceBoxes(choice, choice.records.size() > MaxListRecords);
    if (choice.records.isEmpty()) {
        // A choice that gives nothing is no reason to empty the list.
        m_window.showListTotal();
        const QString why = ShortwaveAmChoiceReasons(choice).join(QStringLiteral("; "));
        const QString kept = QCoreApplication::translate(
            "ShortwaveChoiceCommands", "The AM list was kept: no chosen entry gives a station");
        return why.isEmpty() ? kept : kept + QStringLiteral("; ") + why;
    }
    ListsReplacedStep::Lists after = snapshot({ListKind::AM});
    auto& records = after.records[static_cast<size_t>(ListKind::AM)];
    records = choice.records.first(std::min<qsizetype>(MaxListRecords, choice.records.size()));
    if (*records != m_book.list(ListKind::AM).records()) {
        const auto count = records->size();
        pushStep(new ListsReplacedStep(
            count == 1
                ? QCoreApplication::translate("ShortwaveChoiceCommands",
                                              "Replace AM List with 1 station from the schedule")
                : QCoreApplication::translate("ShortwaveChoiceCommands",
                                              "Replace AM List with %1 stations from the schedule")
                      .arg(count),
            m_book, snapshot({ListKind::AM}), std::move(after)));
    }
    m_window.showListTotal();
    return ShortwaveAmChoiceText(choice, ScheduleChoiceKind::Replace);
}
