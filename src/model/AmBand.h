#pragma once

#include <QString>

// Where an AM band is decided; the three differ at their edges (1710 kHz is MW
// when edited in place, SW when read from the file or added in the dialog).
enum class BandContext { ReadFromFile, SavedFromDialog, EditedInPlace };

// "LW", "MW", "SW", or the empty text when the value has no band in that
// context.
QString AMBand(double kilohertz, BandContext context);
