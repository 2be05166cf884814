#pragma once

#include <QString>
#include <optional>

#include "commands/CellEditing.h"
#include "commands/SortDirection.h"
#include "rules/AddRecordRules.h"

class CommandContext;

// The commands that change rows where they are or add one: editing a cell in
// place, the add dialog and Edit Record, and sorting by a column.
class EditCommands {
public:
    explicit EditCommands(CommandContext& context) : m_context(context) {}

    // Starts an edit on the list's current row in the column under the pointer.
    // Stops silently without a selected row (widths untouched), and after
    // resetting the widths when the current row is not selected or the column
    // is none. NotInPlace: the current row is selected but the column is one
    // the editor never takes (the third).
    EditStart beginEdit(ListKind kind, CellEditorHost& host, EditedCell& edit);
    // The same for a column chosen from the keyboard (F2, Tab): the current
    // row's cell in editColumn (1-based) rather than the one under the pointer.
    EditStart beginEditCell(ListKind kind, int editColumn, CellEditorHost& host, EditedCell& edit);
    // Hands the editor's text to the rule set of the list on view (a refusal
    // is shown in its box), then gives that list the focus. Other pages do
    // nothing. False when the value was refused (or no list is on view).
    bool commitEdit(const QString& text, const EditedCell& edit);

    // Shows the total, then tells whether the add dialog may open for the list
    // on view: DRM, AM or FM with room left; otherwise the 256 message.
    bool mayOpenAddDialog();
    // Checks the dialog's fields for the list in the dialog's order and
    // appends the new record at the end of that list, or shows the first
    // refusal in its box.
    SaveOutcome saveNewRecord(ListKind kind, const NewRecordFields& fields);

    // Edit Record: the row the command works on, the list's current row when
    // it is selected in a list the add dialog adds to; none otherwise.
    std::optional<int> recordToEdit(ListKind kind) const;
    // Checks the dialog's fields as saveNewRecord does and puts the record in
    // place of the row, as one undo step (none when nothing changed). Added
    // means the row holds the fields now and the dialog may close.
    SaveOutcome saveEditedRecord(ListKind kind, int row, const NewRecordFields& fields);

    // A click on header section `section` of a list: flips the list's
    // direction first (also when the list is empty or the column has no key),
    // then sorts.
    void sortByHeader(ListKind kind, int section);
    const SortDirection& sortDirection() const { return m_sortDirection; }

private:
    EditStart startEdit(ListKind kind, const QVector<int>& selected, CellEditorHost& host,
                        EditedCell& edit);

    CommandContext& m_context;
    SortDirection m_sortDirection;
};
