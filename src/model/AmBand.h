#pragma once

#include <QString>
#include <cstdint>

// Where an AM band is decided; the three differ at their edges (1710 kHz is MW
// when edited in place, SW when read from the file or added in the dialog).
enum class BandContext { ReadFromFile, SavedFromDialog, EditedInPlace };

enum class AmBandKind : std::uint8_t { None, LW, MW, SW };

// The band of the value in that context, as a number: a table of thousands of
// rows decides it without making a text each.
inline AmBandKind AMBandKindOf(double v, BandContext context) {
    // The bands do not overlap, so at most one term counts; worked out
    // without a jump a band, as frequencies come in any order. A value that
    // is no number is in none.
    const auto kind = [](bool lw, bool mw, bool sw) {
        return AmBandKind(int(lw) * int(AmBandKind::LW) + int(mw) * int(AmBandKind::MW) +
                          int(sw) * int(AmBandKind::SW));
    };
    switch (context) {
        case BandContext::ReadFromFile:
            return kind(v <= 288, (v >= 522) & (v < 1710), v >= 1710);
        case BandContext::SavedFromDialog:
            return kind((v >= 150) & (v <= 288), (v >= 522) & (v < 1710),
                        (v >= 1710) & (v <= 30000));
        case BandContext::EditedInPlace:
            return kind((v >= 150) & (v <= 288), (v >= 522) & (v <= 1710),
                        (v > 1710) & (v <= 30000));
    }
    return AmBandKind::None;
}

// "LW", "MW", "SW", or the empty text when the value has no band in that
// context.
QString AMBand(double kilohertz, BandContext context);
