#pragma once

#include <QByteArray>
#include <QVector>
#include <optional>

class StationBook;
struct ComposedListFiles;

// Whether the lists are still what the receiver was last given or gave in
// this run. The lists are compared by the files they would be written as, so
// an undo back to that state, or an edit typed back by hand, counts as the
// same; nothing else (the page, the sort arrows, the selection) does. Before
// the first load or save of the run nothing is known: the receiver may have
// been written by another computer since, and reading its files to find out
// would cost a disk access on every change.
class ReceiverInStep {
public:
    // The receiver now holds what the lists hold (a save).
    void markSame(const StationBook& book);
    // The lists are what the receiver gave (a load), its files these bytes:
    // lists that would be written as those very bytes (the ones saved there
    // before, say) are the same too, though the load read them otherwise.
    void markTaken(const StationBook& book, const ComposedListFiles& taken);
    // True when the lists would write the files the receiver holds; none
    // before any load or save.
    std::optional<bool> same(const StationBook& book) const;
    // The last of them was a load, not a save.
    bool lastWasLoad() const { return m_lastWasLoad; }

private:
    // None before the first load or save.
    QVector<QByteArray> m_fingerprints;
    bool m_known = false;
    bool m_lastWasLoad = false;
};
