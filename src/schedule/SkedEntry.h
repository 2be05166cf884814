#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

#include "schedule/SkedLine.h"

// One line of a shortwave schedule with the text its fields lie in, which
// every entry of a schedule shares: an entry on its own, to keep or hand on.
class SkedEntry : public SkedLine {
public:
    SkedEntry() = default;
    // spans: where the line's fields lie in text.
    SkedEntry(QString text, const SkedLine& line, const FieldSpans& spans)
        : SkedLine(line), m_text(std::move(text)), m_spans(spans) {}

    QStringView field(SkedField which) const {
        const Span s = m_spans[static_cast<size_t>(which)];
        return QStringView(m_text).sliced(s.start, s.length);
    }
    QStringView khzText() const { return field(SkedField::Khz); }
    QStringView timeText() const { return field(SkedField::Time); }
    QStringView days() const { return field(SkedField::Days); }
    QStringView itu() const { return field(SkedField::Itu); }
    QStringView station() const { return field(SkedField::Station); }
    QStringView language() const { return field(SkedField::Lng); }
    QStringView target() const { return field(SkedField::Target); }
    QStringView remarks() const { return field(SkedField::Remarks); }
    QStringView startDateText() const { return field(SkedField::StartDate); }
    QStringView stopDateText() const { return field(SkedField::StopDate); }
    // "HH:MM" of the start and of the stop as written (24:00 stays), or the
    // file's text before and after its first "-" when the time is bad.
    QString startText() const { return SkedLine::startText(timeText()); }
    QString stopText() const { return SkedLine::stopText(timeText()); }

    // The text the fields lie in, and where.
    const QString& text() const { return m_text; }
    const FieldSpans& spans() const { return m_spans; }

private:
    QString m_text;
    FieldSpans m_spans{};
};

// The names a command line gives the fields, lower case: khz, start, stop,
// days, itu, station, lng, target, remarks.
inline constexpr int SkedJsonFieldCount = 9;
const std::array<QLatin1StringView, SkedJsonFieldCount>& SkedJsonNames();
// The value of a field by one of those names: khz as the file writes it,
// start and stop as startText and stopText, the others as the file gives
// them (lng the code, not its name). The empty text for any other name.
QString SkedJsonValue(const SkedEntry& entry, QAnyStringView name);
