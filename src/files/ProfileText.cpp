#include "files/ProfileText.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "files/ParallelParts.h"

namespace {

inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Key names and values are trimmed of spaces and tabs, section names of spaces only.
inline QStringView trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

inline QStringView trimmedOfSpaces(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ') ++b;
    while (e > b && s[e - 1] == u' ') --e;
    return s.sliced(b, e - b);
}

// The position of the first a or b in [from, end), or end. Lines are short, so
// this stays inline and looks at sixteen characters a step where it can.
inline qsizetype firstOf(const char16_t* data, qsizetype from, qsizetype end, char16_t a,
                         char16_t b) {
#ifdef __SSE2__
    const __m128i va = _mm_set1_epi16(short(a)), vb = _mm_set1_epi16(short(b));
    const auto matches = [&](qsizetype at) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        return _mm_or_si128(_mm_cmpeq_epi16(chunk, va), _mm_cmpeq_epi16(chunk, vb));
    };
    for (; from + 16 <= end; from += 16) {
        // Each lane is 0 or -1, so packing keeps one byte a character.
        const int mask = _mm_movemask_epi8(_mm_packs_epi16(matches(from), matches(from + 8)));
        if (mask) return from + __builtin_ctz(unsigned(mask));
    }
    if (from + 8 <= end) {
        const int mask = _mm_movemask_epi8(matches(from));
        if (mask) return from + __builtin_ctz(unsigned(mask)) / 2;
        from += 8;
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

inline char16_t asciiFolded(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }

// A unit as the hash counts it: ASCII as it is, another by its case folding,
// and whatever folds outside ASCII as one value.
inline char16_t hashUnit(char16_t unit) {
    if (unit < 128) return unit;
    unit = QChar(unit).toCaseFolded().unicode();
    return unit < 128 ? unit : char16_t(0xFFFF);
}

// Equal names hash alike: ASCII characters count with the case bit set, others
// as hashUnit gives them. Setting the bit on every ASCII character only adds
// collisions; the names are compared in full. Four characters are taken at
// once, folded first when one of them is not ASCII, so a name and its twin
// spelled with a character that folds into ASCII (the Kelvin sign) mix alike.
uint32_t nameHash(QStringView name) {
    const char16_t* c = reinterpret_cast<const char16_t*>(name.data());
    const char16_t* const end = c + name.size();
    uint64_t h = 14695981039346656037u;
    for (; end - c >= 4; c += 4) {
        uint64_t word;
        std::memcpy(&word, c, sizeof word);
        if (word & 0xFF80FF80FF80FF80u) {
            const char16_t folded[4] = {hashUnit(c[0]), hashUnit(c[1]), hashUnit(c[2]),
                                        hashUnit(c[3])};
            std::memcpy(&word, folded, sizeof word);
        }
        h = (h ^ (word | 0x0020002000200020u)) * 1099511628211u;
    }
    for (; c < end; ++c) h = (h ^ (hashUnit(*c) | 0x20u)) * 1099511628211u;
    return uint32_t(h ^ (h >> 32));
}

// Case folding maps each character to one of the same length in UTF-16, so
// names of different lengths never match.
bool sameNameFolded(QStringView a, QStringView b) {
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        if (x >= 128 || y >= 128) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (asciiFolded(x) != asciiFolded(y)) return false;
    }
    return true;
}

// Names in files this program wrote match as spelled: that is tried first,
// after the first characters, where the names of a section's other keys differ.
inline bool sameName(QStringView a, QStringView b) {
    if (a.size() != b.size()) return false;
    if (a.isEmpty()) return true;
    const char16_t x = a.front().unicode(), y = b.front().unicode();
    if (x != y && (x | y) < 128 && asciiFolded(x) != asciiFolded(y)) return false;
    if (std::memcmp(a.data(), b.data(), size_t(a.size()) * sizeof(QChar)) == 0) return true;
    return sameNameFolded(a, b);
}

}  // namespace

ProfileText::ProfileText(QString text) : m_text(std::move(text)) { index(); }

namespace {

// Below this many characters a text is indexed on one thread.
constexpr qsizetype IndexPartUnits = 2 * 1024 * 1024;

}  // namespace

