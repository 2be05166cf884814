/*
 * Converts between separate entries, each carrying its text, and the compact form in which the
 * lines share one joined text. The constructor appends each further text once and shifts the spans
 * to match; at() goes the other way, pairing a line with its shared text and its unpacked spans.
 */
#include "schedule/shortwave/ShortwaveEntries.h"

#include <QHash>
#include <utility>

ShortwaveEntries::ShortwaveEntries(const QVector<ShortwaveEntry>& entries) {
    m_lines.reserve(entries.size());
    if (entries.isEmpty()) return;
    // Each distinct text once, by where its characters are (all of them are
    // alive in entries meanwhile): the first as it is, others after it.
    const QString& first = entries.front().text();
    // Shares first's characters for now; appending makes m_text detach, so first.constData() stays
    // valid for the comparisons below.
    m_text = first;
    QHash<std::pair<const QChar*, qsizetype>, std::uint32_t> placed;
    for (const ShortwaveEntry& entry : entries) {
        const QString& text = entry.text();
        ShortwaveLine line = entry;
        // All texts end up in m_text here and m_ownText stays empty, so a flag left set would make
        // at() cut fields from the wrong text.
        line.setInOwnText(false);
        ShortwaveLine::FieldSpans spans = entry.spans();
        if (text.constData() != first.constData() || text.size() != first.size()) {
            const std::pair<const QChar*, qsizetype> key(text.constData(), text.size());
            auto it = placed.constFind(key);
            if (it == placed.constEnd()) {
                // The offset is taken before the append: after 100 characters, the next text's
                // span starting at 7 becomes 107.
                it = placed.insert(key, std::uint32_t(m_text.size()));
                m_text += text;
            }
            for (ShortwaveLine::Span& s : spans) s.start += it.value();
        }
        line.keepSpans(spans, m_wide);
        m_lines.append(line);
    }
}

ShortwaveEntry ShortwaveEntries::at(qsizetype i) const {
    const ShortwaveLine& line = m_lines[i];
    ShortwaveLine::FieldSpans spans;
    for (int f = 0; f < ShortwaveFieldCount; ++f)
        spans[size_t(f)] = line.span(static_cast<ShortwaveField>(f), m_wide);
    return ShortwaveEntry(line.inOwnText() ? m_ownText : m_text, line, spans);
}

QVector<ShortwaveEntry> ShortwaveEntries::toVector() const {
    QVector<ShortwaveEntry> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
    return out;
}
