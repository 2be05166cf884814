#include "schedule/drm/ScheduleEntries.h"

#include <cstring>

namespace {

// The next line feed from `from`, or null. memchr finds its byte many times
// faster than a loop over characters, and a schedule is mostly short lines; a
// byte 0A that is half of another character is passed over.
const char16_t* nextLineFeed(const char16_t* from, const char16_t* last) {
    const char* bytes = reinterpret_cast<const char*>(from);
    const char* const end = reinterpret_cast<const char*>(last);
    while (bytes < end) {
        const void* found = std::memchr(bytes, 0x0A, size_t(end - bytes));
        if (!found) return nullptr;
        const qsizetype offset =
            static_cast<const char*>(found) - reinterpret_cast<const char*>(from);
        const char16_t* unit = from + offset / 2;
        if (*unit == u'\n') return unit;
        bytes = static_cast<const char*>(found) + 1;
    }
    return nullptr;
}

}  // namespace

bool IsScheduleText(QStringView text) { return text.contains(QLatin1StringView("[DRMSchedule]")); }

ScheduleEntries ParseScheduleEntries(const QString& text) {
    ScheduleEntries out;
    out.isSchedule = IsScheduleText(text);
    if (!out.isSchedule) return out;
    // An entry of the public schedule takes 200 to 300 characters.
    out.entries.reserve(text.size() / 200 + 1);

    ScheduleEntry::LineSpans spans{};
    int position = 0;
    const auto finish = [&](int lineCount) {
        out.entries.append(
            ScheduleEntry(text, spans, lineCount, static_cast<int>(out.entries.size())));
        spans = {};
        position = 0;
    };

    const QStringView all(text);
    const char16_t* const first = all.utf16();
    const char16_t* const last = first + all.size();
    // The rebuild's framing: lines end at a line feed, empty ones are skipped,
    // and whatever follows the last line feed is not a line.
    for (const char16_t* lineStart = first; lineStart < last;) {
        const char16_t* end = nextLineFeed(lineStart, last);
        if (!end) break;
        const QStringView line(lineStart, end - lineStart);
        lineStart = end + 1;
        if (line.isEmpty()) continue;
        const QStringView field = ScheduleLineField(line, position);
        if (field.isEmpty()) {
            // The line goes with the entry it broke, as in the rebuild.
            if (position > 0) finish(position);
            continue;
        }
        spans[static_cast<size_t>(position)] = {field.utf16() - first, field.size()};
        if (++position == ScheduleRecord::LineCount) finish(position);
    }
    if (position > 0) finish(position);
    return out;
}
