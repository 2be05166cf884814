#pragma once

#include <QCoreApplication>
#include <QLatin1StringView>
#include <QString>

#include "model/ListKind.h"

// What the program calls each list and what it knows about it by kind, in one
// place, so a list's name, file and unit are not kept in several switches.
struct ListKindInfo {
    // "DRM List": the main window's page and the list's name in step texts
    // and the add dialog's caption.
    QLatin1StringView name;
    // "DRM": the backup preview's page and column, and the total's label.
    QLatin1StringView shortName;
    QLatin1StringView csvFileName;  // the list's file in a CSV folder
    // What a favourite taken from this list holds as its System; the
    // favourites themselves have none.
    QLatin1StringView system;
    // The unit of the list's frequencies; the favourites hold theirs per row.
    QLatin1StringView unit;
    int frequencyEditLimit;  // characters the cell editor takes in a Frequency cell
    bool addedByDialog;      // whether the add dialog adds to this list
};

inline constexpr ListKindInfo ListKindInfos[ListKindCount] = {
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "DRM List")), QLatin1StringView("DRM"),
     QLatin1StringView("DRM.csv"), QLatin1StringView("DRM"), QLatin1StringView("kHz"), 5, true},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "AM List")), QLatin1StringView("AM"),
     QLatin1StringView("AM.csv"), QLatin1StringView("AM"), QLatin1StringView("kHz"), 5, true},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "FM List")), QLatin1StringView("FM"),
     QLatin1StringView("FM.csv"), QLatin1StringView("FM"), QLatin1StringView("MHz"), 6, true},
    {QLatin1StringView(QT_TRANSLATE_NOOP("ListKind", "Favourite")), QLatin1StringView("Favourite"),
     QLatin1StringView("Favourite.csv"), QLatin1StringView(), QLatin1StringView(), 5, false},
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
