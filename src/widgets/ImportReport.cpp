/*
 * Shows the outcome of an import in a dialog: a summary, a table of the refused rows, and a copy
 * of it all as tab-separated text. The constructor gives the table's model its own copy of the
 * rows and keeps another in m_refused for the text. FaultRole carries the place of the refused
 * field from the model to RowCellDelegate, which cuts long rows around it. Notes may be set after
 * construction; they reach both the summary label and later copies.
 */
#include "widgets/ImportReport.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/ElideAround.h"
#include "widgets/ScreenFit.h"

namespace {

// The captions are functions, not constants, so the translation is looked up at use, after a
// translator is installed; the table's head and the copied text share them.
QString lineCaption() { return QCoreApplication::translate("ImportReport", "Line"); }
QString rowCaption() { return QCoreApplication::translate("ImportReport", "Row"); }
QString reasonCaption() {
    return QCoreApplication::translate("ImportReport", "Why it was not added");
}

// Line, text and reason of each refused row; tens of thousands of rows stay cheap.
class RefusedRowsModel : public QAbstractTableModel {
public:
    RefusedRowsModel(RefusedCsvRows rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(std::move(rows)) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent is a cell, and cells of a flat table have no children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 3;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const qsizetype row = index.row();
        // Either may be wider than a narrow screen's room.
        if (role == Qt::ToolTipRole && index.column() == 1) return m_rows.text(row);
        if (role == Qt::ToolTipRole && index.column() == 2) return m_rows.message(row);
        if (role == Qt::TextAlignmentRole) return alignment(index.column());
        // The other columns answer -1 and not an empty variant, which the delegate would read as
        // 0, a fault at the first character.
        if (role == ImportReport::FaultRole)
            return index.column() == 1 ? m_rows.faultAt(row) : qsizetype(-1);
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            case 0:
                return m_rows.line(row);
            case 1:
                return m_rows.text(row);
            default:
                return m_rows.message(row);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Aligns a heading as its column is, so "Line" stands above its right-aligned numbers.
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
            return alignment(section);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section == 0 ? lineCaption() : section == 1 ? rowCaption() : reasonCaption();
    }

private:
    // The line numbers to the right, as numbers are in every list.
    static QVariant alignment(int column) {
        return QVariant::fromValue((column == 0 ? Qt::AlignRight : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    }

    RefusedCsvRows m_rows;
};

// A row too long for its cell is cut around its refused field, not away from it.
class RowCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        // Fills in the text, colours and selection state from the model, so it has to run before
        // the text is replaced below.
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The usual margin Qt's styles keep on either side of an item's text. Cutting to what is
        // left stops the style from eliding again and losing the fault: with a metric of 2, a 320
        // pixel cell leaves 314 for the text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        cell.text = ElideAround(cell.text, index.data(ImportReport::FaultRole).value<qsizetype>(),
                                cell.fontMetrics, cell.rect.width() - 2 * margin);
        // Drawn by the style, so selection and alternating colours look as in the other columns.
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }
};

// One row has its own wording; 0 takes the plural, "0 rows".
QString rows(int n) {
    return n == 1 ? QCoreApplication::translate("ImportReport", "1 row")
                  : QCoreApplication::translate("ImportReport", "%1 rows").arg(n);
}

}  // namespace

// For 1 and 3 this gives "1 row added, 3 refused".
QString ImportReport::summaryText(int added, int refused) {
    return tr("%1 added, %2 refused").arg(rows(added)).arg(refused);
}

// Title, summary and notes come first, a line each; the captions and the table follow if a row was
// refused. Every line ends in a line break, the last one too.
QString ImportReport::reportText(const QString& fileName, int added, const RefusedCsvRows& refused,
                                 const QStringList& notes) {
    QString text = tr("Import - %1").arg(fileName) + QLatin1Char('\n') +
                   summaryText(added, int(refused.size())) + QLatin1Char('\n');
    for (const QString& note : notes) text += note + QLatin1Char('\n');
    if (refused.isEmpty()) return text;
    const QChar tab = QLatin1Char('\t');
    text += lineCaption() + tab + rowCaption() + tab + reasonCaption() + QLatin1Char('\n');
    for (qsizetype i = 0; i < refused.size(); ++i)
        text += QString::number(refused.line(i)) + tab + refused.text(i) + tab +
                refused.message(i) + QLatin1Char('\n');
    return text;
}

void ImportReport::copyReport() {
    // Built at the moment of copying, so notes set since the window opened are included.
    QGuiApplication::clipboard()->setText(reportText(m_fileName, m_added, m_refused, m_notes));
}

