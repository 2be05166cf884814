#pragma once

#include <QUndoCommand>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

#include "model/ListFileContext.h"
#include "model/StationBook.h"

class ListWindow;

// Undo steps for the changes the commands make to the lists. Each holds what it
// needs to make its change and to take it back; the push makes the change, so
// the first change and every redo are the same code. Each records only what
// changed.

// Rows taken out of a list (delete, delete all): their positions, ascending.
// The window's current row at the time says where a removed current row moves,
// as for the first removal.
class RowsRemovedStep : public QUndoCommand {
public:
    RowsRemovedStep(const QString& text, StationList& list, const ListWindow& window,
                    QVector<int> rows, QVector<StationRecord> records);

    void redo() override;
    void undo() override;

private:
    StationList& m_list;
    const ListWindow& m_window;
    QVector<int> m_rows;
    QVector<StationRecord> m_records;
};

// Rows appended at the end of a list (add record, add to favourites, import).
class RowsAppendedStep : public QUndoCommand {
public:
    RowsAppendedStep(const QString& text, StationList& list, QVector<StationRecord> records);

    void redo() override;
    void undo() override;

private:
    StationList& m_list;
    int m_firstRow;
    QVector<StationRecord> m_records;
};

// One row edited in place.
class RowEditedStep : public QUndoCommand {
public:
    RowEditedStep(const QString& text, StationList& list, int row, StationRecord before,
                  StationRecord after);

    void redo() override;
    void undo() override;

private:
    StationList& m_list;
    int m_row;
    StationRecord m_before;
    StationRecord m_after;
};

// A sort: row k takes the texts row order[k] held.
class RowsReorderedStep : public QUndoCommand {
public:
    RowsReorderedStep(const QString& text, StationList& list, std::vector<int> order);

    void redo() override;
    void undo() override;

private:
    StationList& m_list;
    std::vector<int> m_order;
};

// Whole lists replaced (Sync From Internet, Load From Receiver, a backup, a
// schedule choice), with the list-file context when a load changed it. Lists
// that do not change are not held.
class ListsReplacedStep : public QUndoCommand {
public:
    struct Lists {
        std::array<std::optional<QVector<StationRecord>>, ListKindCount> records;
        ListFileContext context;
    };
    ListsReplacedStep(const QString& text, StationBook& book, Lists before, Lists after);

    void redo() override;
    void undo() override;

private:
    void restore(const Lists& lists);

    StationBook& m_book;
    Lists m_before;
    Lists m_after;
};
