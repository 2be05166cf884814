/*
 * Searches a list through folded copies of its rows, held in two arrays indexed by row. The
 * model's signals keep the arrays in step: inserts and removals shift them, edits mark rows stale,
 * and resets, layout changes and moves discard everything. A search folds its text once and tests
 * row after row, refolding just the stale ones it meets. These const searches therefore write to
 * the mutable cache.
 */
#include "commands/ListFinder.h"

#include "commands/FindFold.h"

namespace {

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

ListFinder::ListFinder(const StationList& list, QLocale locale, QObject* parent)
    : QObject(parent),
      m_list(&list),
      m_locale(std::move(locale)),
      m_asciiPlain(AsciiFoldsPlainly(m_locale)) {
    // Sizes both arrays to the list before a signal can shift them; folding waits for the first
    // search.
    markAllStale();
    connect(&list, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { insert(first, last); });
    connect(&list, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { remove(first, last); });
    connect(&list, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                markStale(topLeft.row(), bottomRight.row());
            });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] { markAllStale(); });
    connect(&list, &QAbstractItemModel::layoutChanged, this, [this] { markAllStale(); });
    connect(&list, &QAbstractItemModel::rowsMoved, this, [this] { markAllStale(); });
}

void ListFinder::insert(int first, int last) {
    // Both ends count: first 3 and last 5 are three rows.
    const int n = last - first + 1;
    m_folded.insert(first, n, QString());
    m_stale.insert(m_stale.begin() + first, size_t(n), true);
}

void ListFinder::remove(int first, int last) {
    m_folded.remove(first, last - first + 1);
    m_stale.erase(m_stale.begin() + first, m_stale.begin() + last + 1);
}

void ListFinder::markStale(int first, int last) {
    // Clamped at both ends, as an invalid model index has row -1.
    for (int row = std::max(first, 0); row <= last && row < int(m_stale.size()); ++row)
        m_stale[size_t(row)] = true;
}

void ListFinder::markAllStale() {
    // The pointer turns null when the list is destroyed, which leaves no rows to search.
    const int rows = m_list ? m_list->count() : 0;
    m_folded = QVector<QString>(rows);
    m_stale.assign(size_t(rows), true);
}

// The caller must have checked the row and the list. The reference holds until the cache next
// changes.
const QString& ListFinder::folded(int row) const {
    if (!m_stale[size_t(row)]) return m_folded[row];
    const StationRecord& record = m_list->record(row);
    const int columns = m_list->columnCount();
    // Starts with the separators: cells "AB", "" and "C" need 2 + 3 = 5 characters.
    qsizetype length = columns - 1;
    bool ascii = m_asciiPlain;
    for (int c = 0; c < columns; ++c) {
        length += record.cell(c).size();
        ascii = ascii && isAscii(record.cell(c));
    }
    QString& out = m_folded[row];
    if (ascii) {
        // One allocation per row: the cells' lower case, written in place.
        out = QString(length, Qt::Uninitialized);
        // Lowering ASCII keeps the length, so the loop fills the uninitialized string exactly.
        char16_t* to = reinterpret_cast<char16_t*>(out.data());
        for (int c = 0; c < columns; ++c) {
            if (c > 0) *to++ = u'\0';
            for (QChar ch : record.cell(c)) {
                const char16_t u = ch.unicode();
                *to++ = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
            }
        }
    } else {
        // Folding may change a cell's length here, so the string grows by appending.
        out.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0) out.append(QChar(u'\0'));
            out.append(FoldForFind(record.cell(c), m_locale));
        }
    }
    m_stale[size_t(row)] = false;
    return out;
}

QString ListFinder::foldNeedle(const QString& text) const {
    QString needle = FoldForFind(text, m_locale);
    // A text of null characters alone becomes empty and so matches each row.
    needle.remove(QChar(u'\0'));
    return needle;
}

bool ListFinder::rowHolds(int row, const QString& foldedNeedle) const {
    // Tested before the range, so an empty needle is held even by a row outside the list.
    if (foldedNeedle.isEmpty()) return true;
    if (!m_list || row < 0 || row >= int(m_stale.size())) return false;
    return QStringView(folded(row)).contains(foldedNeedle);
}

QVector<int> ListFinder::shownRows(const QString& text) const {
    const QString needle = foldNeedle(text);
    QVector<int> rows;
    const int count = int(m_stale.size());
    for (int row = 0; row < count; ++row)
        if (rowHolds(row, needle)) rows.append(row);
    return rows;
}

QString ShownRowsText(int shown, int total) {
    return QStringLiteral("%1 of %2 shown").arg(shown).arg(total);
}