// Replaces earlier notes instead of adding to them: the label is rebuilt from the counts, so a
// second call leaves no old lines. An empty list leaves the bare summary.
void ImportReport::setNotes(const QStringList& notes) {
    m_notes = notes;
    QStringList lines{summaryText(m_added, int(m_refused.size()))};
    lines += notes;
    summaryLabel->setText(lines.join(QLatin1Char('\n')));
}

ImportReport::ImportReport(const QString& fileName, int added, RefusedCsvRows refused,
                           QWidget* parent)
    : QDialog(parent), m_fileName(fileName), m_added(added), m_refused(std::move(refused)) {
    setObjectName(QStringLiteral("importReport"));
    // Closing the window, by OK too, deletes it. It must therefore be created with new, and no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Import - %1").arg(fileName));
    // Counted from the member, since the parameter was moved from above.
    const int refusedCount = int(m_refused.size());
    summaryLabel = new QLabel(summaryText(added, refusedCount), this);
    summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    refusedView = new QTableView(this);
    refusedView->setObjectName(QStringLiteral("refusedView"));
    refusedView->setAccessibleName(tr("Refused rows"));
    refusedView->setModel(new RefusedRowsModel(m_refused, refusedView));
    refusedView->setSelectionBehavior(QAbstractItemView::SelectRows);
    refusedView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    refusedView->verticalHeader()->hide();
    refusedView->setAlternatingRowColors(true);
    refusedView->setWordWrap(false);
    refusedView->setTextElideMode(Qt::ElideMiddle);
    // The view does not take ownership of a delegate, so the parent is what frees it.
    refusedView->setItemDelegateForColumn(1, new RowCellDelegate(refusedView));
    refusedView->setVisible(refusedCount > 0);
    copyCmd = new QPushButton(tr("Copy"), this);
    copyCmd->setObjectName(QStringLiteral("copyCmd"));
    copyCmd->setToolTip(
        tr("Copy the whole report (%1)")
            .arg(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)));
    // Buttons in a dialog are auto-default otherwise, and Return would copy instead of accepting
    // while Copy has the focus.
    copyCmd->setAutoDefault(false);
    connect(copyCmd, &QPushButton::clicked, this, &ImportReport::copyReport);
    // Ctrl+C anywhere in the window copies the whole report, not one cell.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &ImportReport::copyReport);
    addAction(copy);
    okCmd = new QPushButton(tr("OK"), this);
    okCmd->setObjectName(QStringLiteral("okCmd"));
    okCmd->setDefault(true);
    connect(okCmd, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summaryLabel);
    layout->addWidget(refusedView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(copyCmd);
    buttons->addWidget(okCmd);
    layout->addLayout(buttons);
    int wantedWidth = 760;
    if (refusedCount > 0) {
        // The columns are sized to their contents first, because the width worked out below reads
        // them back.
        refusedView->resizeColumnToContents(0);
        // A long row is cut in its middle (its tooltip holds it whole); a
        // reason never is: on a narrow screen the view scrolls instead.
        refusedView->resizeColumnToContents(1);
        refusedView->resizeColumnToContents(2);
        refusedView->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        // Wide enough for the longest reason where the screen has the room.
        const QMargins margins = layout->contentsMargins();
        // The row column counts for at most 320, so one long row cannot stretch the window. With
        // margins of 22 in all, a frame of 1, columns of 50, 900 and 450 and a scroll bar of 14,
        // this gives 22 + 2 + 50 + 320 + 450 + 14 = 858, which beats 760.
        wantedWidth = std::max(
            wantedWidth,
            margins.left() + margins.right() + 2 * refusedView->frameWidth() +
                refusedView->columnWidth(0) + std::min(refusedView->columnWidth(1), 320) +
                refusedView->columnWidth(2) + refusedView->verticalScrollBar()->sizeHint().width());
    }
    FitToScreen(this, QSize(wantedWidth, refusedCount > 0 ? 360 : 120));
    // Read back after fitting, so the columns are shared out over the size the window really has,
    // not the one wished for.
    const QSize size = this->size();
    if (refusedCount > 0) {
        // The row column takes what the line and the reasons leave.
        const QMargins margins = layout->contentsMargins();
        const int room = size.width() - margins.left() - margins.right() -
                         2 * refusedView->frameWidth() - refusedView->columnWidth(0) -
                         refusedView->columnWidth(2);
        // Contents of 900 with room for 250 give 250, and short contents of 60 give 120. The lower
        // bound also holds when room is tiny or negative; the view then scrolls sideways.
        refusedView->setColumnWidth(1, qBound(120, qMin(refusedView->columnWidth(1), room), 320));
    }
}
