#pragma once

#include <QString>
#include <ostream>

#include "model/StationRecord.h"

// Readable QString values in failure messages of the editing tests.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const StationRecord& record, std::ostream* os) {
    *os << '{';
    for (size_t c = 0; c < record.cells.size(); ++c)
        *os << (c ? ", " : "") << '"' << record.cells[c].toStdString() << '"';
    *os << '}';
}
