#include "files/ProfileText.h"

#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Key names and values are trimmed of spaces and tabs, section names of spaces only.
QStringView trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

QStringView trimmedOfSpaces(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.sliced(b, e - b);
}

// The position of the first a or b in [from, end), or end. Lines are short, so
// this stays inline and looks at eight characters a step where it can.
inline qsizetype firstOf(const char16_t* data, qsizetype from, qsizetype end, char16_t a,
                         char16_t b) {
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    for (; from + 8 <= end; from += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        const int mask = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(chunk, va), _mm_cmpeq_epi16(chunk, vb)));
        if (mask) return from + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; from < end; ++from)
        if (data[from] == a || data[from] == b) return from;
    return end;
}

// The position of the next line feed in [from, end), or end.
inline qsizetype lineFeed(const char16_t* data, qsizetype from, qsizetype end) {
    return firstOf(data, from, end, u'\n', u'\n');
}

const QString LineEnd = QStringLiteral("\r\n");

char16_t asciiFolded(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// Equal names hash alike: ASCII letters fold here, other characters by their
// case folding, and whatever folds outside ASCII counts the same.
uint32_t nameHash(QStringView name) {
    uint32_t h = 2166136261u;
    for (QChar qc : name) {
        char16_t c = qc.unicode();
        c = c < 128 ? asciiFolded(c) : qc.toCaseFolded().unicode();
        if (c >= 128) c = 0xFFFF;
        h = (h ^ c) * 16777619u;
    }
    return h;
}

// Case folding maps each character to one of the same length in UTF-16, so
// names of different lengths never match.
bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 128 || y >= 128) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (asciiFolded(x) != asciiFolded(y)) return false;
    }
    return true;
}

}  // namespace

ProfileText::ProfileText(QString text) : m_text(std::move(text)) { index(); }

void ProfileText::index() {
    m_sections.clear();
    const qsizetype size = std::min<qsizetype>(m_text.size(), std::numeric_limits<int32_t>::max());
    const char16_t* const data = reinterpret_cast<const char16_t*>(m_text.constData());
    // Only the headers are indexed; a section's keys are found in its own lines.
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype first = pos;
        while (first < size && isBlank(data[first])) ++first;
        const qsizetype lf = lineFeed(data, first, size);
        const qsizetype lineEnd = lf < size ? lf + 1 : size;
        if (first < lf && data[first] == u'[') {
            qsizetype contentEnd = lf;
            if (lf < size && contentEnd > first && data[contentEnd - 1] == u'\r') --contentEnd;
            const qsizetype nb = first + 1;
            qsizetype ne = nb;
            while (ne < contentEnd && data[ne] != u']') ++ne;
            const QStringView name = trimmedOfSpaces(QStringView(data + nb, ne - nb));
            const int32_t begin = int32_t(name.data() - reinterpret_cast<const QChar*>(data));
            if (!m_sections.isEmpty()) m_sections.last().end = int32_t(pos);
            m_sections.append({begin, begin + int32_t(name.size()), int32_t(lineEnd), int32_t(size),
                               nameHash(name), false});
        }
        pos = lineEnd;
    }
    buildSectionTable();
}

void ProfileText::buildSectionTable() {
    qsizetype tableSize = 16;
    while (tableSize < m_sections.size() * 2) tableSize *= 2;
    m_table.fill(-1, tableSize);
    const uint32_t mask = uint32_t(tableSize - 1);
    for (int32_t s = 0; s < m_sections.size(); ++s) {
        const QStringView name = slice(m_sections[s].nameBegin, m_sections[s].nameEnd);
        for (uint32_t i = m_sections[s].hash & mask;; i = (i + 1) & mask) {
            const int32_t there = m_table[i];
            if (there < 0) {
                m_table[i] = s;
                m_sections[s].firstOfName = true;
                break;
            }
            if (m_sections[there].hash == m_sections[s].hash &&
                sameName(slice(m_sections[there].nameBegin, m_sections[there].nameEnd), name))
                break;  // the first occurrence counts
        }
    }
}

