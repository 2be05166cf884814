#pragma once

#include <QUndoCommand>
#include <QVector>
#include <array>
#include <optional>
#include <vector>

#include "model/ListFileContext.h"
#include "model/StationBook.h"

// Undo steps for the changes the commands make to the lists. Each records
// only what changed. A command makes its change first and pushes the step
// afterwards, so the stack's first redo, which comes with the push, does nothing.
class ListStep : public QUndoCommand {
public:
    explicit ListStep(const QString& text) { setText(text); }

    // For a step whose change is not made yet: the push makes it.
    void applyOnPush() { m_applied = false; }

    void undo() final { revert(); }
    void redo() final {
        if (m_applied) {
            m_applied = false;  // the command made the change itself
            return;
        }
        apply();
    }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;

private:
    bool m_applied = true;
};

// Rows taken out of a list (delete, delete all): their positions, ascending.
class RowsRemovedStep : public ListStep {
public:
    RowsRemovedStep(const QString& text, StationList& list, QVector<int> rows,
                    QVector<StationRecord> records);

protected:
    void apply() override;
    void revert() override;

private:
    StationList& m_list;
    QVector<int> m_rows;
    QVector<StationRecord> m_records;
};

// Rows appended at the end of a list (add record, add to favourites).
class RowsAppendedStep : public ListStep {
public:
    RowsAppendedStep(const QString& text, StationList& list, int firstRow,
                     QVector<StationRecord> records);

protected:
    void apply() override;
    void revert() override;

private:
    StationList& m_list;
    int m_firstRow;
    QVector<StationRecord> m_records;
};

// One row edited in place.
class RowEditedStep : public ListStep {
public:
    RowEditedStep(const QString& text, StationList& list, int row, StationRecord before,
                  StationRecord after);

protected:
    void apply() override;
    void revert() override;

private:
    StationList& m_list;
    int m_row;
    StationRecord m_before;
    StationRecord m_after;
};

// A sort: row k took the texts row order[k] held.
class RowsReorderedStep : public ListStep {
public:
    RowsReorderedStep(const QString& text, StationList& list, std::vector<int> order);

protected:
    void apply() override;
    void revert() override;

private:
    StationList& m_list;
    std::vector<int> m_order;
};

// Whole lists replaced (Sync From Internet, Load From Receiver), with the
// list-file context when a load changed it. Lists that did not change are
// not held.
class ListsReplacedStep : public ListStep {
public:
    struct Lists {
        std::array<std::optional<QVector<StationRecord>>, ListKindCount> records;
        ListFileContext context;
    };
    ListsReplacedStep(const QString& text, StationBook& book, Lists before, Lists after);

protected:
    void apply() override;
    void revert() override;

private:
    void restore(const Lists& lists);

    StationBook& m_book;
    Lists m_before;
    Lists m_after;
};
