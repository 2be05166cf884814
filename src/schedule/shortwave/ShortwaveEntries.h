#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include "model/IndexIterator.h"
#include "schedule/shortwave/ShortwaveEntry.h"
#include "schedule/shortwave/ShortwaveLine.h"

// The entries of a shortwave schedule in file order: the file's text once, a
// second text for the few lines whose fields differ from it (doubled quotes),
// one ShortwaveLine a line, and the spans of lines too long for a ShortwaveLine's own.
// Copies share them all. An entry asked for by its index comes as a
// ShortwaveEntry of its own, sharing the text.
class ShortwaveEntries {
public:
    ShortwaveEntries() = default;
    ShortwaveEntries(QString text, QString ownText, QVector<ShortwaveLine> lines,
                     ShortwaveLine::WideSpans wide)
        : m_text(std::move(text)),
          m_ownText(std::move(ownText)),
          m_lines(std::move(lines)),
          m_wide(std::move(wide)) {}
    // Entries from anywhere, each with its text: those that share one text
    // keep sharing it.
    // Not explicit: a table takes entries chosen by hand as it took them before.
    // NOLINTNEXTLINE(google-explicit-constructor)
    ShortwaveEntries(const QVector<ShortwaveEntry>& entries);

    qsizetype size() const { return m_lines.size(); }
    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }

    const ShortwaveLine& line(qsizetype i) const { return m_lines[i]; }
    const QVector<ShortwaveLine>& lines() const { return m_lines; }
    // The text line i's spans lie in.
    QStringView textOf(qsizetype i) const { return m_lines[i].inOwnText() ? m_ownText : m_text; }
    QStringView field(qsizetype i, ShortwaveField which) const {
        const ShortwaveLine::Span s = m_lines[i].span(which, m_wide);
        return textOf(i).sliced(s.start, s.length);
    }

    ShortwaveEntry at(qsizetype i) const;
    ShortwaveEntry operator[](qsizetype i) const { return at(i); }
    // A default entry past the end, as QVector::value gives.
    ShortwaveEntry value(qsizetype i) const {
        return i >= 0 && i < size() ? at(i) : ShortwaveEntry();
    }

    using const_iterator = IndexIterator<ShortwaveEntries, ShortwaveEntry>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    QVector<ShortwaveEntry> toVector() const;
    // Not explicit either: the AM choices and callers that keep entries take a QVector.
    // NOLINTNEXTLINE(google-explicit-constructor)
    operator QVector<ShortwaveEntry>() const { return toVector(); }

private:
    QString m_text;
    QString m_ownText;
    QVector<ShortwaveLine> m_lines;
    ShortwaveLine::WideSpans m_wide;
};
