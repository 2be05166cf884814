#pragma once

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <array>
#include <span>

#include "model/AmBand.h"
#include "model/ListColumns.h"
#include "model/ListKind.h"
#include "model/StationColumn.h"

// Which of the receiver's two files holds a list.
enum class ListFile { List, User };  // List.ini, User.ini

// How a list's frequencies stand in its file.
enum class FileFrequency {
    AsShown,
    Kilohertz,  // whole kilohertz in the file, megahertz in the list (FM)
    BySystem,   // kilohertz in the file, the unit of the row's system in the list (favourites)
};

// The range a list's typed frequencies must lie in; the favourites take the
// range of each row's system.
enum class FrequencyRange { None, DRM, AM, FM };

// How a list's band follows from its frequency, where it has a band.
enum class BandRule { None, AmRanges, Vhf };

// Where a list's records stand in its file: the count key in Total, the suffix
// of its record sections (0DRMSchedule, 1DRMSchedule, ...) and the columns in
// the order a record's keys are written.
struct ListFileLayout {
    ListFile file;
    QStringView countKey;
    QStringView suffix;
    std::span<const int> keyOrder;
    FileFrequency frequency;
};

// What the program calls each list and what it knows about it by kind, in one
// place, so a list's name, columns, file and unit are not kept in several switches.
struct ListKindInfo {
    // "DRM List": the main window's page and the list's name in step texts
    // and the add dialog's caption.
    QLatin1StringView name;
    // "DRM": the backup preview's page and column, and the total's label.
    QLatin1StringView shortName;
    QLatin1StringView csvFileName;  // the list's file in a CSV folder
    QLatin1StringView jsonName;     // its name in the command line's JSON
    // What a favourite taken from this list holds as its System; the
    // favourites themselves have none, so nothing is added to them from there.
    QLatin1StringView system;
    // The unit of the list's frequencies; the favourites hold theirs per row.
    QLatin1StringView unit;
    std::span<const ColumnSpec> columns;
    ListFileLayout file;
    FrequencyRange frequencyRange;
    BandRule band;
    int frequencyEditLimit;   // characters the cell editor takes in a Frequency cell
    bool addedByDialog;       // whether the add dialog adds to this list
    bool syncedFromInternet;  // whether Sync From Internet rebuilds it
};

namespace ListKindTable {

// The captions are also the CSV header's column names, so they stay English
// here; only the header on screen shows them translated (StationList).
inline constexpr QLatin1StringView ProgrammeCaption(QT_TRANSLATE_NOOP("ListColumns", "Programme"));

inline constexpr ColumnSpec programme(double widthDivisor) {
    return {ColumnId::Programme,
            QLatin1StringView("PROG"),
            ProgrammeCaption,
            u"Programme",
            QLatin1StringView("programme"),
            widthDivisor,
            true,
            Qt::AlignLeft,
            SortComparison::Text,
            true};
}
inline constexpr ColumnSpec frequency(QLatin1StringView caption, SortComparison sort,
                                      double widthDivisor) {
    return {ColumnId::Frequency,
            QLatin1StringView("FREQ"),
            caption,
            u"Frequency",
            QLatin1StringView("frequency"),
            widthDivisor,
            true,
            Qt::AlignRight,
            sort,
            false};
}
inline constexpr ColumnSpec band() {
    return {ColumnId::Band,
            QLatin1StringView("BAND"),
            QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Band")),
            {},
            QLatin1StringView("band"),
            3.1,
            false,
            Qt::AlignLeft,
            SortComparison::Text,
            false};
}

inline constexpr ColumnSpec DrmColumns[] = {
    programme(5.0),
    frequency(QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Frequency(kHz)")),
              SortComparison::Numeric, 5.0),
    {ColumnId::Time, QLatin1StringView("TIME"),
     QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Time(UTC)")), u"StartStopTimeUTC",
     QLatin1StringView("time"), 5.0, false, Qt::AlignLeft, SortComparison::Text, false},
    {ColumnId::Target, QLatin1StringView("TARG"),
     QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Target")), u"Target",
     QLatin1StringView("target"), 3.0, true, Qt::AlignLeft, SortComparison::Text, true},
};
inline constexpr ColumnSpec AmColumns[] = {
    programme(3.1),
    frequency(QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Frequency(kHz)")),
              SortComparison::Numeric, 3.1),
    band(),
};
inline constexpr ColumnSpec FmColumns[] = {
    programme(3.1),
    frequency(QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Frequency(MHz)")),
              SortComparison::Numeric, 3.1),
    band(),
};
// A favourite's frequency carries its unit, so it sorts as text.
inline constexpr ColumnSpec FavouriteColumns[] = {
    programme(3.1),
    frequency(QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "Frequency")),
              SortComparison::Text, 3.1),
    {ColumnId::System, QLatin1StringView("SYST"),
     QLatin1StringView(QT_TRANSLATE_NOOP("ListColumns", "System")), u"TYPE",
     QLatin1StringView("system"), 3.1, false, Qt::AlignLeft, SortComparison::Text, true},
};

