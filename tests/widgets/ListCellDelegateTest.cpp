/*
 * Compares ListCellDelegate with QStyledItemDelegate pixel by pixel: both paint the same model in
 * views set up alike, once from left to right and once from right to left. The model gathers cells
 * that are hard to paint alike, such as cut, empty, right-aligned and disabled ones. No reference
 * picture is stored, so fonts and style only have to stay the same within one run.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "widgets/ListCellDelegate.h"

namespace {

// A list's cells as ListCellDelegate paints them against Qt's own delegate:
// the same pixels, whatever the text, its alignment, the selection and the
// alternating rows.
QImage paintedWith(QAbstractItemDelegate* delegate, QStandardItemModel& model,
                   Qt::LayoutDirection direction) {
    // Each picture has a new view, so no scroll position or selection passes from one delegate to
    // the other. The view owns neither the model nor the delegate; both are the caller's and must
    // outlive it.
    QTableView view;
    view.setLayoutDirection(direction);
    view.setAlternatingRowColors(true);
    // As the lists show their cells: one line each.
    view.setWordWrap(false);
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.resize(520, 260);
    view.setColumnWidth(0, 150);
    view.setColumnWidth(1, 90);
    view.horizontalHeader()->setStretchLastSection(true);
    // Row 2 is selected whole, which puts highlighted cells beside plain and alternating ones.
    view.selectionModel()->select(model.index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // grab paints the viewport without the view being shown, and leaves out the headers and the
    // frame.
    return view.viewport()->grab().toImage();
}

TEST(ListCellDelegate, PaintsPlainCellsAsQtsOwnDelegate) {
    QStandardItemModel model;
    const QStringList names = {
        QStringLiteral("Radio Bern"),
        QStringLiteral("A programme name far too long to be shown whole in its column"),
        QStringLiteral("Zürich Eins"),
        QString::fromUtf8(
            "\xe4\xb8\xad\xe5\x9b\xbd\xe5\x9b\xbd\xe9\x99\x85\xe5\xb9\xbf\xe6\x92\xad"),
        QString::fromUtf8("\xed\x95\x9c\xea\xb5\xad \xeb\xb0\xa9\xec\x86\xa1 KBS"),
        QString::fromUtf8("\xd8\xa7\xd9\x84\xd8\xa5\xd8\xb0\xd8\xa7\xd8\xb9\xd8\xa9"),
        QString(),
        QStringLiteral(" leading space"),
    };
    for (int row = 0; row < names.size(); ++row) {
        // The cube gives numbers of different lengths: row 0 has 531, row 7 has 531 + 9 * 343 =
        // 3618.
        auto* frequency = new QStandardItem(QString::number(531 + 9 * row * row * row));
        frequency->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model.appendRow({new QStandardItem(names[row]), frequency,
                         new QStandardItem(row % 2 ? QStringLiteral("SW") : QStringLiteral("MW"))});
    }
    // One disabled cell, so that the style's disabled look is compared as well.
    model.item(1, 2)->setEnabled(false);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyledItemDelegate qts;
        ListCellDelegate ours;
        const QImage expected = paintedWith(&qts, model, direction);
        const QImage painted = paintedWith(&ours, model, direction);
        // Images of different sizes would also compare unequal below; checked first, the size
        // shows up as the cause.
        ASSERT_EQ(painted.size(), expected.size());
        EXPECT_TRUE(painted == expected) << "direction " << int(direction);
    }
}

}  // namespace
