#include "schedule/shortwave/ShortwaveDays.h"

namespace {

constexpr std::uint8_t Every = 0x7F;

// The day a name stands for (0 Sunday .. 6 Saturday), or -1; ASCII letters,
// case ignored.
int dayOfName(QStringView name) {
    static const char names[7][4] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    if (name.size() != 2 && name.size() != 3) return -1;
    char lower[3] = {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= u'A' && c <= u'Z')
            lower[i] = char(c - u'A' + 'a');
        else if (c >= u'a' && c <= u'z')
            lower[i] = char(c);
        else
            return -1;
    }
    // Two letters: "su", "mo", "tu", "we", "th", "fr", "sa".
    for (int day = 0; day < 7; ++day)
        if (names[day][0] == lower[0] && names[day][1] == lower[1] &&
            (name.size() == 2 || names[day][2] == lower[2]))
            return day;
    return -1;
}

// "1245": Monday is 1, Sunday 7.
bool readNumbers(QStringView days, std::uint8_t& mask) {
    mask = 0;
    for (QChar c : days) {
        if (c < u'1' || c > u'7') return false;
        mask |= std::uint8_t(1u << ((c.unicode() - u'0') % 7));
    }
    return true;
}

// "Mo-Fr", "Sa,Su", "Sa-Mo", "Tu Th".
bool readNames(QStringView days, std::uint8_t& mask) {
    mask = 0;
    qsizetype at = 0;
    while (at < days.size()) {
        const QChar c = days[at];
        if (c == u',' || c == u' ') {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < days.size() && days[end] != u',' && days[end] != u' ') ++end;
        const QStringView item = days.mid(at, end - at);
        at = end;
        qsizetype dash = 0;
        while (dash < item.size() && item[dash] != u'-') ++dash;
        if (dash == item.size()) {
            const int day = dayOfName(item);
            if (day < 0) return false;
            mask |= std::uint8_t(1u << day);
            continue;
        }
        const int first = dayOfName(item.first(dash));
        const int last = dayOfName(item.mid(dash + 1));
        if (first < 0 || last < 0) return false;
        // Over the week end when the last comes before the first: Sa-Mo.
        for (int day = first;; day = (day + 1) % 7) {
            mask |= std::uint8_t(1u << day);
            if (day == last) break;
        }
    }
    return mask != 0;
}

}  // namespace

ShortwaveDays ParseShortwaveDays(QStringView days) {
    // Most lines of a season leave Days empty; the reader has dropped the
    // spaces around it already.
    if (days.isEmpty()) return {Every, false};
    if (days.front().isSpace() || days.back().isSpace()) days = days.trimmed();
    if (days.isEmpty() || (days.size() == 5 && (days.front() == u'd' || days.front() == u'D') &&
                           days.compare(u"daily", Qt::CaseInsensitive) == 0))
        return {Every, false};
    std::uint8_t mask = 0;
    if (readNumbers(days, mask) || readNames(days, mask)) return {mask, false};
    return {0, true};
}
