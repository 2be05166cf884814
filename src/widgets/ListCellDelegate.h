#pragma once

#include <QColor>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QVector>

#include "find/FindMatches.h"

// How a list's cell is painted: as Qt's own delegate does, and besides that
// the parts of its text that the find text matches are marked, and the
// current cell (which F2 and Tab edit) is framed while the list has the focus.
class ListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListCellDelegate(QObject* parent = nullptr);

    // The find text whose matches are marked; empty marks nothing.
    void setFindText(const QString& text);
    const QString& findText() const { return m_findText; }

    // The colour behind a match: a marker's yellow, apart from the selection.
    static QColor markColour() { return QColor(0xFF, 0xD8, 0x4D); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // Paints a cell of one line of text alone as the style does; false for
    // any other, which the style paints.
    bool paintPlain(QPainter* painter, const QStyleOptionViewItem& opt) const;
    void paintMarked(QPainter* painter, QStyleOptionViewItem option,
                     const QVector<TextSpan>& matches) const;

    QString m_findText;
    QLocale m_locale;
};
