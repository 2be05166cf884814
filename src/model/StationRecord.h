#pragma once

#include <QString>
#include <array>

#include "model/StationColumn.h"

// One row of a list: one text per column (see Col). Numbers are kept as the
// text that spells them; a cell never written reads as the empty text.
struct StationRecord {
    std::array<QString, MaxColumnCount> cells;

    StationRecord() = default;
    StationRecord(QString prog, QString freq, QString third = {}, QString targ = {})
        : cells{std::move(prog), std::move(freq), std::move(third), std::move(targ)} {}

    const QString& cell(int column) const { return cells[static_cast<size_t>(column)]; }
    void setCell(int column, QString text) { cells[static_cast<size_t>(column)] = std::move(text); }

    friend bool operator==(const StationRecord&, const StationRecord&) = default;
};
