#pragma once

#include <QStringView>
#include <cstdint>

// What a Days field of a shortwave schedule says: the days of the week it
// names (bit d: day d, 0 Sunday .. 6 Saturday), or that it names none.
struct ShortwaveDays {
    std::uint8_t mask = 0x7F;
    // Not day names nor day numbers ("irr", "alt", "tent"): a remark about
    // the days, which names no day.
    bool remark = false;

    friend bool operator==(const ShortwaveDays&, const ShortwaveDays&) = default;
};

// Empty: every day. Day numbers such as "1245" (1 Monday .. 7 Sunday, in any
// order). Day names of two or three letters, letter case ignored, separated by
// commas or spaces, and ranges of two names such as "Mo-Fr" or "Sa-Mo" (over
// the week end). "daily" is every day. Anything else is a remark.
ShortwaveDays ParseShortwaveDays(QStringView days);

// ParseShortwaveDays, remembering the short Days texts it has read: a season of
// thousands of lines repeats a few dozen of them ("Mo-Fr", "Sa,Su").
class ShortwaveDaysCache {
public:
    ShortwaveDays daysOf(QStringView days) {
        if (days.isEmpty()) return {};
        if (days.size() > 8) return ParseShortwaveDays(days);
        std::uint64_t packed = 0;
        for (qsizetype i = 0; i < days.size(); ++i) {
            const char16_t c = days.utf16()[i];
            if (c > 0xFF) return ParseShortwaveDays(days);
            packed |= std::uint64_t(c) << (8 * i);
        }
        Slot& slot = m_slots[((packed * 0x9E3779B97F4A7C15ull) >> 58) ^ size_t(days.size())];
        if (slot.length != days.size() || slot.packed != packed) {
            slot.packed = packed;
            slot.length = std::uint8_t(days.size());
            slot.days = ParseShortwaveDays(days);
        }
        return slot.days;
    }

private:
    // Up to eight characters below 256 packed one a byte, with the length.
    struct Slot {
        std::uint64_t packed = 0;
        std::uint8_t length = 0xFF;
        ShortwaveDays days;
    };
    static constexpr size_t Size = 64;
    Slot m_slots[Size];
};
