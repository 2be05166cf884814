/*
 * Puts the counts of a schedule rebuild, or of a choice added to or replacing a list, into
 * sentences for the user. Counts of zero drop out, and the parts left are joined into one line.
 * The rebuild texts and the DRM refusals share the helpers that pair a count with its reason; the
 * AM list has helpers of its own, whose translations are looked up under another context. A
 * choice's text starts with what happened to the list, followed by the reasons that apply to that
 * list.
 */
#include "session/ScheduleBrowserMessages.h"

#include <QCoreApplication>
#include <QStringList>

#include "rules/FieldRules.h"

namespace {

// The reason as the verb phrase of "n entries ...", singular or plural.
QString reasonPhrase(ScheduleRefusal refusal, int n) {
    // Both forms are written out whole, so that a translation can change the entire phrase with
    // the number and the string extraction finds complete literals.
    const bool one = n == 1;
    switch (refusal) {
        case ScheduleRefusal::OverMidnight:
            return one ? QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "runs over midnight")
                       : QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "run over midnight");
        case ScheduleRefusal::BadTime:
            return one ? QCoreApplication::translate("ScheduleBrowserMessages", "has a bad time")
                       : QCoreApplication::translate("ScheduleBrowserMessages", "have a bad time");
        case ScheduleRefusal::BadFrequency:
            return one ? QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "has a bad frequency")
                       : QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "have a bad frequency");
        case ScheduleRefusal::SameStartStop:
            return one ? QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "starts and stops at the same time")
                       : QCoreApplication::translate("ScheduleBrowserMessages",
                                                     "start and stop at the same time");
        case ScheduleRefusal::Incomplete:
            return one ? QCoreApplication::translate("ScheduleBrowserMessages", "is incomplete")
                       : QCoreApplication::translate("ScheduleBrowserMessages", "are incomplete");
        // No phrase belongs to this value; partsOf does not ask for it.
        case ScheduleRefusal::None:
            break;
    }
    return {};
}

// The phrase is already in the singular or plural that fits the count, so the two are set
// together.
struct Part {
    int count;
    QString phrase;
};

// The reasons in a fixed order, the commonest first in real schedules.
QList<Part> partsOf(const std::array<int, ScheduleRefusalCount>& refused, int unread) {
    // Only the reasons named in this loop are told. A new ScheduleRefusal value needs a place here
    // and a phrase in reasonPhrase, or its count drops out of the message without a sign.
    QList<Part> parts;
    for (ScheduleRefusal r :
         {ScheduleRefusal::OverMidnight, ScheduleRefusal::BadTime, ScheduleRefusal::BadFrequency,
          ScheduleRefusal::SameStartStop, ScheduleRefusal::Incomplete}) {
        // The array is indexed by the enum's value, not by the place in this loop, so the order
        // told can change freely.
        const int n = refused[static_cast<size_t>(r)];
        if (n > 0) parts.append({n, reasonPhrase(r, n)});
    }
    if (unread > 0)
        parts.append({unread, QCoreApplication::translate("ScheduleBrowserMessages",
                                                          "did not fit into the list")});
    return parts;
}

QString was(int n) {
    return n == 1 ? QCoreApplication::translate("ScheduleBrowserMessages", "was")
                  : QCoreApplication::translate("ScheduleBrowserMessages", "were");
}

// "3 run over midnight and were <verb>", or "5 were <verb> (3 ..., 2 ...)".
QString partsText(const QList<Part>& parts, const QString& verb) {
    // The empty text tells LeftOutText that there is nothing to add.
    if (parts.isEmpty()) return {};
    // A single reason needs no total: one entry gives "1 runs over midnight and was left out".
    if (parts.size() == 1)
        return QCoreApplication::translate("ScheduleBrowserMessages", "%1 %2 and %3 %4")
            .arg(QString::number(parts[0].count), parts[0].phrase, was(parts[0].count), verb);
    // The verb follows the total while each phrase follows its own count: one entry over midnight
    // and one with a bad time give "2 were left out (1 runs over midnight, 1 has a bad time)".
    int total = 0;
    QStringList each;
    for (const Part& p : parts) {
        total += p.count;
        each << QString::number(p.count) + u' ' + p.phrase;
    }
    return QCoreApplication::translate("ScheduleBrowserMessages", "%1 %2 %3 (%4)")
        .arg(QString::number(total), was(total), verb, each.join(QStringLiteral(", ")));
}

