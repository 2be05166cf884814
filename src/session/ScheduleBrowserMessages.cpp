#include "session/ScheduleBrowserMessages.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The reason as the verb phrase of "n entries ...", singular or plural.
QString reasonPhrase(ScheduleRefusal refusal, int n) {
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
    for (ScheduleRefusal r :
         {ScheduleRefusal::OverMidnight, ScheduleRefusal::BadTime, ScheduleRefusal::BadFrequency,
          ScheduleRefusal::SameStartStop, ScheduleRefusal::Incomplete}) {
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
    if (parts.isEmpty()) return {};
    if (parts.size() == 1)
        return QCoreApplication::translate("ScheduleBrowserMessages", "%1 %2 and %3 %4")
            .arg(QString::number(parts[0].count), parts[0].phrase, was(parts[0].count), verb);
    int total = 0;
    QStringList each;
    for (const Part& p : parts) {
        total += p.count;
        each << QString::number(p.count) + u' ' + p.phrase;
    }
    return QCoreApplication::translate("ScheduleBrowserMessages", "%1 %2 %3 (%4)")
        .arg(QString::number(total), was(total), verb, each.join(QStringLiteral(", ")));
}

QString stations(int n) {
    return n == 1 ? QCoreApplication::translate("ScheduleBrowserMessages", "%1 station").arg(n)
                  : QCoreApplication::translate("ScheduleBrowserMessages", "%1 stations").arg(n);
}

}  // namespace

QString LeftOutText(const RebuildLeftOut& leftOut) {
    const QString text =
        partsText(partsOf(leftOut.refused, leftOut.unread),
                  QCoreApplication::translate("ScheduleBrowserMessages", "left out"));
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

QString ScheduleChoiceText(const ScheduleChoice& choice, ScheduleChoiceKind kind) {
    const int records = static_cast<int>(choice.records.size());
    QStringList parts{kind == ScheduleChoiceKind::Add
                          ? QCoreApplication::translate("ScheduleBrowserMessages", "%1 added")
                                .arg(stations(records))
                          : QCoreApplication::translate("ScheduleBrowserMessages",
                                                        "The DRM list now holds %1")
                                .arg(stations(records))};
    parts << ScheduleChoiceReasons(choice);
    return parts.join(QStringLiteral("; "));
}

QStringList ScheduleChoiceReasons(const ScheduleChoice& choice) {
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

QString CannotOpenScheduleMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ScheduleBrowserMessages",
                                       "Cannot open the schedule file %1!%2")
        .arg(path, reason);
}

QString NewStationsText(int appended) {
    return appended > 0
               ? QCoreApplication::translate("SyncCommand", "The number of new station is: %1")
                     .arg(appended)
               : QCoreApplication::translate("SyncCommand", "No new station");
}
