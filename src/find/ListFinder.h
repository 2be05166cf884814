#pragma once

#include <QByteArray>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <vector>

#include "model/StationList.h"

// Tells which rows of a list hold a text in any of their cells, letter case and
// accents aside (FindFold.h). The folded cells of all rows are kept in one
// UTF-8 text, each cell ended by a null character (which no needle holds, so no
// match spans two cells), and a search is one pass of memmem over it. Any
// change of the list makes the text be folded anew at the next search; a
// single row is folded on its own meanwhile.
class ListFinder : public QObject {
    Q_OBJECT
public:
    explicit ListFinder(const StationList& list, QLocale locale = QLocale(),
                        QObject* parent = nullptr);

    // The text as rows are searched for it; every row holds the empty needle.
    QByteArray foldNeedle(const QString& text) const;
    bool rowHolds(int row, const QByteArray& needle) const;
    // Per row of the list, whether it holds the needle.
    std::vector<char> holdingRows(const QByteArray& needle) const;
    // The rows holding the text, ascending.
    QVector<int> shownRows(const QString& text) const;

private:
    // Writes the row's folded cells into out from used on, growing it as
    // needed; returns the new end.
    qsizetype appendFolded(QByteArray& out, qsizetype used, int row) const;
    void refold() const;
    QByteArray foldedCell(const QString& cell) const;
    static bool foldsAlone(char16_t u);

    QPointer<const StationList> m_list;
    QLocale m_locale;
    bool m_asciiPlain;
    mutable bool m_current = false;
    mutable QByteArray m_folded;
    mutable std::vector<qsizetype> m_rowEnd;  // end of each row's cells in m_folded
    // The fold of each character below U+0500 met so far (null: not yet).
    mutable std::vector<QByteArray> m_unitFolds = std::vector<QByteArray>(0x0500);
};

// The status-bar text while a find is on: "12 of 230 shown".
QString ShownRowsText(int shown, int total);
