#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>
#include <QVector>

// Where a find text stands in a cell, for marking it: the same comparison as
// the rows' (FindFold.h), mapped back onto the cell's own characters.
struct TextSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The places of the find text in the text, left to right and not
// overlapping, each covering whole characters (a letter with its accents, a
// surrogate pair). None for an empty find text.
QVector<TextSpan> FindMatches(QStringView text, const QString& findText,
                              const QLocale& locale = QLocale());
