#pragma once

#include <QString>

// The frequency conversions of the loaders and the writer, with a direct path
// for the texts they nearly always meet: plain digits, with a point for shown
// megahertz. Any other text goes through the conversions of UnitConversions.h,
// and the results are the same.
QString StoredFmToRecord(const QString& stored);
QString StoredFavouriteToRecord(const QString& stored, const QString& system);
QString RecordFmToStored(const QString& shown);
QString RecordFavouriteToStored(const QString& shown, const QString& system);
