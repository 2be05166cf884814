/*
 * Stands in for the list window in tests, keeping selections and current rows as plain values that
 * a test can set and read. Around a change of a list's rows, load copies these values into a real
 * QItemSelectionModel, Qt moves its indexes, and readBack copies the result out again. Between
 * changes the plain values alone count, and the models may be out of date.
 */
#include "support/FakeListWindow.h"

#include <algorithm>

FakeListWindow::FakeListWindow(StationBook& book) : m_book(book) {
    for (ListKind kind : AllListKinds) {
        StationList* list = &m_book.list(kind);
        Follower& follower = m_followers[static_cast<size_t>(kind)];
        // The kind is captured by value because the slot runs long after the loop has ended.
        const auto load = [this, kind] { this->load(kind); };
        const auto readBack = [this, kind] { this->readBack(kind); };
        // Loaded before the selection model hears of a change (slots run in the
        // order they were connected), read back after it has moved its indexes.
        follower.connections
            << QObject::connect(list, &QAbstractItemModel::rowsAboutToBeRemoved, load)
            << QObject::connect(list, &QAbstractItemModel::rowsAboutToBeInserted, load)
            << QObject::connect(list, &QAbstractItemModel::layoutAboutToBeChanged, load)
            << QObject::connect(list, &QAbstractItemModel::modelAboutToBeReset, load);
        follower.model = std::make_unique<QItemSelectionModel>(list);
        follower.connections << QObject::connect(list, &QAbstractItemModel::rowsRemoved, readBack)
                             << QObject::connect(list, &QAbstractItemModel::rowsInserted, readBack)
                             << QObject::connect(list, &QAbstractItemModel::layoutChanged, readBack)
                             << QObject::connect(list, &QAbstractItemModel::modelReset, readBack);
    }
}

// The connections have no receiver object that would end them, so without this a later change in
// the book would call into a destroyed window.
FakeListWindow::~FakeListWindow() {
    for (Follower& follower : m_followers)
        for (const QMetaObject::Connection& connection : follower.connections)
            QObject::disconnect(connection);
}

void FakeListWindow::load(ListKind kind) {
    const StationList& list = m_book.list(kind);
    QItemSelectionModel& model = *m_followers[static_cast<size_t>(kind)].model;
    QItemSelection rows;
    // Rows a test has set beyond the end of the list are dropped rather than turned into invalid
    // indexes.
    for (int row : selection.value(kind))
        if (row >= 0 && row < list.count())
            rows.select(list.index(row, 0), list.index(row, list.columnCount() - 1));
    model.select(rows, QItemSelectionModel::ClearAndSelect);
    const int row = current.value(kind, -1);
    // NoUpdate moves the current row without touching the selection just made; a missing or
    // outside row clears it.
    if (row >= 0 && row < list.count())
        model.setCurrentIndex(list.index(row, 0), QItemSelectionModel::NoUpdate);
    else
        model.clearCurrentIndex();
}

void FakeListWindow::readBack(ListKind kind) {
    const QItemSelectionModel& model = *m_followers[static_cast<size_t>(kind)].model;
    QVector<int> rows;
    for (const QItemSelectionRange& range : model.selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row);
    std::sort(rows.begin(), rows.end());
    // A row can lie in more than one selected range, so doubles are removed, which needs the
    // sorting above.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    selection[kind] = rows;
    current[kind] = model.currentIndex().isValid() ? model.currentIndex().row() : -1;
}

void FakeListWindow::showListTotal() {
    static const char* const labels[] = {
        "Total Number Of DRM List: ", "Total Number Of AM List: ", "Total Number Of FM List: ",
        "Total Number Of Favourite List: "};
    // The page is also the index into labels, so a page that is no list must leave before that.
    if (!IsListKind(page)) return;
    statusTexts.append(QString::fromLatin1(labels[page]) +
                       QString::number(m_book.list(page).count()));
}

int FakeListWindow::hiddenRowCount(ListKind kind) const {
    if (!found.contains(kind)) return 0;
    return m_book.list(kind).count() - static_cast<int>(found.value(kind).size());
}

// An empty optional means that no find is active; an empty vector means that the find matched
// nothing.
std::optional<QVector<int>> FakeListWindow::shownRows(ListKind kind) const {
    if (!found.contains(kind)) return std::nullopt;
    return found.value(kind);
}
