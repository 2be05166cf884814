#pragma once

#include <QVector>
#include <QtGlobal>

#include "model/ListKind.h"
#include "widgets/EditValues.h"

// The standard widths of a list's columns for a list width W: W/5, W/5, W/5,
// W/3 in the DRM list, W/3.1 each in the others.
QVector<double> StandardColumnWidths(ListKind kind, double listWidth);

// Sets EditColumn, EditColumnWidth and EditColumnLeft from the column under x.
// Right edges are summed from the reported widths, each sum rounded (halves to
// even) before the next width is added; a column covers its left edge and stops
// before its right one. Left of the first or right of the last column gives -1
// (EditColumnLeft keeps its value).
void LocateColumn(ListKind kind, const QVector<double>& columnWidths, float x, EditValues& edit);

// A window position or size in whole units as the window keeps them: rounded
// half to even, held to the range of qint16.
qint16 ToInt16(double value);
