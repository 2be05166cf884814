/*
 * Packs the entries of a schedule into lines that share one joined text, and builds single entries
 * from them again on request. The constructor copies each separate text once and moves the field
 * positions to match; at reverses this for one line.
 */
#include "schedule/SkedEntries.h"

#include <QHash>
#include <utility>

SkedEntries::SkedEntries(const QVector<SkedEntry>& entries) {
    m_lines.reserve(entries.size());
    if (entries.isEmpty()) return;
    // Each distinct text once, by where its characters are (all of them are
    // alive in entries meanwhile): the first as it is, others after it.
    const QString& first = entries.front().text();
    m_text = first;
    QHash<std::pair<const QChar*, qsizetype>, std::uint32_t> placed;
    for (const SkedEntry& entry : entries) {
        const QString& text = entry.text();
        SkedLine line = entry;
        line.setInOwnText(false);
        SkedLine::FieldSpans spans = entry.spans();
        // Compares addresses, not characters, which makes the usual case of one shared text cheap.
        if (text.constData() != first.constData() || text.size() != first.size()) {
            const std::pair<const QChar*, qsizetype> key(text.constData(), text.size());
            auto it = placed.constFind(key);
            if (it == placed.constEnd()) {
                it = placed.insert(key, std::uint32_t(m_text.size()));
                m_text += text;
            }
            // Positions counted from the start of the entry's text now count from the joined one:
            // with the text placed at 100, a field at 5 moves to 105.
            for (SkedLine::Span& s : spans) s.start += it.value();
        }
        line.keepSpans(spans, m_wide);
        m_lines.append(line);
    }
}

SkedEntry SkedEntries::at(qsizetype i) const {
    const SkedLine& line = m_lines[i];
    SkedLine::FieldSpans spans;
    // The spans must be read with the same m_wide that keepSpans was given.
    for (int f = 0; f < SkedFieldCount; ++f)
        spans[size_t(f)] = line.span(static_cast<SkedField>(f), m_wide);
    return SkedEntry(line.inOwnText() ? m_ownText : m_text, line, spans);
}

QVector<SkedEntry> SkedEntries::toVector() const {
    QVector<SkedEntry> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
    return out;
}