// Zero takes the plural: "0 stations".
QString stations(int n) {
    return n == 1 ? QCoreApplication::translate("ScheduleBrowserMessages", "%1 station").arg(n)
                  : QCoreApplication::translate("ScheduleBrowserMessages", "%1 stations").arg(n);
}

}  // namespace

QString LeftOutText(const RebuildLeftOut& leftOut) {
    const QString text =
        partsText(partsOf(leftOut.refused, leftOut.unread),
                  QCoreApplication::translate("ScheduleBrowserMessages", "left out"));
    // The hint to Browse Schedule is added only when something was left out; otherwise the text
    // stays empty, which RebuildSummaryText tests for.
    return text.isEmpty() ? text
                          : QCoreApplication::translate("ScheduleBrowserMessages",
                                                        "%1 \u2014 Browse Schedule shows them")
                                .arg(text);
}

QString RebuildSummaryText(const RebuildLeftOut& leftOut) {
    const QString leftOutText = LeftOutText(leftOut);
    return leftOutText.isEmpty() ? stations(leftOut.stations)
                                 : stations(leftOut.stations) + QStringLiteral("; ") + leftOutText;
}

namespace {

// The AM list's texts keep the words their translations were made for.
QString amStations(int n) {
    // The singular holds its number in the text and has no placeholder, so arg() is called for the
    // plural only.
    return n == 1 ? QCoreApplication::translate("ShortwaveAmChoice", "1 station")
                  : QCoreApplication::translate("ShortwaveAmChoice", "%1 stations").arg(n);
}

// The same English words as was(), but looked up under the AM list's context, where their
// translations are.
QString amWas(int n) {
    return n == 1 ? QCoreApplication::translate("ShortwaveAmChoice", "was")
                  : QCoreApplication::translate("ShortwaveAmChoice", "were");
}

// The parts come in a fixed order: split, duplicate, refused, over the limit. Split entries are
// told although they did go in, because one entry then gave two stations.
QStringList drmReasons(const ScheduleChoiceCounts& choice) {
    QStringList parts;
    if (choice.entriesSplit > 0)
        parts << QCoreApplication::translate("ScheduleBrowserMessages",
                                             "%1 %2 over midnight and went in as two")
                     .arg(QString::number(choice.entriesSplit),
                          choice.entriesSplit == 1
                              ? QCoreApplication::translate("ScheduleBrowserMessages", "runs")
                              : QCoreApplication::translate("ScheduleBrowserMessages", "run"));
    if (choice.duplicates > 0)
        parts << QCoreApplication::translate("ScheduleBrowserMessages", "%1 %2 already in the list")
                     .arg(QString::number(choice.duplicates), was(choice.duplicates));
    // Passes 0 for the unread ones, since entries beyond the limit have their own count and part
    // below. The test for empty keeps an empty part out of the list, which would show as a stray
    // "; " in the joined text.
    QList<Part> refused = partsOf(choice.refused, 0);
    if (!refused.isEmpty())
        parts << partsText(refused,
                           QCoreApplication::translate("ScheduleBrowserMessages", "refused"));
    if (choice.overLimit > 0)
        parts << QCoreApplication::translate("ScheduleBrowserMessages",
                                             "%1 did not fit into the list")
                     .arg(choice.overLimit);
    return parts;
}

// Does not go through the reasons one by one as the DRM side does: a frequency outside the AM
// ranges is explained with the rule's own message, and the remaining refusals are one count that
// points to the Refused column.
QStringList amReasons(const ScheduleChoiceCounts& choice) {
    QStringList parts;
    if (choice.duplicates > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 %2 already in the list")
                     .arg(QString::number(choice.duplicates), amWas(choice.duplicates));
    if (choice.outsideAmRanges > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 %2 refused: %3")
                     .arg(QString::number(choice.outsideAmRanges), amWas(choice.outsideAmRanges),
                          FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor));
    if (choice.refusedOther > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice",
                                             "%1 %2 refused as the Refused column says")
                     .arg(QString::number(choice.refusedOther), amWas(choice.refusedOther));
    if (choice.overLimit > 0)
        parts << QCoreApplication::translate("ShortwaveAmChoice", "%1 did not fit into the list")
                     .arg(choice.overLimit);
    return parts;
}

// "2 stations added", "The DRM list now holds 3 stations", or that the list was kept.
QString takenText(const ScheduleChoiceTaken& taken) {
    const bool am = taken.counts.list == ListKind::AM;
    // Tested before the kind: a list that was kept is told the same way for Add and Replace, and
    // the number of stations is not used.
    if (taken.kept)
        return am ? QCoreApplication::translate(
                        "ShortwaveChoiceCommands",
                        "The AM list was kept: no chosen entry gives a station")
                  : QCoreApplication::translate(
                        "ScheduleChoiceCommands",
                        "The DRM list was kept: no chosen entry gives a station");
    // For Add the number is what was added; for the other kind, below, it is what the list holds
    // afterwards.
    if (taken.kind == ScheduleChoiceKind::Add)
        return am ? QCoreApplication::translate("ShortwaveAmChoice", "%1 added")
                        .arg(amStations(taken.stations))
                  : QCoreApplication::translate("ScheduleBrowserMessages", "%1 added")
                        .arg(stations(taken.stations));
    return am ? QCoreApplication::translate("ShortwaveAmChoice", "The AM list now holds %1")
                    .arg(amStations(taken.stations))
              : QCoreApplication::translate("ScheduleBrowserMessages", "The DRM list now holds %1")
                    .arg(stations(taken.stations));
}

}  // namespace

// Replacing the AM list with 3 stations while 2 were over the limit gives "The AM list now holds 3
// stations; 2 did not fit into the list". With no reasons the first part stands alone.
QString ScheduleChoiceText(const ScheduleChoiceTaken& taken) {
    QStringList parts{takenText(taken)};
    parts << ScheduleChoiceReasons(taken.counts);
    return parts.join(QStringLiteral("; "));
}

// Words the choice as if all its records had been taken. The kept flag is false, so adding a DRM
// choice without records reads "0 stations added" and not that the list was kept.
QString ScheduleChoiceText(const ScheduleChoice& choice, ScheduleChoiceKind kind) {
    return ScheduleChoiceText(
        ScheduleChoiceTaken{kind, static_cast<int>(choice.records.size()), false, choice});
}

// The list named in the counts decides the wording, and with it which of the counts are looked at.
QStringList ScheduleChoiceReasons(const ScheduleChoiceCounts& choice) {
    return choice.list == ListKind::AM ? amReasons(choice) : drmReasons(choice);
}

// Both values go in with one arg() call, so a path that itself contains "%2" is shown as it is;
// with two calls in a row the reason would land inside the path.
QString CannotOpenScheduleMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ScheduleBrowserMessages",
                                       "Cannot open the schedule file %1!%2")
        .arg(path, reason);
}

// Zero and negative counts both give "No new station".
QString NewStationsText(int appended) {
    return appended > 0
               ? QCoreApplication::translate("SyncCommand", "The number of new station is: %1")
                     .arg(appended)
               : QCoreApplication::translate("SyncCommand", "No new station");
}
