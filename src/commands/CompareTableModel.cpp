/*
 * Presents one list's comparison as a flat, read-only table. View rows are looked up through
 * m_shown, which holds indexes into the diff's rows, and those in turn point to the records on
 * either side. Changing the filter rebuilds only that index. The comparison is held by reference,
 * so it must outlive the model and keep its rows unchanged.
 */
#include "commands/CompareTableModel.h"

#include <QCoreApplication>

#include "model/ListColumns.h"
#include "session/ComparisonTexts.h"

CompareTableModel::CompareTableModel(ListKind kind, const ListComparison& comparison,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind), m_comparison(comparison) {
    fillShown();
}

// Keeps the diff's order: rows of kinds Same, Changed, Same, Added give 1 and 3 with the filter
// on, and 0 to 3 with it off.
void CompareTableModel::fillShown() {
    m_shown.clear();
    const QVector<ListDiffRow>& rows = m_comparison.diff.rows;
    for (int i = 0; i < rows.size(); ++i)
        if (!m_onlyDifferences || rows[i].kind != ListDiffRow::Kind::Same) m_shown.append(i);
}

void CompareTableModel::setOnlyDifferences(bool only) {
    if (only == m_onlyDifferences) return;
    // Row numbers change their meaning with the filter, so the index is rebuilt inside the reset;
    // views then drop the indexes they hold.
    beginResetModel();
    m_onlyDifferences = only;
    fillShown();
    endResetModel();
}

int CompareTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int CompareTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstListColumn + ListColumnCount(m_kind);
}

QVariant CompareTableModel::data(const QModelIndex& index, int role) const {
    // Also turns away rows and columns out of range, which keeps the lookup in m_shown within
    // bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const ListDiffRow& row = m_comparison.diff.rows[m_shown[index.row()]];
    const int column = index.column();
    // Answered before the columns are told apart, so every cell of a row gives its kind.
    if (role == KindRole) return static_cast<int>(row.kind);
    if (column == MarkColumn) {
        if (role == Qt::DisplayRole) return ComparisonTexts::mark(row.kind);
        if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)
            return ComparisonTexts::markWords(row);
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        return {};
    }
    if (column == ReceiverRowColumn || column == WindowRowColumn) {
        // Rows count from 0 and a negative one means no row on that side: 4 is shown as 5, -1 as
        // blank.
        const int number = column == ReceiverRowColumn ? row.beforeRow : row.afterRow;
        if (role == Qt::DisplayRole) return number >= 0 ? QVariant(number + 1) : QVariant();
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // The three leading columns are taken off: column 5 is cell 2 of the list.
    const int cell = column - FirstListColumn;
    // changedCells is consulted for Changed rows alone; in other rows no cell counts as changed.
    const bool changed =
        row.kind == ListDiffRow::Kind::Changed && row.changedCells[static_cast<size_t>(cell)];
    if (role == ChangedRole) return changed;
    if (role == Qt::TextAlignmentRole) {
        const auto columns = ListColumns(m_kind);
        if (cell >= static_cast<int>(columns.size())) return {};
        return int(columns[static_cast<size_t>(cell)].alignment | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const QString receiver =
        row.beforeRow >= 0 ? m_comparison.receiver[row.beforeRow].cell(cell) : QString();
    const QString window =
        row.afterRow >= 0 ? m_comparison.window[row.afterRow].cell(cell) : QString();
    if (changed) return ComparisonTexts::changedCell(receiver, window);
    // Without a change the window's text stands for both sides; a row missing from the window
    // shows the receiver's.
    return row.afterRow >= 0 ? window : receiver;
}

QVariant CompareTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section == MarkColumn) return QString();
    if (section == ReceiverRowColumn)
        return QCoreApplication::translate("CompareTableModel", "Receiver");
    if (section == WindowRowColumn)
        return QCoreApplication::translate("CompareTableModel", "Window");
    const auto columns = ListColumns(m_kind);
    const int cell = section - FirstListColumn;
    if (cell < 0 || cell >= static_cast<int>(columns.size())) return {};
    return QCoreApplication::translate("ListColumns",
                                       columns[static_cast<size_t>(cell)].caption.data());
}
