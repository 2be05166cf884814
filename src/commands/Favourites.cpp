#include "commands/Favourites.h"

#include <algorithm>

#include "commands/ListCommands.h"
#include "commands/MessagePresenter.h"
#include "model/ListKindInfo.h"
#include "model/ShownText.h"
#include "session/CommandTexts.h"

StationRecord MakeFavourite(ListKind source, const StationRecord& row) {
    StationRecord favourite;
    favourite.setCell(Col::PROG, row.cell(Col::PROG));
    favourite.setCell(Col::FREQ, row.cell(Col::FREQ) + FavouriteUnitSuffix(source));
    favourite.setCell(Col::SYST, KindInfo(source).system);
    return favourite;
}
