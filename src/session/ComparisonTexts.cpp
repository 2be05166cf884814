/*
 * Turns the outcome of a comparison between receiver and window into user-facing text and holds no
 * state of its own. The wording takes the receiver as the old side and the window as the new one,
 * so "added" means what a save would add to the receiver. The title and the headline read the
 * whole comparison, a summary line wraps the counts of one list, and the marks and cell texts
 * serve single rows. Sentences go through translate(), while the marks and the arrow are fixed
 * characters.
 */
#include "session/ComparisonTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>

#include "model/ListKindInfo.h"
#include "receiver/ReceiverComparison.h"

QString ComparisonTexts::changedElsewhereTitle(const QDateTime& sinceUtc) {
    // The moment arrives in UTC and is turned to local time before the user's locale formats it;
    // without that step the clock time shown would be off by the zone's offset.
    const QString since = QLocale().toString(sinceUtc.toLocalTime(), QLocale::ShortFormat);
    return QCoreApplication::translate("ComparisonTexts",
                                       "The receiver was changed elsewhere since %1")
        .arg(since);
}

QString ComparisonTexts::title(const ReceiverComparison& comparison) {
    // changedSinceUtc is read only when changedElsewhere is set, so the time need not be valid
    // otherwise.
    if (comparison.changedElsewhere) return changedElsewhereTitle(comparison.changedSinceUtc);
    return QCoreApplication::translate("ComparisonTexts", "Compare With Receiver");
}

QString ComparisonTexts::headline(const ReceiverComparison& comparison) {
    // Cleaned for display: "/mnt/radio//lists/" is shown as "/mnt/radio/lists".
    const QString root = QDir::cleanPath(comparison.root);
    if (comparison.lists.same())
        return QCoreApplication::translate("ComparisonTexts",
                                           "The receiver at %1 holds the same lists as the window.")
            .arg(root);
    return QCoreApplication::translate("ComparisonTexts",
                                       "From the receiver at %1 to the lists in the window: what "
                                       "Save To Receiver would change there.")
        .arg(root);
}

QString ComparisonTexts::counts(const ListDiff& diff) {
    QStringList parts;
    // A count of zero is left out, so 3 added, 0 removed, 1 changed and 0 moved give "3 added, 1
    // changed". With all four at zero the list stays empty and "same" is returned below.
    if (diff.added)
        parts.append(QCoreApplication::translate("ComparisonTexts", "%1 added").arg(diff.added));
    if (diff.removed)
        parts.append(
            QCoreApplication::translate("ComparisonTexts", "%1 removed").arg(diff.removed));
    if (diff.changed)
        parts.append(
            QCoreApplication::translate("ComparisonTexts", "%1 changed").arg(diff.changed));
    if (diff.moved)
        parts.append(QCoreApplication::translate("ComparisonTexts", "%1 moved").arg(diff.moved));
    if (parts.isEmpty()) return QCoreApplication::translate("ComparisonTexts", "same");
    return parts.join(QStringLiteral(", "));
}

QString ComparisonTexts::listSummary(ListKind kind, const ListDiff& diff) {
    return QCoreApplication::translate("ComparisonTexts", "%1: %2")
        .arg(ShownListName(kind), counts(diff));
}

QString ComparisonTexts::rowByRow() {
    return QCoreApplication::translate(
        "ComparisonTexts",
        "Too many differences to line the rows up: they are compared one by one");
}

QString ComparisonTexts::mark(ListDiffRow::Kind kind) {
    switch (kind) {
        case ListDiffRow::Kind::Same:
            return {};
        case ListDiffRow::Kind::Added:
            return QStringLiteral("+");
        case ListDiffRow::Kind::Removed:
            return QStringLiteral("\u2212");
        case ListDiffRow::Kind::Changed:
            return QStringLiteral("~");
        case ListDiffRow::Kind::Moved:
            return QStringLiteral("\u00bb");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new kind is left out.
    return {};
}

QString ComparisonTexts::markWords(const ListDiffRow& row) {
    switch (row.kind) {
        case ListDiffRow::Kind::Same:
            return {};
        case ListDiffRow::Kind::Added:
            return QCoreApplication::translate("ComparisonTexts", "added");
        case ListDiffRow::Kind::Removed:
            return QCoreApplication::translate("ComparisonTexts", "removed");
        case ListDiffRow::Kind::Changed:
            return QCoreApplication::translate("ComparisonTexts", "changed");
        case ListDiffRow::Kind::Moved:
            // beforeRow counts from 0 and the user counts from 1: a beforeRow of 2 reads "moved
            // from row 3".
            return QCoreApplication::translate("ComparisonTexts", "moved from row %1")
                .arg(row.beforeRow + 1);
    }
    return {};
}

QString ComparisonTexts::changedCell(const QString& receiver, const QString& window) {
    // Both texts go into one arg() call, which fills the places in a single pass. With two chained
    // calls, a receiver cell containing "%2" would have the window's text put into it.
    return QStringLiteral("%1 \u2192 %2").arg(receiver, window);
}

QString ComparisonTexts::unreadable(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ComparisonTexts",
                                       "The receiver's lists could not be read from %1: %2")
        .arg(path, reason);
}
