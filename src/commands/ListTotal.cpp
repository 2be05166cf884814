/*
 * Builds the status-bar total from a page number and row count, or gives none when the page has no
 * list.
 */
#include "commands/ListTotal.h"

#include <QCoreApplication>

#include "model/ListKindInfo.h"

std::optional<QString> ListTotalText(int page, int rowCount) {
    if (!IsListKind(page)) return std::nullopt;
    return QCoreApplication::translate("ListTotal", "Total Number Of %1 List: %2")
        .arg(ShownListShortName(static_cast<ListKind>(page)), QString::number(rowCount));
}
