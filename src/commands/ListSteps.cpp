/*
 * Makes list changes and takes them back for Qt's undo framework. A constructor only stores rows,
 * records or an order; redo then applies them through the list or book, which must outlive the
 * step. Undo relies on finding the list as redo left it, so steps must run in stack order.
 */
#include "commands/ListSteps.h"

#include "commands/ListWindow.h"

RowsRemovedStep::RowsRemovedStep(const QString& text, StationList& list, const ListWindow& window,
                                 QVector<int> rows, QVector<StationRecord> records)
    : m_list(list), m_window(window), m_rows(std::move(rows)), m_records(std::move(records)) {
    setText(text);
}

// Each run of adjacent rows goes in one removal; the current row tells the
// list where a removed current row is to move.
void RowsRemovedStep::redo() { m_list.removeRowSet(m_rows, m_window.currentRow(m_list.kind())); }
void RowsRemovedStep::undo() { m_list.insertRecordsAt(m_rows, m_records); }

// The count is taken before the rows are added: in a list of 230 rows the first new row is 230,
// where undo starts removing.
RowsAppendedStep::RowsAppendedStep(const QString& text, StationList& list,
                                   QVector<StationRecord> records)
    : m_list(list), m_firstRow(list.count()), m_records(std::move(records)) {
    setText(text);
}

void RowsAppendedStep::redo() { m_list.appendRecords(m_records); }
void RowsAppendedStep::undo() { m_list.removeRows(m_firstRow, static_cast<int>(m_records.size())); }

RowEditedStep::RowEditedStep(const QString& text, StationList& list, int row, StationRecord before,
                             StationRecord after)
    : m_list(list), m_row(row), m_before(std::move(before)), m_after(std::move(after)) {
    setText(text);
}

void RowEditedStep::redo() { m_list.setRecord(m_row, m_after); }
void RowEditedStep::undo() { m_list.setRecord(m_row, m_before); }

RowsReorderedStep::RowsReorderedStep(const QString& text, StationList& list, std::vector<int> order)
    : m_list(list), m_order(std::move(order)) {
    setText(text);
}

void RowsReorderedStep::redo() { m_list.reorderTexts(m_order); }
void RowsReorderedStep::undo() {
    // Row order[k] gets back the texts row k took from it.
    std::vector<int> inverse(m_order.size());
    // Order {2, 0, 1} gives the inverse {1, 2, 0}. The order must hold each row number once, or
    // some entries would stay 0.
    for (size_t k = 0; k < m_order.size(); ++k) inverse[size_t(m_order[k])] = static_cast<int>(k);
    m_list.reorderTexts(inverse);
}

ListsReplacedStep::ListsReplacedStep(const QString& text, StationBook& book, Lists before,
                                     Lists after)
    : m_book(book), m_before(std::move(before)), m_after(std::move(after)) {
    setText(text);
}

void ListsReplacedStep::redo() { restore(m_after); }
void ListsReplacedStep::undo() { restore(m_before); }

// A list without held records is skipped, while one held as an empty vector is emptied. The
// context is not optional and is written each time, so both states need theirs filled in.
void ListsReplacedStep::restore(const Lists& lists) {
    for (ListKind kind : AllListKinds)
        if (const auto& records = lists.records[static_cast<size_t>(kind)])
            m_book.list(kind).replaceRecords(*records);
    // The paths stay those of this run's working copies.
    ListFileContext context = lists.context;
    context.listFilePath = m_book.context().listFilePath;
    context.userFilePath = m_book.context().userFilePath;
    m_book.context() = context;
}