void ProfileText::scanSections(qsizetype from, qsizetype to, QVector<Section>& out,
                               qsizetype& firstHeaderLine) const {
    const qsizetype size = std::min<qsizetype>(m_text.size(), std::numeric_limits<int32_t>::max());
    const char16_t* const data = reinterpret_cast<const char16_t*>(m_text.constData());
    firstHeaderLine = -1;
    // Only the headers are indexed; a section's keys are found in its own lines.
    // Most lines are keys: the scan goes from one "[" to the next, and only a
    // "[" with nothing but blanks before it on its line opens a header.
    qsizetype pos = from;
    while (pos < to) {
        const qsizetype first = firstOf(data, pos, to, u'[', u'[');
        if (first == to) break;
        qsizetype lineBegin = first;
        while (lineBegin > 0 && isBlank(data[lineBegin - 1])) --lineBegin;
        if (lineBegin > 0 && data[lineBegin - 1] != u'\n') {
            pos = first + 1;  // inside a line: a value, or a name after another "["
            continue;
        }
        const qsizetype nb = first + 1;
        qsizetype ne = firstOf(data, nb, size, u']', u'\n');
        const qsizetype lf = ne < size && data[ne] == u']' ? lineFeed(data, ne + 1, size) : ne;
        if (ne == lf && lf < size && data[lf - 1] == u'\r' && lf - 1 >= nb) --ne;
        const qsizetype lineEnd = lf < size ? lf + 1 : size;
        const QStringView name = trimmedOfSpaces(QStringView(data + nb, ne - nb));
        const int32_t begin = int32_t(name.data() - reinterpret_cast<const QChar*>(data));
        if (out.isEmpty())
            firstHeaderLine = lineBegin;
        else
            out.last().end = int32_t(lineBegin);
        out.append({begin, begin + int32_t(name.size()), int32_t(lineEnd), int32_t(size),
                    nameHash(name), false});
        pos = lineEnd;
    }
}

void ProfileText::index() {
    m_sections.clear();
    const qsizetype size = std::min<qsizetype>(m_text.size(), std::numeric_limits<int32_t>::max());
    const int parts = ParallelPartCount(size, IndexPartUnits);
    qsizetype unused = 0;
    if (parts == 1) {
        scanSections(0, size, m_sections, unused);
        buildSectionTable();
        return;
    }
    // Megabytes of text: scanned in parts at once, each from a line start, as
    // one scan would (a header line lies within its part).
    const std::vector<qsizetype> cuts =
        LineStartCuts(reinterpret_cast<const char16_t*>(m_text.constData()), size, parts);
    const int count = int(cuts.size()) - 1;
    std::vector<QVector<Section>> found(static_cast<size_t>(count));
    std::vector<qsizetype> firstLines(static_cast<size_t>(count), -1);
    RunParts(count, [&](int i) {
        scanSections(cuts[size_t(i)], cuts[size_t(i) + 1], found[size_t(i)], firstLines[size_t(i)]);
    });
    qsizetype total = 0;
    for (const QVector<Section>& part : found) total += part.size();
    m_sections.reserve(total);
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].isEmpty()) continue;
        // The section before ends where this part's first header line begins.
        if (!m_sections.isEmpty()) m_sections.last().end = int32_t(firstLines[i]);
        m_sections.append(found[i]);
    }
    buildSectionTable();
}

void ProfileText::buildSectionTable() {
    qsizetype tableSize = 16;
    while (tableSize < m_sections.size() * 2) tableSize *= 2;
    m_table.fill(-1, tableSize);
    const uint32_t mask = uint32_t(tableSize - 1);
    // Raw pointers: the vectors are not shared here, and each access through
    // operator[] would check that.
    int32_t* const table = m_table.data();
    Section* const sections = m_sections.data();
    for (int32_t s = 0; s < int32_t(m_sections.size()); ++s) {
        Section& section = sections[s];
        const QStringView name = slice(section.nameBegin, section.nameEnd);
        for (uint32_t i = section.hash & mask;; i = (i + 1) & mask) {
            const int32_t there = table[i];
            if (there < 0) {
                table[i] = s;
                section.firstOfName = true;
                break;
            }
            if (sections[there].hash == section.hash &&
                sameName(slice(sections[there].nameBegin, sections[there].nameEnd), name))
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

void ProfileText::findKeys(int section, const QStringView* keys, KeyLine* found, int count) const {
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
