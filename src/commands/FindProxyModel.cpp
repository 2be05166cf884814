/*
 * Filters a list down to the rows that hold the find text. A ListFinder folds the text once into
 * m_needle, which each row test then uses, so a new text or a new list must renew the needle
 * before rows are filtered.
 */
#include "commands/FindProxyModel.h"

FindProxyModel::FindProxyModel(QLocale locale, QObject* parent)
    : QSortFilterProxyModel(parent), m_locale(std::move(locale)) {}

FindProxyModel::~FindProxyModel() = default;

void FindProxyModel::setSourceModel(QAbstractItemModel* source) {
    m_finder.reset();
    if (const auto* list = qobject_cast<const StationList*>(source))
        m_finder = std::make_unique<ListFinder>(*list, m_locale);
    // A text set before the list arrived could not be folded then, so it is folded here.
    if (m_finder) m_needle = m_finder->foldNeedle(m_text);
    QSortFilterProxyModel::setSourceModel(source);
}

void FindProxyModel::setFindText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    m_needle = m_finder ? m_finder->foldNeedle(text) : QString();
    // Comes last because it makes the proxy run filterAcceptsRow again, which reads the new
    // needle.
    invalidateFilter();
}

QVector<int> FindProxyModel::shownSourceRows() const {
    QVector<int> rows;
    const int count = rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) rows.append(mapToSource(index(row, 0)).row());
    return rows;
}

int FindProxyModel::sourceRowCount() const {
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

bool FindProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (sourceParent.isValid()) return false;
    if (m_needle.isEmpty() || !m_finder) return true;
    return m_finder->rowHolds(sourceRow, m_needle);
}
