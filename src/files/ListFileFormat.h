#pragma once

#include <QStringView>

// The names of List.ini and User.ini beyond the lists' own (their count keys,
// section suffixes and record keys are in ListKindInfo), shared by the loaders
// and the writer. All are ASCII, so the writer copies them byte for byte.
namespace ListFileNames {

inline constexpr QStringView Total = u"Total";

inline constexpr QStringView UserDef = u"UserDef";
// The receiver's last system, in LAST.
inline constexpr QStringView Type = u"TYPE";

inline constexpr QStringView Version = u"Version";
inline constexpr QStringView Major = u"major";
inline constexpr QStringView Last = u"LAST";
inline constexpr QStringView Station = u"Station";
inline constexpr QStringView Name = u"name";
inline constexpr QStringView Index = u"Index";

}  // namespace ListFileNames
