#include "commands/ListTotal.h"

#include "model/ListKindInfo.h"

std::optional<QString> ListTotalText(int page, int rowCount) {
    if (!IsListKind(page)) return std::nullopt;
    return QStringLiteral("Total Number Of ") + ShownListShortName(static_cast<ListKind>(page)) +
           QStringLiteral(" List: ") + QString::number(rowCount);
}
