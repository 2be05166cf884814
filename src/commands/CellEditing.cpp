#include "commands/CellEditing.h"

#include "model/ListKindInfo.h"
#include "model/StationColumn.h"
#include "model/UnitConversions.h"

QString EditorText(ListKind kind, const StationRecord& record, int editColumn) {
    if (editColumn < 1 || editColumn > MaxColumnCount) return {};
    QString text = record.cell(editColumn - 1);
    // A list without a unit of its own holds each row's in the frequency text.
    if (KindInfo(kind).unit.isEmpty() && editColumn - 1 == ColumnOf(kind, ColumnId::Frequency))
        text.chop(UnitSuffixLength);
    return text;
}
