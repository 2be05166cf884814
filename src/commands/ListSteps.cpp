#include "commands/ListSteps.h"

RowsRemovedStep::RowsRemovedStep(const QString& text, StationList& list, QVector<int> rows,
                                 QVector<StationRecord> records)
    : ListStep(text), m_list(list), m_rows(std::move(rows)), m_records(std::move(records)) {}

void RowsRemovedStep::apply() { m_list.removeRowSet(m_rows, -1); }
void RowsRemovedStep::revert() { m_list.insertRecordsAt(m_rows, m_records); }

RowsAppendedStep::RowsAppendedStep(const QString& text, StationList& list, int firstRow,
                                   QVector<StationRecord> records)
    : ListStep(text), m_list(list), m_firstRow(firstRow), m_records(std::move(records)) {}

void RowsAppendedStep::apply() { m_list.appendRecords(m_records); }
void RowsAppendedStep::revert() { m_list.removeRows(m_firstRow, static_cast<int>(m_records.size())); }

RowEditedStep::RowEditedStep(const QString& text, StationList& list, int row,
                             StationRecord before, StationRecord after)
    : ListStep(text),
      m_list(list),
      m_row(row),
      m_before(std::move(before)),
      m_after(std::move(after)) {}

void RowEditedStep::apply() { m_list.setRecord(m_row, m_after); }
void RowEditedStep::revert() { m_list.setRecord(m_row, m_before); }

RowsReorderedStep::RowsReorderedStep(const QString& text, StationList& list,
                                     std::vector<int> order)
    : ListStep(text), m_list(list), m_order(std::move(order)) {}

void RowsReorderedStep::apply() { m_list.reorderTexts(m_order); }
void RowsReorderedStep::revert() {
    // Row order[k] gets back the texts row k took from it.
    std::vector<int> inverse(m_order.size());
    for (size_t k = 0; k < m_order.size(); ++k) inverse[size_t(m_order[k])] = static_cast<int>(k);
    m_list.reorderTexts(inverse);
}

ListsReplacedStep::ListsReplacedStep(const QString& text, StationBook& book, Lists before,
                                     Lists after)
    : ListStep(text), m_book(book), m_before(std::move(before)), m_after(std::move(after)) {}

void ListsReplacedStep::apply() { restore(m_after); }
void ListsReplacedStep::revert() { restore(m_before); }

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
