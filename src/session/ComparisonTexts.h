#pragma once

#include <QDateTime>
#include <QString>

#include "model/ListDiff.h"
#include "model/ListKind.h"

struct ReceiverComparison;

// The texts of a comparison between the receiver and the window, for the
// window's Compare With Receiver and the command line's diff alike.
class ComparisonTexts {
public:
    // "The receiver was changed elsewhere since 19/12/2026 09:30" (local time).
    static QString changedElsewhereTitle(const QDateTime& sinceUtc);
    // That, when the receiver was changed elsewhere; else "Compare With Receiver".
    static QString title(const ReceiverComparison& comparison);
    // What the comparison is of, in a line over the lists.
    static QString headline(const ReceiverComparison& comparison);
    // "DRM List: 3 added, 1 changed", or "DRM List: same".
    static QString listSummary(ListKind kind, const ListDiff& diff);
    // The counts alone: "3 added, 1 changed", or "same".
    static QString counts(const ListDiff& diff);
    // Said beside a list compared row by row.
    static QString rowByRow();
    // The mark beside a row: "+", "−", "~", "»", or nothing for a row the same.
    static QString mark(ListDiffRow::Kind kind);
    // The mark in words: "added", "removed", "changed", "moved from row 3".
    static QString markWords(const ListDiffRow& row);
    // A changed cell: "old → new".
    static QString changedCell(const QString& receiver, const QString& window);
    // The receiver's files could not be read as lists.
    static QString unreadable(const QString& path, const QString& reason);
};
