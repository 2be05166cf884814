#include "model/AmBand.h"

namespace {

bool inRange(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

AmBandKind AMBandKindOf(double v, BandContext context) {
    switch (context) {
        case BandContext::ReadFromFile:
            if (v <= 288) return AmBandKind::LW;
            if (v >= 522 && v < 1710) return AmBandKind::MW;
            if (v >= 1710) return AmBandKind::SW;
            return AmBandKind::None;
        case BandContext::SavedFromDialog:
            if (inRange(v, 150, 288)) return AmBandKind::LW;
            if (v >= 522 && v < 1710) return AmBandKind::MW;
            if (inRange(v, 1710, 30000)) return AmBandKind::SW;
            return AmBandKind::None;
        case BandContext::EditedInPlace:
            if (inRange(v, 150, 288)) return AmBandKind::LW;
            if (inRange(v, 522, 1710)) return AmBandKind::MW;
            if (v > 1710 && v <= 30000) return AmBandKind::SW;
            return AmBandKind::None;
    }
    return AmBandKind::None;
}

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
