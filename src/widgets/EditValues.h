#pragma once

#include <QtGlobal>

#include "commands/CellEditing.h"

// The window's editing values, shared by the four lists: the edited cell and
// where on the screen it lies. Rows and columns are counted from 1 here, as
// the user sees them.
struct EditValues : EditedCell {
    // Last horizontal pointer position over any list, whole units; 0 until the
    // pointer first moves over a list, which makes the first edit take column 1.
    qint16 pointerX = 0;
    int editColumnWidth = 0;
    double editColumnLeft = 0;
};