// Record keys in the order the files have always had them.
inline constexpr int DrmKeyOrder[] = {Col::FREQ, Col::PROG, Col::TIME, Col::TARG};
inline constexpr int AmFmKeyOrder[] = {Col::FREQ, Col::PROG};
inline constexpr int FavouriteKeyOrder[] = {Col::PROG, Col::FREQ, Col::SYST};

}  // namespace ListKindTable

inline constexpr ListKindInfo ListKindInfos[ListKindCount] = {
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "DRM List")),
     QLatin1StringView("DRM"),
     QLatin1StringView("DRM.csv"),
     QLatin1StringView("drm"),
     QLatin1StringView("DRM"),
     QLatin1StringView("kHz"),
     ListKindTable::DrmColumns,
     {ListFile::List, u"drmnumber", u"DRMSchedule", ListKindTable::DrmKeyOrder,
      FileFrequency::AsShown},
     FrequencyRange::DRM,
     BandRule::None,
     5,
     true,
     true},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "AM List")),
     QLatin1StringView("AM"),
     QLatin1StringView("AM.csv"),
     QLatin1StringView("am"),
     QLatin1StringView("AM"),
     QLatin1StringView("kHz"),
     ListKindTable::AmColumns,
     {ListFile::List, u"amnumber", u"AMSchedule", ListKindTable::AmFmKeyOrder,
      FileFrequency::AsShown},
     FrequencyRange::AM,
     BandRule::AmRanges,
     5,
     true,
     false},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "FM List")),
     QLatin1StringView("FM"),
     QLatin1StringView("FM.csv"),
     QLatin1StringView("fm"),
     QLatin1StringView("FM"),
     QLatin1StringView("MHz"),
     ListKindTable::FmColumns,
     {ListFile::List, u"fmnumber", u"FMSchedule", ListKindTable::AmFmKeyOrder,
      FileFrequency::Kilohertz},
     FrequencyRange::FM,
     BandRule::Vhf,
     6,
     true,
     false},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "Favourite")),
     QLatin1StringView("Favourite"),
     QLatin1StringView("Favourite.csv"),
     QLatin1StringView("favourite"),
     QLatin1StringView(),
     QLatin1StringView(),
     ListKindTable::FavouriteColumns,
     {ListFile::User, u"favnumber", u"FAVSchedule", ListKindTable::FavouriteKeyOrder,
      FileFrequency::BySystem},
     FrequencyRange::None,
     BandRule::None,
     5,
     false,
     false},
};

inline constexpr const ListKindInfo& KindInfo(ListKind kind) {
    return ListKindInfos[static_cast<int>(kind)];
}

// The list's name and short name as the user sees them; the table holds the
// English source texts.
inline QString ShownListName(ListKind kind) {
    return QCoreApplication::translate("ListKind", KindInfo(kind).name.data());
}
inline QString ShownListShortName(ListKind kind) {
    return QCoreApplication::translate("ListKind", KindInfo(kind).shortName.data());
}

// A favourite's frequency carries the unit after two spaces ("  kHz").
inline QString FavouriteUnitSuffix(ListKind source) {
    return QStringLiteral("  ") + KindInfo(source).unit;
}

// The lists a file holds, in the order of their kinds, which is the order
// they are written and read in.
template <ListFile File>
constexpr auto ListsIn() {
    constexpr size_t count = [] {
        size_t n = 0;
        for (const ListKindInfo& info : ListKindInfos) n += info.file.file == File ? 1 : 0;
        return n;
    }();
    std::array<ListKind, count> kinds{};
    size_t k = 0;
    for (ListKind kind : AllListKinds)
        if (KindInfo(kind).file.file == File) kinds[k++] = kind;
    return kinds;
}

// Whether favourites are made from the list's rows.
inline constexpr bool GivesFavourites(ListKind kind) { return !KindInfo(kind).system.isEmpty(); }

// The band a record of the list holds for a frequency of that many kilohertz,
// decided where the context says; the empty text for a list without bands.
inline QString BandFor(ListKind kind, double kilohertz, BandContext context) {
    switch (KindInfo(kind).band) {
        case BandRule::AmRanges:
            return AMBand(kilohertz, context);
        case BandRule::Vhf:
            return QStringLiteral("VHF");
        case BandRule::None:
            break;
    }
    return {};
}
