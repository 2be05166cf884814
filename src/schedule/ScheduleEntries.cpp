#include "schedule/ScheduleEntries.h"

ScheduleEntries ParseScheduleEntries(const QString& text) {
    ScheduleEntries out;
    out.isSchedule = text.contains(QLatin1StringView("[DRMSchedule]"));
    if (!out.isSchedule) return out;

    ScheduleRecord record;
    int position = 0;
    const auto finish = [&](int lineCount) {
        out.entries.append(
            ScheduleEntry(std::move(record), lineCount, static_cast<int>(out.entries.size())));
        record = {};
        position = 0;
    };

    const QStringView all(text);
    qsizetype lineStart = 0;
    // The rebuild's framing: lines end at a line feed, empty ones are skipped,
    // and whatever follows the last line feed is not a line.
    for (qsizetype end; (end = all.indexOf(u'\n', lineStart)) >= 0;) {
        const QStringView line = all.mid(lineStart, end - lineStart);
        lineStart = end + 1;
        if (line.isEmpty()) continue;
        const QStringView field = ScheduleLineField(line, position);
        if (field.isEmpty()) {
            // The line goes with the entry it broke, as in the rebuild.
            if (position > 0) finish(position);
            continue;
        }
        record.lines[static_cast<size_t>(position)] = field.toString();
        if (++position == ScheduleRecord::LineCount) finish(position);
    }
    if (position > 0) finish(position);
    return out;
}
