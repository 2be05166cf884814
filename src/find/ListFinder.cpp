/*
 * Searches a list by folding its cells to UTF-8 once and then comparing bytes. When m_current is
 * false, holdingRows() has refold() rebuild m_folded and m_rowEnd through appendFolded(), which
 * hands cells that are not plain ASCII to foldedCell(); shownRows() builds on that. Cells and
 * needle must fold to the same bytes to match, so a needle should come from foldNeedle(). The
 * const methods fill mutable caches without a lock, so calls on one finder must not overlap
 * between threads.
 */
#include "find/ListFinder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "find/FindFold.h"

// m_asciiPlain is worked out from the member m_locale, as the parameter has been moved from by
// then; this relies on m_locale being declared before it.
ListFinder::ListFinder(const StationList& list, QLocale locale, QObject* parent)
    : QObject(parent),
      m_list(&list),
      m_locale(std::move(locale)),
      m_asciiPlain(AsciiFoldsPlainly(m_locale)) {
    // Only the flag is cleared, so a burst of changes costs one refold. A change that emits none
    // of these signals would leave old text in use.
    const auto stale = [this] { m_current = false; };
    connect(&list, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&list, &QAbstractItemModel::rowsMoved, this, stale);
    connect(&list, &QAbstractItemModel::dataChanged, this, stale);
    connect(&list, &QAbstractItemModel::modelReset, this, stale);
    connect(&list, &QAbstractItemModel::layoutChanged, this, stale);
}

namespace {

// Writes the ASCII lower case of the units to `to` and tells whether they were
// all ASCII (when not, what was written is of no use).
bool lowerAscii(const char16_t* from, qsizetype length, char* to) {
#if defined(__SSE2__)
    // These bits are set in any unit of 0x80 or more. They are gathered in wide and tested once at
    // the end, which spares a branch per block.
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i beforeA = _mm_set1_epi16('A' - 1);
    const __m128i afterZ = _mm_set1_epi16('Z' + 1);
    const __m128i caseBit = _mm_set1_epi16(32);
    __m128i wide = _mm_setzero_si128();
    const auto lower = [&](__m128i units) {
        wide = _mm_or_si128(wide, _mm_and_si128(units, high));
        // The comparison is signed, so units from 0x8000 up count as negative and are not taken
        // for capitals; wide rejects them anyway.
        const __m128i upper =
            _mm_and_si128(_mm_cmpgt_epi16(units, beforeA), _mm_cmplt_epi16(units, afterZ));
        units = _mm_add_epi16(units, _mm_and_si128(upper, caseBit));
        return _mm_packus_epi16(units, units);
    };
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8)
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + i),
                         lower(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i))));
    if (i + 4 <= length) {
        // Loads four units and zeroes the upper half, which therefore adds nothing to wide. Just
        // four bytes are stored, so nothing is written past to + length.
        const __m128i packed = lower(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + i)));
        const int four = _mm_cvtsi128_si32(packed);
        std::memcpy(to + i, &four, 4);
        i += 4;
    }
    char16_t seen = 0;
    for (; i < length; ++i) {
        const char16_t u = from[i];
        seen |= u;
        // The cast wraps units below 'A' to large values, so one comparison tests both ends: 'Q'
        // gives 16 and becomes 'q', '@' gives 65535 and stays.
        to[i] = char(char16_t(u - u'A') < 26 ? u + 32 : u);
    }
    if (seen >= 0x80) return false;
    return _mm_movemask_epi8(_mm_cmpeq_epi8(wide, _mm_setzero_si128())) == 0xFFFF;
#else
    char16_t seen = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t u = from[i];
        seen |= u;
        to[i] = char(char16_t(u - u'A') < 26 ? u + 32 : u);
    }
    return seen < 0x80;
#endif
}

}  // namespace

// Both callers make sure of m_list and the row first. The returned end, not out.size(), marks
// where the text stops, as out may be longer.
qsizetype ListFinder::appendFolded(QByteArray& out, qsizetype used, int row) const {
    const StationRecord& record = m_list->record(row);
    const int columns = m_list->columnCount();
    // Bytes needed if every cell is ASCII: one per unit, and one per cell for its closing null.
    qsizetype plain = columns;
    for (int c = 0; c < columns; ++c) plain += record.cells[size_t(c)].size();
    if (used + plain > out.size()) out.resize(std::max(out.size() * 2, used + plain));
    char* to = out.data();
    for (int c = 0; c < columns; ++c) {
        const QString& cell = record.cells[size_t(c)];
        // Lower case written straight in while the cell is plain ASCII, which
        // nearly every cell is; any other cell is folded whole.
        const qsizetype length = cell.size();
        if (m_asciiPlain &&
            lowerAscii(reinterpret_cast<const char16_t*>(cell.constData()), length, to + used)) {
            used += length;
        } else {
            // A failed lowerAscii() may have left bytes at to + used, but used has not moved, so
            // the fold overwrites them.
            const QByteArray folded = foldedCell(cell);
            // Room for the fold and for the cells after it.
            const qsizetype needed = used + folded.size() + plain;
            if (needed > out.size()) out.resize(std::max(out.size() * 2, needed));
            // The resize may have moved the buffer, so the pointer is fetched again.
            to = out.data();
            std::memcpy(to + used, folded.constData(), size_t(folded.size()));
            used += folded.size();
        }
        to[used++] = '\0';
    }
    return used;
}

