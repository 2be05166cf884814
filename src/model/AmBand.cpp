/*
 * Names the band that AMBandKindOf() decides, so the limits stand in the header alone; None gives
 * the empty text.
 */
#include "model/AmBand.h"

QString AMBand(double v, BandContext context) {
    switch (AMBandKindOf(v, context)) {
        case AmBandKind::None:
            break;
        case AmBandKind::LW:
            return QStringLiteral("LW");
        case AmBandKind::MW:
            return QStringLiteral("MW");
        case AmBandKind::SW:
            return QStringLiteral("SW");
    }
    return {};
}
