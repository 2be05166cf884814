#pragma once

#include <QtGlobal>

// The window's editing values, shared by the four lists. Rows and columns are
// counted from 1 here, as the user sees them; EditRow and EditColumn stay set
// after an edit ends because the commit reads them.
struct EditValues {
    // Last horizontal pointer position over any list, whole units; 0 until the
    // pointer first moves over a list, which makes the first edit take column 1.
    qint16 pointerX = 0;
    int editRow = 0;
    // 1..4, or -1 when the pointer lay over no column.
    int editColumn = -1;
    int editColumnWidth = 0;
    double editColumnLeft = 0;
};
