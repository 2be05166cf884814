#include "model/AmBand.h"

namespace {

bool inRange(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

QString AMBand(double v, BandContext context) {
    switch (context) {
        case BandContext::ReadFromFile:
            if (v <= 288) return QStringLiteral("LW");
            if (v >= 522 && v < 1710) return QStringLiteral("MW");
            if (v >= 1710) return QStringLiteral("SW");
            return {};
        case BandContext::SavedFromDialog:
            if (inRange(v, 150, 288)) return QStringLiteral("LW");
            if (v >= 522 && v < 1710) return QStringLiteral("MW");
            if (inRange(v, 1710, 30000)) return QStringLiteral("SW");
            return {};
        case BandContext::EditedInPlace:
            if (inRange(v, 150, 288)) return QStringLiteral("LW");
            if (inRange(v, 522, 1710)) return QStringLiteral("MW");
            if (v > 1710 && v <= 30000) return QStringLiteral("SW");
            return {};
    }
    return {};
}
