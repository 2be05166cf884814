#pragma once

#include <QStringView>

#include "model/ListKind.h"

// The names of List.ini and User.ini, shared by the loaders and the writer. All
// are ASCII, so the writer copies them byte for byte.
namespace ListFileNames {

inline constexpr QStringView Total = u"Total";

inline constexpr QStringView Frequency = u"Frequency";
inline constexpr QStringView Programme = u"Programme";
inline constexpr QStringView StartStopTimeUTC = u"StartStopTimeUTC";
inline constexpr QStringView Target = u"Target";
inline constexpr QStringView UserDef = u"UserDef";
// The favourite's system in its record section; the receiver's last one in LAST.
inline constexpr QStringView Type = u"TYPE";

inline constexpr QStringView Version = u"Version";
inline constexpr QStringView Major = u"major";
inline constexpr QStringView Last = u"LAST";
inline constexpr QStringView Station = u"Station";
inline constexpr QStringView Name = u"name";
inline constexpr QStringView Index = u"Index";

// Each list's count key in Total, and the suffix of its record sections
// (0DRMSchedule, 1DRMSchedule, ...).
struct ListSections {
    QStringView countKey;
    QStringView suffix;
};

inline constexpr ListSections SectionsOf(ListKind kind) {
    switch (kind) {
        case ListKind::DRM:
            return {u"drmnumber", u"DRMSchedule"};
        case ListKind::AM:
            return {u"amnumber", u"AMSchedule"};
        case ListKind::FM:
            return {u"fmnumber", u"FMSchedule"};
        case ListKind::Favourite:
            return {u"favnumber", u"FAVSchedule"};
    }
    return {};
}

}  // namespace ListFileNames
