#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "schedule/shortwave/ShortwaveLine.h"

// One line of a shortwave schedule with the text its fields lie in, which
// every entry of a schedule shares: an entry on its own, to keep or hand on.
class ShortwaveEntry : public ShortwaveLine {
public:
    ShortwaveEntry() = default;
    // spans: where the line's fields lie in text.
    ShortwaveEntry(QString text, const ShortwaveLine& line, const FieldSpans& spans)
        : ShortwaveLine(line), m_text(std::move(text)), m_spans(spans) {}

    QStringView field(ShortwaveField which) const {
        const Span s = m_spans[static_cast<size_t>(which)];
        return QStringView(m_text).sliced(s.start, s.length);
    }
    QStringView khzText() const { return field(ShortwaveField::Khz); }
    QStringView timeText() const { return field(ShortwaveField::Time); }
    QStringView days() const { return field(ShortwaveField::Days); }
    QStringView itu() const { return field(ShortwaveField::Itu); }
    QStringView station() const { return field(ShortwaveField::Station); }
    QStringView language() const { return field(ShortwaveField::Lng); }
    QStringView target() const { return field(ShortwaveField::Target); }
    QStringView remarks() const { return field(ShortwaveField::Remarks); }
    QStringView stopDateText() const { return field(ShortwaveField::StopDate); }
    // "HH:MM" of the start and of the stop as written (24:00 stays), or the
    // file's text before and after its first "-" when the time is bad.
    QString startText() const { return ShortwaveLine::startText(timeText()); }
    QString stopText() const { return ShortwaveLine::stopText(timeText()); }

    // The text the fields lie in, and where.
    const QString& text() const { return m_text; }
    const FieldSpans& spans() const { return m_spans; }

private:
    QString m_text;
    FieldSpans m_spans{};
};
