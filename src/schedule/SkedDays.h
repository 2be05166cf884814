#pragma once

#include <QStringView>
#include <cstdint>

// What a Days field of a shortwave schedule says: the days of the week it
// names (bit d: day d, 0 Sunday .. 6 Saturday), or that it names none.
struct SkedDays {
    std::uint8_t mask = 0x7F;
    // Not day names nor day numbers ("irr", "alt", "tent"): a remark about
    // the days, which names no day.
    bool remark = false;

    friend bool operator==(const SkedDays&, const SkedDays&) = default;
};

// Empty: every day. Day numbers such as "1245" (1 Monday .. 7 Sunday, in any
// order). Day names of two or three letters, letter case ignored, separated by
// commas or spaces, and ranges of two names such as "Mo-Fr" or "Sa-Mo" (over
// the week end). "daily" is every day. Anything else is a remark.
SkedDays ParseSkedDays(QStringView days);
