/*
 * Builds a favourite from two cells of the source row and a system taken from the list's kind,
 * leaving the other cells as a new record has them.
 */
#include "commands/Favourites.h"

#include "model/ListKindInfo.h"

StationRecord MakeFavourite(ListKind source, const StationRecord& row) {
    StationRecord favourite;
    favourite.setCell(Col::PROG, row.cell(Col::PROG));
    favourite.setCell(Col::FREQ, row.cell(Col::FREQ) + FavouriteUnitSuffix(source));
    favourite.setCell(Col::SYST, KindInfo(source).system);
    return favourite;
}