int ProfileText::findSection(QStringView name) const {
    name = trimmedOfSpaces(name);
    const uint32_t mask = uint32_t(m_table.size() - 1);
    const uint32_t hash = nameHash(name);
    for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
        const int32_t s = m_table[i];
        if (s < 0) return -1;
        if (m_sections[s].hash == hash &&
            sameName(slice(m_sections[s].nameBegin, m_sections[s].nameEnd), name))
            return s;
    }
}

int ProfileText::findSection(QStringView name, int hint) const {
    if (hint >= 0 && hint < m_sections.size()) {
        const Section& s = m_sections[hint];
        if (s.firstOfName && sameName(slice(s.nameBegin, s.nameEnd), trimmedOfSpaces(name)))
            return hint;
    }
    return findSection(name);
}

void ProfileText::findKeys(int section, const QStringView* keys, KeyLine* found,
                           int count) const {
    if (section < 0 || section >= m_sections.size()) return;
    Q_ASSERT(count <= MaxKeysAtOnce);
    QStringView wanted[MaxKeysAtOnce];
    for (int i = 0; i < count; ++i) wanted[i] = trimmed(keys[i]);
    int missing = count;
    const Section& s = m_sections[section];
    const char16_t* const data = reinterpret_cast<const char16_t*>(m_text.constData());
    const qsizetype end = s.end;
    qsizetype pos = s.bodyBegin;
    // Once every key is found the rest of the section cannot change the answer.
    while (pos < end && missing > 0) {
        // The line's first "=", if it comes before the line's end.
        qsizetype lf = firstOf(data, pos, end, u'\n', u'=');
        qsizetype eq = -1;
        if (lf < end && data[lf] == u'=') {
            eq = lf;
            lf = lineFeed(data, eq + 1, end);
        }
        const qsizetype lineEnd = lf < end ? lf + 1 : end;
        if (eq >= 0) {
            qsizetype contentEnd = lf;
            if (lf < end && contentEnd > pos && data[contentEnd - 1] == u'\r') --contentEnd;
            qsizetype first = pos;
            while (first < eq && isBlank(data[first])) ++first;
            qsizetype ne = eq;
            while (ne > first && isBlank(data[ne - 1])) --ne;
            const QStringView name(data + first, ne - first);
            for (int i = 0; i < count; ++i) {
                if (found[i].valueBegin >= 0 || !sameName(name, wanted[i])) continue;
                found[i] = {int32_t(eq + 1), int32_t(contentEnd), int32_t(lineEnd)};
                --missing;
            }
        }
        pos = lineEnd;
    }
}

QStringView ProfileText::valueView(const KeyLine& line) const {
    if (line.valueBegin < 0) return {};
    QStringView v = trimmed(slice(line.valueBegin, line.valueEnd));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v.left(MaxValueLength);
}

QString ProfileText::value(int section, QStringView key) const {
    KeyLine line;
    findKeys(section, &key, &line, 1);
    return valueView(line).toString();
}

QString ProfileText::value(QStringView section, QStringView key) const {
    return value(findSection(section), key);
}

void ProfileText::values(int section, const QStringView* keys, QStringView* values,
                         int count) const {
    KeyLine lines[MaxKeysAtOnce];
    findKeys(section, keys, lines, count);
    for (int i = 0; i < count; ++i) values[i] = valueView(lines[i]);
}

void ProfileText::setValue(QStringView section, QStringView key, QStringView value) {
    const int s = findSection(section);
    KeyLine line;
    findKeys(s, &key, &line, 1);
    if (line.valueBegin >= 0) {
        m_text.replace(line.valueBegin, line.lineEnd - line.valueBegin, value.toString() + LineEnd);
    } else {
        QString lines;
        const qsizetype at = s >= 0 ? qsizetype(m_sections[s].end) : m_text.size();
        if (at > 0 && m_text.at(at - 1) != u'\n') lines += LineEnd;
        if (s < 0) lines += u'[' + section.toString() + u']' + LineEnd;
        lines += key.toString() + u'=' + value.toString() + LineEnd;
        m_text.insert(at, lines);
    }
    index();
}
