#include "files/ProfileText.h"

#include <limits>

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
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

void ProfileText::addSection(int32_t nameBegin, int32_t nameEnd, int32_t lineEnd, uint32_t hash) {
    m_sections.append({nameBegin, nameEnd, lineEnd, int32_t(m_keys.size()), 0, hash, false});
}

void ProfileText::index() {
    m_sections.clear();
    m_keys.clear();
    const QStringView all(m_text);
    const qsizetype size = std::min<qsizetype>(all.size(), std::numeric_limits<int32_t>::max());
    const char16_t* const data = reinterpret_cast<const char16_t*>(all.data());
    // Every key is a line of its own: room for as many as there are lines, so the
    // index never moves while it grows.
    m_keys.reserve(all.first(size).count(u'\n') + 1);
    qsizetype pos = 0;
    while (pos < size) {
        // One pass over the line finds its end and its first "=".
        qsizetype lf = pos, firstEq = -1;
        while (lf < size && data[lf] != u'\n') {
            if (data[lf] == u'=' && firstEq < 0) firstEq = lf;
            ++lf;
        }
        const bool ended = lf < size;
        const qsizetype lineEnd = ended ? lf + 1 : size;
        qsizetype contentEnd = lf;
        if (ended && contentEnd > pos && data[contentEnd - 1] == u'\r') --contentEnd;
        if (firstEq >= contentEnd) firstEq = -1;

        qsizetype first = pos;
        while (first < contentEnd && (data[first] == u' ' || data[first] == u'\t')) ++first;
        if (first < contentEnd && data[first] == u'[') {
            qsizetype nb = first + 1, ne = nb;
            while (ne < contentEnd && data[ne] != u']') ++ne;
            while (nb < ne && isBlank(data[nb])) ++nb;
            while (ne > nb && isBlank(data[ne - 1])) --ne;
            addSection(int32_t(nb), int32_t(ne), int32_t(lineEnd),
                       nameHash(all.sliced(nb, ne - nb)));
        } else if (!m_sections.isEmpty()) {
            Section& section = m_sections.data()[m_sections.size() - 1];
            section.end = int32_t(lineEnd);
            const qsizetype eq = firstEq;
            if (eq >= 0) {
                qsizetype ne = eq;
                while (ne > first && isBlank(data[ne - 1])) --ne;
                m_keys.append({int32_t(first), int32_t(ne), int32_t(eq + 1), int32_t(contentEnd),
                               int32_t(lineEnd)});
                ++section.keyCount;
            }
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
    name = trimmed(name);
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
        if (s.firstOfName && sameName(slice(s.nameBegin, s.nameEnd), trimmed(name))) return hint;
    }
    return findSection(name);
}

int ProfileText::findKey(int section, QStringView key) const {
    if (section < 0 || section >= m_sections.size()) return -1;
    const Section& s = m_sections[section];
    const QStringView wanted = trimmed(key);
    for (int i = s.firstKey; i < s.firstKey + s.keyCount; ++i)
        if (sameName(slice(m_keys[i].nameBegin, m_keys[i].nameEnd), wanted)) return i;
    return -1;
}

QString ProfileText::value(int section, QStringView key) const {
    const int i = findKey(section, key);
    if (i < 0) return {};
    QStringView v = trimmed(slice(m_keys[i].valueBegin, m_keys[i].valueEnd));
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v.left(MaxValueLength).toString();
}

QString ProfileText::value(QStringView section, QStringView key) const {
    return value(findSection(section), key);
}

void ProfileText::setValue(QStringView section, QStringView key, QStringView value) {
    const int s = findSection(section);
    const int k = findKey(s, key);
    if (k >= 0) {
        const Key& line = m_keys[k];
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