bool ListFinder::foldsAlone(char16_t u) {
    // Below U+0500 (Latin, Greek, Cyrillic) but for the combining marks, whose
    // effect may hang on the letter before them; and the scripts without case
    // or accents whose characters are their own fold: CJK ideographs, kana,
    // Hangul syllables.
    return (u < 0x0500 && !(u >= 0x0300 && u <= 0x036F)) || (u >= 0x3400 && u <= 0x9FFF) ||
           (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x3041 && u <= 0x3096) ||
           (u >= 0x30A1 && u <= 0x30FA);
}

QByteArray ListFinder::foldedCell(const QString& cell) const {
    // A text of characters that each fold alone folds as the folds of its
    // characters, each folded once and kept.
    QByteArray out;
    out.reserve(cell.size() + cell.size() / 2);
    for (QChar c : cell) {
        const char16_t u = c.unicode();
        if (!foldsAlone(u)) return FoldForFind(cell, m_locale).toUtf8();
        // U+3042, for example, becomes E3 81 82. The characters let through here need no call to
        // FoldForFind.
        if (u >= 0x0500) {  // three bytes of UTF-8: no surrogate folds alone
            const char bytes[3] = {char(0xE0 | (u >> 12)), char(0x80 | ((u >> 6) & 0x3F)),
                                   char(0x80 | (u & 0x3F))};
            out.append(bytes, 3);
            continue;
        }
        QByteArray& folded = m_unitFolds[u];
        if (folded.isNull()) {
            folded = FoldForFind(QString(c), m_locale).toUtf8();
            // A character may fold to nothing. Storing an empty but non-null array keeps that
            // apart from "not yet folded", so it is not folded again each time.
            if (folded.isNull()) folded = QByteArray("");
        }
        out.append(folded);
    }
    return out;
}

void ListFinder::refold() const {
    m_rowEnd.clear();
    if (!m_list) {
        m_folded.clear();
        return;
    }
    const int rows = m_list->count();
    qsizetype size = 0;
    for (const StationRecord& record : m_list->records())
        for (const QString& cell : record.cells) size += cell.size() + 1;
    // An estimate with an eighth to spare for folds longer than their cells; appendFolded() still
    // grows the buffer if that is not enough.
    m_folded.resize(size + size / 8 + 16);
    m_rowEnd.reserve(size_t(rows));
    qsizetype used = 0;
    const QVector<StationRecord>& records = m_list->records();
    constexpr int Ahead = 8;  // each cell's text is an allocation of its own
    for (int row = 0; row < rows; ++row) {
        if (row + Ahead < rows)
            for (const QString& cell : records[row + Ahead].cells)
                __builtin_prefetch(cell.constData());
        used = appendFolded(m_folded, used, row);
        m_rowEnd.push_back(used);
    }
    m_folded.truncate(used);
    // Set last, once m_folded and m_rowEnd agree. With the list gone the early return leaves it
    // false, and the search finds no rows.
    m_current = true;
}

QByteArray ListFinder::foldNeedle(const QString& text) const {
    QByteArray needle = FoldForFind(text, m_locale).toUtf8();
    // A null in the needle could match the one that ends a cell. A text left empty by this matches
    // every row.
    needle.erase(std::remove(needle.begin(), needle.end(), '\0'), needle.end());
    return needle;
}

// Never refolds the whole list: with m_current false it folds just this row. The empty needle is
// answered before the row is checked, so it holds even for a row out of range.
bool ListFinder::rowHolds(int row, const QByteArray& needle) const {
    if (needle.isEmpty()) return true;
    if (!m_list || row < 0 || row >= m_list->count()) return false;
    if (m_current) {
        const qsizetype begin = row > 0 ? m_rowEnd[size_t(row) - 1] : 0;
        return memmem(m_folded.constData() + begin, size_t(m_rowEnd[size_t(row)] - begin),
                      needle.constData(), size_t(needle.size())) != nullptr;
    }
    QByteArray folded;
    folded.truncate(appendFolded(folded, 0, row));
    return folded.contains(needle);
}

std::vector<char> ListFinder::holdingRows(const QByteArray& needle) const {
    if (!m_current) refold();
    const size_t rows = m_rowEnd.size();
    if (needle.isEmpty()) return std::vector<char>(rows, 1);
    std::vector<char> holding(rows, 0);
    const char* text = m_folded.constData();
    const qsizetype size = m_folded.size();
    size_t row = 0;
    for (qsizetype from = 0; from < size;) {
        const void* hit =
            memmem(text + from, size_t(size - from), needle.constData(), size_t(needle.size()));
        if (!hit) break;
        // A row's end is exclusive: with ends 10 and 25, a hit at 10 belongs to row 1. The last
        // end equals size, so the walk stops in range, and row only moves forward.
        const qsizetype at = static_cast<const char*>(hit) - text;
        while (m_rowEnd[row] <= at) ++row;
        holding[row] = 1;
        from = m_rowEnd[row];  // the row is found; search on from the next
    }
    return holding;
}

QVector<int> ListFinder::shownRows(const QString& text) const {
    const std::vector<char> holding = holdingRows(foldNeedle(text));
    QVector<int> rows;
    for (size_t row = 0; row < holding.size(); ++row)
        if (holding[row]) rows.append(int(row));
    return rows;
}

QString ShownRowsText(int shown, int total) {
    return QCoreApplication::translate("ListFinder", "%1 of %2 shown").arg(shown).arg(total);
}
