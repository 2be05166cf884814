#pragma once

#include <QString>

// The favourites carry their unit in the frequency text: two spaces and the unit,
// always five characters.
inline const QString KhzSuffix = QStringLiteral("  kHz");
inline const QString MhzSuffix = QStringLiteral("  MHz");
inline constexpr int UnitSuffixLength = 5;

// FM files hold whole kilohertz; the FM list shows megahertz.
QString FmFileToRecord(QStringView stored);
QString FmRecordToFile(const QString& shown);

// Favourite files hold the bare number in kilohertz for every system.
QString FavouriteFileToRecord(QStringView stored, QStringView system);
QString FavouriteRecordToFile(const QString& shown, const QString& system);

// True when a favourite's system text names FM, letter case ignored.
bool IsFmSystem(QStringView system);
