#include "model/UnitConversions.h"

#include <cmath>

#include "model/NumberText.h"

QString FmFileToRecord(const QString& stored) { return NumberText(NumericValue(stored) / 1000.0); }

QString FmRecordToFile(const QString& shown) {
    return NumberText(std::trunc(NumericValue(shown) * 1000.0));
}

bool IsFmSystem(const QString& system) { return system.contains(u"FM", Qt::CaseInsensitive); }

QString FavouriteFileToRecord(const QString& stored, const QString& system) {
    if (IsFmSystem(system)) return FmFileToRecord(stored) + MhzSuffix;
    return NumberText(NumericValue(stored)) + KhzSuffix;
}

QString FavouriteRecordToFile(const QString& shown, const QString& system) {
    // A text shorter than the suffix has no number left in it.
    const QString number = shown.left(std::max<qsizetype>(0, shown.size() - UnitSuffixLength));
    return IsFmSystem(system) ? FmRecordToFile(number) : number;
}
