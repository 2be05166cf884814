/*
 * Turns a list's width into column widths, and a pointer position into a 1-based column with its
 * width and left edge.
 */
#include "widgets/ColumnGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/ListColumns.h"
#include "model/NumberText.h"

QVector<double> StandardColumnWidths(ListKind kind, double listWidth) {
    QVector<double> widths;
    for (const ColumnSpec& column : ListColumns(kind))
        widths.append(listWidth / column.widthDivisor);
    return widths;
}

void LocateColumn(ListKind kind, const QVector<double>& columnWidths, float x, EditValues& edit) {
    // The shorter count bounds the loop, so at(c) stays in range.
    const int columns = std::min(static_cast<int>(columnWidths.size()), ListColumnCount(kind));
    if (x < 0) {
        edit.editColumn = -1;
        edit.editColumnWidth = -1;
        return;
    }
    double left = 0;
    for (int c = 0; c < columns; ++c) {
        // The rounding carries over: two widths of 33.5 give the edges 34 and 68 (34 + 33.5 =
        // 67.5), not 67.
        const double right = RoundHalfEven(left + columnWidths.at(c));
        if (x < right) {
            edit.editColumn = c + 1;
            edit.editColumnWidth = static_cast<int>(right - left);
            edit.editColumnLeft = left;
            return;
        }
        left = right;
    }
    edit.editColumn = -1;
    edit.editColumnWidth = -1;
}

qint16 ToInt16(double value) {
    const double rounded = std::nearbyint(value);  // the default rounding: half to even
    // Clamped before the cast, which could not hold a larger value: 40000 becomes 32767.
    return static_cast<qint16>(std::clamp(rounded, double(std::numeric_limits<qint16>::min()),
                                          double(std::numeric_limits<qint16>::max())));
}
