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
    const auto inRange = [v](double low, double high) { return v >= low && v <= high; };
    switch (context) {
        case BandContext::ReadFromFile:
            if (v <= 288) return AmBandKind::LW;
            if (v >= 522 && v < 1710) return AmBandKind::MW;
            if (v >= 1710) return AmBandKind::SW;
            return AmBandKind::None;
        case BandContext::SavedFromDialog:
            if (inRange(150, 288)) return AmBandKind::LW;
            if (v >= 522 && v < 1710) return AmBandKind::MW;
            if (inRange(1710, 30000)) return AmBandKind::SW;
            return AmBandKind::None;
        case BandContext::EditedInPlace:
            if (inRange(150, 288)) return AmBandKind::LW;
            if (inRange(522, 1710)) return AmBandKind::MW;
            if (v > 1710 && v <= 30000) return AmBandKind::SW;
            return AmBandKind::None;
    }
    return AmBandKind::None;
}

// "LW", "MW", "SW", or the empty text when the value has no band in that
// context.
QString AMBand(double kilohertz, BandContext context);
