/*
 * Shows a filtered and sorted selection of a shortwave table without copying its data. Two tables
 * link the sides: m_rows gives the source row of each shown row, m_shownRowOf the reverse, with -1
 * for a hidden row. rebuildRows makes both together, inside a model reset when the source is
 * replaced, reset or destroyed, and inside a layout change when the filter, the sorting or the
 * marks change. The index mappings only read these tables, so they must match the source's rows
 * whenever views may ask.
 */
#include "schedule/shortwave/ShortwaveFilterProxy.h"

#include <algorithm>

ShortwaveFilterProxy::ShortwaveFilterProxy(QObject* parent) : QAbstractProxyModel(parent) {}

void ShortwaveFilterProxy::setSourceModel(QAbstractItemModel* model) {
    // Any other kind of model casts to null, which leaves the proxy empty.
    setShortwaveModel(qobject_cast<ShortwaveTableModel*>(model));
}

void ShortwaveFilterProxy::setShortwaveModel(ShortwaveTableModel* model) {
    if (model == m_model) return;
    beginResetModel();
    ShortwaveTableModel* const old = m_model;
    m_model = model;
    QAbstractProxyModel::setSourceModel(model);
    // The base class has left the old model; what is left of it is ours.
    if (old) disconnect(old, nullptr, this, nullptr);
    if (model) {
        // Opens the reset that the modelReset handler closes, so views stop using the old rows
        // before the source drops them.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                &ShortwaveFilterProxy::beginResetModel);
        connect(model, &QAbstractItemModel::modelReset, this, [this] {
            rebuildRows();
            endResetModel();
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                &ShortwaveFilterProxy::sourceDataChanged);
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation, int first, int last) {
                    // Columns match one to one and pass straight through. Source rows lie
                    // scattered among the shown ones, so a change of row headers is reported for
                    // all shown rows.
                    if (orientation == Qt::Horizontal)
                        emit headerDataChanged(orientation, first, last);
                    else if (!m_rows.empty())
                        emit headerDataChanged(orientation, 0, rowCount() - 1);
                });
        // By the time destroyed is emitted the table part of the object is gone, so m_model is
        // cleared first and rebuildRows just empties the tables.
        connect(model, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_model = nullptr;
            rebuildRows();
            endResetModel();
        });
    }
    rebuildRows();
    endResetModel();
}

void ShortwaveFilterProxy::setFilter(const ScheduleFilter& filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    relayout(QAbstractItemModel::NoLayoutChangeHint);
}

void ShortwaveFilterProxy::sort(int column, Qt::SortOrder order) {
    // A column outside the model means unsorted, kept as -1.
    if (!m_model || column < 0 || column >= m_model->columnCount()) column = -1;
    if (column == m_sortColumn && order == m_sortOrder) return;
    m_sortColumn = column;
    m_sortOrder = order;
    relayout(QAbstractItemModel::VerticalSortHint);
}

// If source rows 1, 3 and 4 of five pass and sort as 4, 1, 3, then m_rows is {4, 1, 3} and
// m_shownRowOf is {-1, 1, -1, 2, 0}. Callers wrap this in a reset or a layout change, as it sends
// no signals itself.
void ShortwaveFilterProxy::rebuildRows() {
    m_rows.clear();
    m_shownRowOf.clear();
    if (!m_model) return;
    const int n = m_model->rowCount();
    m_rows.reserve(size_t(n));
    // The filter's conditions row by row, the cheap ones first, and the
    // language decided once for each distinct text.
    const ShortwaveTableModel& model = *m_model;
    const ShortwaveEntries& entries = model.entries();
    const ShortwaveLine* const lines = entries.lines().constData();
    const bool onAirOnly = m_filter.onAirOnly;
    const ScheduleBand band = m_filter.band;
    const bool byBand = band != ScheduleBand::None;
    const bool byLanguage = !m_filter.language.isEmpty();
    const bool byTarget = !m_filter.target.isEmpty();
    const bool byText = !m_filter.text.isEmpty();
    // One flag for each distinct language text, looked up by languageIndex, so that the strings
    // are not compared again for each row.
    std::vector<char> languageShown;
    if (byLanguage) {
        const QStringList& texts = model.languageTexts();
        languageShown.reserve(size_t(texts.size()));
        for (const QString& text : texts) languageShown.push_back(text == m_filter.language);
    }
    for (int row = 0; row < n; ++row) {
        if (onAirOnly && !model.isOnAir(row)) continue;
        if (byBand && lines[row].band() != band) continue;
        if (byLanguage && !languageShown[model.languageIndex(row)]) continue;
        if (byTarget && entries.field(row, ShortwaveField::Target) != m_filter.target) continue;
        if (byText && !model.rowContains(row, m_filter.text)) continue;
        m_rows.push_back(row);
    }
    // Sorting must come before the reverse table is filled, as that records final positions.
    sortRows();
    m_shownRowOf.assign(size_t(n), -1);
    for (size_t shown = 0; shown < m_rows.size(); ++shown)
        m_shownRowOf[size_t(m_rows[shown])] = int(shown);
}

