/*
 * Narrows a station list to the rows that hold the find text, with a cached verdict for each
 * source row. A new find text settles the verdicts in one search, the list's change signals keep
 * them aligned with its rows, and filterAcceptsRow looks up those still unknown when it is asked
 * for them.
 */
#include "find/FindProxyModel.h"

FindProxyModel::FindProxyModel(QLocale locale, QObject* parent)
    : QSortFilterProxyModel(parent), m_locale(std::move(locale)) {}

FindProxyModel::~FindProxyModel() = default;

void FindProxyModel::setSourceModel(QAbstractItemModel* source) {
    // The old list's signals would otherwise go on shifting verdicts that now belong to the new
    // source.
    for (const QMetaObject::Connection& connection : m_connections) disconnect(connection);
    m_connections.clear();
    m_finder.reset();
    if (const auto* list = qobject_cast<const StationList*>(source)) {
        m_finder = std::make_unique<ListFinder>(*list, m_locale);
        const auto unknown = [this](int first, int last) {
            // Clamped to the verdicts held: with ten of them, a change of rows 3 to 900 marks 3 to
            // 9.
            for (int row = std::max(first, 0); row <= last && row < int(m_verdicts.size()); ++row)
                m_verdicts[size_t(row)] = Unknown;
        };
        m_connections = {
            connect(list, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex&, int first, int last) {
                        // Inserting rows 2 to 4 puts three unknown verdicts at 2, and the old
                        // verdict of row 2 moves to 5 with its row.
                        m_verdicts.insert(m_verdicts.begin() + first, size_t(last - first + 1),
                                          Unknown);
                    }),
            connect(list, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex&, int first, int last) {
                        // last is inclusive, while erase stops before its end.
                        m_verdicts.erase(m_verdicts.begin() + first, m_verdicts.begin() + last + 1);
                    }),
            connect(list, &QAbstractItemModel::dataChanged, this,
                    [unknown](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                        unknown(topLeft.row(), bottomRight.row());
                    }),
            connect(list, &QAbstractItemModel::modelReset, this,
                    [this, list] { forgetVerdicts(list->count()); }),
            connect(list, &QAbstractItemModel::layoutChanged, this,
                    [this, list] { forgetVerdicts(list->count()); }),
            connect(list, &QAbstractItemModel::rowsMoved, this,
                    [this, list] { forgetVerdicts(list->count()); }),
        };
    }
    // The find text outlives a change of source, so it is folded again with the new finder.
    // Without a finder the needle is empty and the filter lets the rows through.
    m_needle = m_finder ? m_finder->foldNeedle(m_text) : QByteArray();
    forgetVerdicts(source ? source->rowCount() : 0);
    QSortFilterProxyModel::setSourceModel(source);
}

void FindProxyModel::forgetVerdicts(int rows) { m_verdicts.assign(size_t(rows), Unknown); }

void FindProxyModel::setFindText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    m_needle = m_finder ? m_finder->foldNeedle(text) : QByteArray();
    if (m_finder) {
        // The values are stored as verdicts untranslated, so they must agree with the numbers of
        // Hidden and Shown.
        const std::vector<char> holding = m_finder->holdingRows(m_needle);
        m_verdicts.assign(holding.begin(), holding.end());
    }
    // Comes after the new verdicts are in place, because it makes the base class filter the rows
    // by them.
    invalidateRowsFilter();
}

QVector<int> FindProxyModel::shownSourceRows() const {
    QVector<int> rows;
    const int count = rowCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row) rows.append(mapToSource(index(row, 0)).row());
    return rows;
}

int FindProxyModel::sourceRowCount() const { return sourceModel() ? sourceModel()->rowCount() : 0; }

bool FindProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (sourceParent.isValid()) return false;
    if (m_needle.isEmpty() || !m_finder) return true;
    // A row without a slot is searched directly and its answer is not kept.
    if (sourceRow < 0 || size_t(sourceRow) >= m_verdicts.size())
        return m_finder->rowHolds(sourceRow, m_needle);
    char& verdict = m_verdicts[size_t(sourceRow)];
    if (verdict == Unknown) verdict = m_finder->rowHolds(sourceRow, m_needle) ? Shown : Hidden;
    return verdict == Shown;
}
