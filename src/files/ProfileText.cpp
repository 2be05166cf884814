#include "files/ProfileText.h"

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.sliced(b, e - b);
}

const QString LineEnd = QStringLiteral("\r\n");

}  // namespace

ProfileText::ProfileText(QString text) : m_text(std::move(text)) { index(); }

void ProfileText::index() {
    m_sections.clear();
    m_keys.clear();
    m_sectionByName.clear();
    const QStringView all(m_text);
    const qsizetype size = all.size();
    qsizetype pos = 0;
    int current = -1;
    while (pos < size) {
        const qsizetype lf = all.indexOf(u'\n', pos);
        const qsizetype lineEnd = lf < 0 ? size : lf + 1;
        qsizetype contentEnd = lf < 0 ? size : lf;
        if (lf >= 0 && contentEnd > pos && all[contentEnd - 1] == u'\r') --contentEnd;
        const QStringView line = all.sliced(pos, contentEnd - pos);

        qsizetype first = 0;
        while (first < line.size() && isBlank(line[first])) ++first;
        if (first < line.size() && line[first] == u'[') {
            QStringView name = line.sliced(first + 1);
            const qsizetype close = name.indexOf(u']');
            if (close >= 0) name.truncate(close);
            const QString folded = trimmed(name).toString().toCaseFolded();
            current = int(m_sections.size());
            m_sections.append({lineEnd, int(m_keys.size()), 0});
            if (!m_sectionByName.contains(folded)) m_sectionByName.insert(folded, current);
        } else if (current >= 0) {
            Section& section = m_sections[current];
            section.end = lineEnd;
            const qsizetype eq = line.indexOf(u'=');
            if (eq >= 0) {
                QStringView name = line.first(eq);
                qsizetype nb = 0, ne = name.size();
                while (nb < ne && isBlank(name[nb])) ++nb;
                while (ne > nb && isBlank(name[ne - 1])) --ne;
                m_keys.append({pos + nb, pos + ne, pos + eq + 1, contentEnd, lineEnd});
                ++section.keyCount;
            }
        }
        pos = lineEnd;
    }
}

int ProfileText::findSection(QStringView name) const {
    return m_sectionByName.value(trimmed(name).toString().toCaseFolded(), -1);
}

int ProfileText::findKey(int section, QStringView key) const {
    if (section < 0 || section >= m_sections.size()) return -1;
    const Section& s = m_sections[section];
    const QStringView wanted = trimmed(key);
    const QStringView all(m_text);
    for (int i = s.firstKey; i < s.firstKey + s.keyCount; ++i) {
        const Key& k = m_keys[i];
        if (all.sliced(k.nameBegin, k.nameEnd - k.nameBegin).compare(wanted, Qt::CaseInsensitive) ==
            0)
            return i;
    }
    return -1;
}

QString ProfileText::value(int section, QStringView key) const {
    const int i = findKey(section, key);
    if (i < 0) return {};
    const Key& k = m_keys[i];
    QStringView v = trimmed(QStringView(m_text).sliced(k.valueBegin, k.valueEnd - k.valueBegin));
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
        qsizetype at = m_text.size();
        if (s >= 0) at = m_sections[s].end;
        const bool needsLineEnd = at > 0 && m_text.at(at - 1) != u'\n';
        if (needsLineEnd) lines += LineEnd;
        if (s < 0) lines += u'[' + section.toString() + u']' + LineEnd;
        lines += key.toString() + u'=' + value.toString() + LineEnd;
        m_text.insert(at, lines);
    }
    index();
}