void ShortwaveFilterProxy::sortRows() {
    // Unsorted is the file's order, whichever way.
    if (m_sortColumn < 0) return;
    const ShortwaveTableModel& model = *m_model;
    const int column = m_sortColumn;
    // Equal rows stay in file order either way.
    if (m_sortOrder == Qt::AscendingOrder)
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](int a, int b) { return model.lessThan(a, b, column); });
    else
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [&](int a, int b) { return model.lessThan(b, a, column); });
}

// Keeps selections and other persistent indexes on their source rows while the shown rows move.
void ShortwaveFilterProxy::relayout(QAbstractItemModel::LayoutChangeHint hint) {
    emit layoutAboutToBeChanged({}, hint);
    // Read after layoutAboutToBeChanged, since views may make persistent indexes in answer to that
    // signal.
    const QModelIndexList from = persistentIndexList();
    std::vector<int> sourceRows;
    sourceRows.reserve(size_t(from.size()));
    // Remembered as source rows now, because rebuildRows overwrites m_rows.
    for (const QModelIndex& index : from) sourceRows.push_back(m_rows[size_t(index.row())]);
    rebuildRows();
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const int shown = m_shownRowOf[size_t(sourceRows[size_t(i)])];
        // A row the filter now hides gets an invalid index, which drops it from selections.
        to.append(shown >= 0 ? createIndex(shown, from[i].column()) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, hint);
}

// Passes on a change in the source's cells, first moving rows if the change can affect which are
// shown or their order.
void ShortwaveFilterProxy::sourceDataChanged(const QModelIndex& topLeft,
                                             const QModelIndex& bottomRight,
                                             const QList<int>& roles) {
    if (!m_model || !topLeft.isValid() || !bottomRight.isValid()) return;
    const int left = topLeft.column();
    const int right = bottomRight.column();
    const bool marks = left <= ShortwaveTableModel::OnAir && ShortwaveTableModel::OnAir <= right;
    // The on-air filter shows other rows now; the rows it keeps did not change.
    if (marks && m_filter.onAirOnly) {
        relayout(QAbstractItemModel::NoLayoutChangeHint);
        return;
    }
    // New values in the sorted column can change the order, so the rows are placed again before
    // their shown positions are looked up.
    if (left <= m_sortColumn && m_sortColumn <= right)
        relayout(QAbstractItemModel::VerticalSortHint);
    const int last = std::min(bottomRight.row(), int(m_shownRowOf.size()) - 1);
    int first = -1;
    int end = -1;
    // Neighbouring source rows may be far apart here. One signal covers the span from the lowest
    // to the highest shown row: for 2 and 7 it reports 2 to 7, unchanged rows in between included.
    for (int row = topLeft.row(); row <= last; ++row) {
        const int shown = m_shownRowOf[size_t(row)];
        if (shown < 0) continue;
        first = first < 0 ? shown : std::min(first, shown);
        end = std::max(end, shown);
    }
    if (first >= 0) emit dataChanged(index(first, left), index(end, right), roles);
}

QModelIndex ShortwaveFilterProxy::mapToSource(const QModelIndex& proxyIndex) const {
    // An index of another model is turned away, as its row number would mean nothing in m_rows.
    if (!m_model || !proxyIndex.isValid() || proxyIndex.model() != this) return {};
    const int row = proxyIndex.row();
    if (row < 0 || size_t(row) >= m_rows.size()) return {};
    return m_model->index(m_rows[size_t(row)], proxyIndex.column());
}

QModelIndex ShortwaveFilterProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!m_model || !sourceIndex.isValid() || sourceIndex.model() != m_model) return {};
    const int row = sourceIndex.row();
    if (row < 0 || size_t(row) >= m_shownRowOf.size()) return {};
    // A hidden source row maps to an invalid index.
    const int shown = m_shownRowOf[size_t(row)];
    return shown < 0 ? QModelIndex() : createIndex(shown, sourceIndex.column());
}

QModelIndex ShortwaveFilterProxy::index(int row, int column, const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex ShortwaveFilterProxy::parent(const QModelIndex&) const { return {}; }

int ShortwaveFilterProxy::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ShortwaveFilterProxy::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_model ? 0 : m_model->columnCount();
}

bool ShortwaveFilterProxy::hasChildren(const QModelIndex& parent) const {
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

QVariant ShortwaveFilterProxy::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (!m_model) return QAbstractItemModel::headerData(section, orientation, role);
    // The columns' titles whether or not any row is shown.
    if (orientation == Qt::Horizontal) return m_model->headerData(section, orientation, role);
    // Row headers come from the source row behind the shown one, so they follow it through
    // sorting.
    if (section < 0 || size_t(section) >= m_rows.size()) return {};
    return m_model->headerData(m_rows[size_t(section)], orientation, role);
}
