#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <vector>

#include "model/StationList.h"

// Tells which rows of a list hold a text in any of their cells, letter case and
// accents aside (FindFold.h). Each row's cells are folded once and kept until
// the row changes, so a search is one pass over the folded rows.
class ListFinder : public QObject {
    Q_OBJECT
public:
    explicit ListFinder(const StationList& list, QLocale locale = QLocale(),
                        QObject* parent = nullptr);

    // The text as rows are searched for it; every row holds the empty text.
    QString foldNeedle(const QString& text) const;
    bool rowHolds(int row, const QString& foldedNeedle) const;
    // The rows holding the text, ascending.
    QVector<int> shownRows(const QString& text) const;

private:
    void insert(int first, int last);
    void remove(int first, int last);
    void markStale(int first, int last);
    void markAllStale();
    const QString& folded(int row) const;

    QPointer<const StationList> m_list;
    QLocale m_locale;
    bool m_asciiPlain;
    // Per row: the folded cells, separated by a null character, which no
    // folded needle holds, so that no match spans two cells.
    mutable QVector<QString> m_folded;
    mutable std::vector<bool> m_stale;
};

// The status-bar text while a find is on: "12 of 230 shown".
QString ShownRowsText(int shown, int total);
