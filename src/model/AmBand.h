#pragma once

#include <QString>
#include <cstdint>

// Where an AM band is decided; the three differ at their edges (1710 kHz is MW
// when edited in place, SW when read from the file or added in the dialog).
enum class BandContext { ReadFromFile, SavedFromDialog, EditedInPlace };

enum class AmBandKind : std::uint8_t { None, LW, MW, SW };

// The band of the value in that context, as a number: a table of thousands of
// rows decides it without making a text each.
AmBandKind AMBandKindOf(double kilohertz, BandContext context);

// "LW", "MW", "SW", or the empty text when the value has no band in that
// context.
QString AMBand(double kilohertz, BandContext context);
