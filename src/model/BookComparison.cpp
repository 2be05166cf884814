/*
 * Compares two books list by list, keeping both sides' rows beside each diff so that its row
 * numbers can be looked up.
 */
#include "model/BookComparison.h"

#include "model/StationBook.h"

bool BookComparison::same() const {
    // Moved rows alone make the books differ too.
    for (const ListComparison& list : lists)
        if (!list.diff.same()) return false;
    return true;
}

BookComparison CompareBooks(const StationBook& receiver, const StationBook& window) {
    BookComparison comparison;
    for (ListKind kind : AllListKinds) {
        ListComparison& list = comparison.lists[static_cast<size_t>(kind)];
        list.receiver = receiver.list(kind).records();
        list.window = window.list(kind).records();
        list.diff = DiffLists(list.receiver, list.window);
    }
    return comparison;
}
