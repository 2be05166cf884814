#pragma once

#include <QString>
#include <QVector>

#include "model/ListKind.h"

// One column of a list view: its key (compared exactly by the sort), its header
// caption, and its width as the list's width divided by widthDivisor.
struct ColumnSpec {
    QString key;
    QString caption;
    double widthDivisor;
};

const QVector<ColumnSpec>& ListColumns(ListKind kind);
int ColumnCount(ListKind kind);
