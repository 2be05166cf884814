/*
 * Turns counts of schedule entries into the English sentences shown after a rebuild or after Add
 * and Replace. The counts per refusal become Parts, each a number with a phrase that agrees with
 * it, and partsText joins them around a verb such as "left out" or "refused". LeftOutText and
 * ScheduleChoiceText both take this path, so a changed phrase changes in both. Counts of zero drop
 * out on the way.
 */
#include "commands/ScheduleBrowserMessages.h"

#include <QStringList>

namespace {

// The reason as the verb phrase of "n entries ...", singular or plural.
QString reasonPhrase(ScheduleRefusal refusal, int n) {
    // n only picks the verb form; partsText puts the number in front.
    const bool one = n == 1;
    switch (refusal) {
        case ScheduleRefusal::OverMidnight:
            return one ? QStringLiteral("runs over midnight") : QStringLiteral("run over midnight");
        case ScheduleRefusal::BadTime:
            return one ? QStringLiteral("has a bad time") : QStringLiteral("have a bad time");
        case ScheduleRefusal::BadFrequency:
            return one ? QStringLiteral("has a bad frequency")
                       : QStringLiteral("have a bad frequency");
        case ScheduleRefusal::SameStartStop:
            return one ? QStringLiteral("starts and stops at the same time")
                       : QStringLiteral("start and stop at the same time");
        case ScheduleRefusal::Incomplete:
            return one ? QStringLiteral("is incomplete") : QStringLiteral("are incomplete");
        case ScheduleRefusal::None:
            break;
    }
    return {};
}

struct Part {
    int count;
    QString phrase;
};

// The reasons in a fixed order, the commonest first in real schedules.
QList<Part> partsOf(const std::array<int, ScheduleRefusalCount>& refused, int unread) {
    QList<Part> parts;
    // A refusal missing from this list goes unmentioned and uncounted in the texts, even when
    // reasonPhrase has words for it.
    for (ScheduleRefusal r :
         {ScheduleRefusal::OverMidnight, ScheduleRefusal::BadTime, ScheduleRefusal::BadFrequency,
          ScheduleRefusal::SameStartStop, ScheduleRefusal::Incomplete}) {
        const int n = refused[static_cast<size_t>(r)];
        if (n > 0) parts.append({n, reasonPhrase(r, n)});
    }
    if (unread > 0) parts.append({unread, QStringLiteral("did not fit into the list")});
    return parts;
}

QString was(int n) { return n == 1 ? QStringLiteral("was") : QStringLiteral("were"); }

// "3 run over midnight and were <verb>", or "5 were <verb> (3 ..., 2 ...)".
QString partsText(const QList<Part>& parts, const QString& verb) {
    if (parts.isEmpty()) return {};
    // A single reason needs no total, as it would only repeat the number.
    if (parts.size() == 1)
        return QString::number(parts[0].count) + u' ' + parts[0].phrase + QStringLiteral(" and ") +
               was(parts[0].count) + u' ' + verb;
    int total = 0;
    QStringList each;
    for (const Part& p : parts) {
        total += p.count;
        each << QString::number(p.count) + u' ' + p.phrase;
    }
    // Counts of 3 and 2 give a total of 5, and the verb agrees with that total, not with the
    // separate counts.
    return QString::number(total) + u' ' + was(total) + u' ' + verb + QStringLiteral(" (") +
           each.join(QStringLiteral(", ")) + u')';
}

QString stations(int n) {
    return QString::number(n) + (n == 1 ? QStringLiteral(" station") : QStringLiteral(" stations"));
}

}  // namespace

QString LeftOutText(const RebuildLeftOut& leftOut) {
    const QString text =
        partsText(partsOf(leftOut.refused, leftOut.unread), QStringLiteral("left out"));
    // Empty stays empty, without the pointer to Browse Schedule; RebuildSummaryText tells by this
    // that nothing was left out.
    return text.isEmpty() ? text : text + QStringLiteral(" \u2014 Browse Schedule shows them");
}

QString RebuildSummaryText(const RebuildLeftOut& leftOut) {
    const QString leftOutText = LeftOutText(leftOut);
    return leftOutText.isEmpty() ? stations(leftOut.stations)
                                 : stations(leftOut.stations) + QStringLiteral("; ") + leftOutText;
}

QString ScheduleChoiceText(const ScheduleChoice& choice, ScheduleChoiceKind kind) {
    // The first part is there even when no record was taken ("0 stations added"); the others
    // appear only for counts above zero.
    QStringList parts;
    const int records = static_cast<int>(choice.records.size());
    parts << (kind == ScheduleChoiceKind::Add
                  ? stations(records) + QStringLiteral(" added")
                  : QStringLiteral("The DRM list now holds ") + stations(records));
    if (choice.entriesSplit > 0)
        parts << QString::number(choice.entriesSplit) + u' ' +
                     (choice.entriesSplit == 1 ? QStringLiteral("runs") : QStringLiteral("run")) +
                     QStringLiteral(" over midnight and went in as two");
    if (choice.duplicates > 0)
        parts << QString::number(choice.duplicates) + u' ' + was(choice.duplicates) +
                     QStringLiteral(" already in the list");
    // Zero for unread, because entries over the limit were not refused: they get a part of their
    // own at the end.
    QList<Part> refused = partsOf(choice.refused, 0);
    if (!refused.isEmpty()) parts << partsText(refused, QStringLiteral("refused"));
    if (choice.overLimit > 0)
        parts << QString::number(choice.overLimit) + QStringLiteral(" did not fit into the list");
    return parts.join(QStringLiteral("; "));
}

// The reason follows the exclamation mark directly, so any space or line break between them has to
// come with it.
QString CannotOpenScheduleMessage(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot open the schedule file ") + path + QLatin1Char('!') + reason;
}
