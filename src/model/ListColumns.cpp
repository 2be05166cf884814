#include "model/ListColumns.h"

#include <QCoreApplication>

namespace {

// The captions are also the CSV header's column names, so they stay English
// here; only the header on screen shows them translated (StationList).
QVector<ColumnSpec> makeColumns(ListKind kind) {
    switch (kind) {
        case ListKind::DRM:
            return {{"PROG", QT_TRANSLATE_NOOP("ListColumns", "Programme"), 5.0},
                    {"FREQ", QT_TRANSLATE_NOOP("ListColumns", "Frequency(kHz)"), 5.0},
                    {"TIME", QT_TRANSLATE_NOOP("ListColumns", "Time(UTC)"), 5.0},
                    {"TARG", QT_TRANSLATE_NOOP("ListColumns", "Target"), 3.0}};
        case ListKind::AM:
            return {{"PROG", QT_TRANSLATE_NOOP("ListColumns", "Programme"), 3.1},
                    {"FREQ", QT_TRANSLATE_NOOP("ListColumns", "Frequency(kHz)"), 3.1},
                    {"BAND", QT_TRANSLATE_NOOP("ListColumns", "Band"), 3.1}};
        case ListKind::FM:
            return {{"PROG", QT_TRANSLATE_NOOP("ListColumns", "Programme"), 3.1},
                    {"FREQ", QT_TRANSLATE_NOOP("ListColumns", "Frequency(MHz)"), 3.1},
                    {"BAND", QT_TRANSLATE_NOOP("ListColumns", "Band"), 3.1}};
        case ListKind::Favourite:
            return {{"PROG", QT_TRANSLATE_NOOP("ListColumns", "Programme"), 3.1},
                    {"FREQ", QT_TRANSLATE_NOOP("ListColumns", "Frequency"), 3.1},
                    {"SYST", QT_TRANSLATE_NOOP("ListColumns", "System"), 3.1}};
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
