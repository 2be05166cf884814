#include "commands/CellEditing.h"

#include <algorithm>

#include "model/ListColumns.h"
#include "model/NumberText.h"
#include "model/StationColumn.h"
#include "commands/InPlaceRules.h"

QVector<double> StandardColumnWidths(ListKind kind, double listWidth) {
    QVector<double> widths;
    for (const ColumnSpec& column : ListColumns(kind))
        widths.append(listWidth / column.widthDivisor);
    return widths;
}

void LocateColumn(ListKind kind, const QVector<double>& columnWidths, float x, EditValues& edit) {
    const int columns = std::min(static_cast<int>(columnWidths.size()), ColumnCount(kind));
    if (x < 0) {
        edit.EditColumn = -1;
        edit.EditColumnWidth = -1;
        return;
    }
    double left = 0;
    for (int c = 0; c < columns; ++c) {
        const double right = RoundHalfEven(left + columnWidths.at(c));
        if (x < right) {
            edit.EditColumn = c + 1;
            edit.EditColumnWidth = static_cast<int>(right - left);
            edit.EditColumnLeft = left;
            return;
        }
        left = right;
    }
    edit.EditColumn = -1;
    edit.EditColumnWidth = -1;
}

QString EditorText(ListKind kind, const StationRecord& record, int editColumn) {
    if (editColumn < 1 || editColumn > MaxColumnCount) return {};
    QString text = record.cell(editColumn - 1);
    if (kind == ListKind::Favourite && editColumn - 1 == Col::FREQ) text.chop(5);
    return text;
}

void BeginEdit(ListKind kind, const StationBook& book, ListWindow& window, CellEditorHost& host,
               EditValues& edit) {
    const QVector<int> selected = window.selectedRows(kind);
    if (selected.isEmpty()) return;
    host.resetColumnWidths();
    LocateColumn(kind, host.columnWidths(kind), edit.PointerX, edit);
    const StationList& list = book.list(kind);
    const int row = window.currentRow(kind);
    if (list.count() == 0 || row < 0 || row >= list.count() || !selected.contains(row)) return;
    edit.EditRow = row + 1;
    if (edit.EditColumn == -1 || edit.EditColumn == 3) return;
    host.showEditor(kind, row, EditorText(kind, list.record(row), edit.EditColumn));
    window.showHint(EditHint);
}

void CommitEdit(const QString& text, StationBook& book, ListWindow& window,
                const EditValues& edit) {
    const int page = window.currentPage();
    switch (page) {
        case 0:
            CommitDRMEdit(book, edit, text);
            break;
        case 1:
            CommitAMEdit(book, edit, text);
            break;
        case 2:
            CommitFMEdit(book, edit, text);
            break;
        case 3:
            CommitFavouriteEdit(book, edit, text);
            break;
        default:
            return;
    }
    window.focusList(static_cast<ListKind>(page));
}
