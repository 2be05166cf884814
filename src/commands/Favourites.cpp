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

void ListCommands::addSelectionToFavourites() {
    m_window.showListTotal();
    StationList& favourites = m_book.list(ListKind::Favourite);
    if (favourites.count() >= MaxListRecords) {
        m_messages.show(ProgramTitle, ShownText(ListFullMessage));
        return;
    }
    const auto onView = listOnView();
    if (!onView || !GivesFavourites(*onView)) return;
    const ListKind source = *onView;
    const StationList& list = m_book.list(source);
    const int rows = list.count();
    if (rows == 0) return;

    // Favourites follow the source order whatever order the view reports.
    QVector<int> selected = m_window.selectedRows(source);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    QVector<StationRecord> added;
    bool full = false;
    for (int row : selected) {
        if (row < 0 || row >= rows) continue;
        if (favourites.count() + added.size() >= MaxListRecords) {
            full = true;
            break;
        }
        added.append(MakeFavourite(source, list.record(row)));
    }
    pushAppended(favourites, std::move(added));
    // The box comes with the rows that fitted already on screen.
    if (full) m_messages.show(ProgramTitle, ShownText(ListFullMessage));
    m_window.focusList(source);
}
