#include "commands/Favourites.h"

#include <algorithm>

#include "commands/MessageBox.h"

namespace {

const QString FavouritesFullMessage = QStringLiteral("Max number of each list is 256!");

}  // namespace

StationRecord MakeFavourite(ListKind source, const StationRecord& row) {
    const QString unit = source == ListKind::FM ? QStringLiteral("  MHz") : QStringLiteral("  kHz");
    const QString system = source == ListKind::DRM  ? QStringLiteral("DRM")
                           : source == ListKind::AM ? QStringLiteral("AM")
                                                    : QStringLiteral("FM");
    StationRecord favourite;
    favourite.setCell(Col::PROG, row.cell(Col::PROG));
    favourite.setCell(Col::FREQ, row.cell(Col::FREQ) + unit);
    favourite.setCell(Col::SYST, system);
    return favourite;
}

void AddSelectionToFavourites(StationBook& book, ListWindow& window) {
    window.showListTotal();
    StationList& favourites = book.list(ListKind::Favourite);
    if (favourites.count() >= MaxListRecords) {
        ShowMessage(ProgramTitle, FavouritesFullMessage);
        return;
    }
    const int page = window.currentPage();
    if (page != static_cast<int>(ListKind::DRM) && page != static_cast<int>(ListKind::AM) &&
        page != static_cast<int>(ListKind::FM))
        return;
    const ListKind source = static_cast<ListKind>(page);
    const StationList& list = book.list(source);
    const int rows = list.count();
    if (rows == 0) return;

    // Favourites follow the source order whatever order the view reports.
    QVector<int> selected = window.selectedRows(source);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    for (int row : selected) {
        if (row < 0 || row >= rows) continue;
        if (favourites.count() >= MaxListRecords) {
            ShowMessage(ProgramTitle, FavouritesFullMessage);
            break;
        }
        favourites.append(MakeFavourite(source, list.record(row)));
    }
    window.focusList(source);
}
