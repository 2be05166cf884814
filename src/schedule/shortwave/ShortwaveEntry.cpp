/*
 * Gives a shortwave entry's fields by their JSON names: one function lists the names in order, the
 * other finds the value for a name. A field added to one has to be added to the other.
 */
#include "schedule/shortwave/ShortwaveEntry.h"

const std::array<QLatin1StringView, ShortwaveJsonFieldCount>& ShortwaveJsonNames() {
    static const std::array<QLatin1StringView, ShortwaveJsonFieldCount> names = {
        QLatin1StringView("khz"),  QLatin1StringView("start"),  QLatin1StringView("stop"),
        QLatin1StringView("days"), QLatin1StringView("itu"),    QLatin1StringView("station"),
        QLatin1StringView("lng"),  QLatin1StringView("target"), QLatin1StringView("remarks")};
    return names;
}

// Names are compared case-sensitively, and an unknown one gives a null string. The start and stop
// are worked out from the entry's single time field; the other values are copied out of its text,
// so the result outlives the entry.
QString ShortwaveJsonValue(const ShortwaveEntry& entry, QAnyStringView name) {
    const auto is = [&](const char* known) { return name == QLatin1StringView(known); };
    if (is("khz")) return entry.khzText().toString();
    if (is("start")) return entry.startText();
    if (is("stop")) return entry.stopText();
    if (is("days")) return entry.days().toString();
    if (is("itu")) return entry.itu().toString();
    if (is("station")) return entry.station().toString();
    if (is("lng")) return entry.language().toString();
    if (is("target")) return entry.target().toString();
    if (is("remarks")) return entry.remarks().toString();
    return {};
}
