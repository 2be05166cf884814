#include "model/ListColumns.h"

namespace {

QVector<ColumnSpec> makeColumns(ListKind kind) {
    switch (kind) {
        case ListKind::DRM:
            return {{"PROG", "Programme", 5.0},
                    {"FREQ", "Frequency(kHz)", 5.0},
                    {"TIME", "Time(UTC)", 5.0},
                    {"TARG", "Target", 3.0}};
        case ListKind::AM:
            return {{"PROG", "Programme", 3.1},
                    {"FREQ", "Frequency(kHz)", 3.1},
                    {"BAND", "Band", 3.1}};
        case ListKind::FM:
            return {{"PROG", "Programme", 3.1},
                    {"FREQ", "Frequency(MHz)", 3.1},
                    {"BAND", "Band", 3.1}};
        case ListKind::Favourite:
            return {{"PROG", "Programme", 3.1},
                    {"FREQ", "Frequency", 3.1},
                    {"SYST", "System", 3.1}};
    }
    return {};
}

}  // namespace

const QVector<ColumnSpec>& ListColumns(ListKind kind) {
    static const QVector<ColumnSpec> columns[ListKindCount] = {
        makeColumns(ListKind::DRM), makeColumns(ListKind::AM), makeColumns(ListKind::FM),
        makeColumns(ListKind::Favourite)};
    return columns[static_cast<int>(kind)];
}

int ColumnCount(ListKind kind) { return static_cast<int>(ListColumns(kind).size()); }
