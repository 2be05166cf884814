#include "commands/ListTotal.h"

#include "model/ListKindInfo.h"

std::optional<QString> ListTotalText(int page, int rowCount) {
    if (!IsListKind(page)) return std::nullopt;
    return QStringLiteral("Total Number Of ") + KindInfo(static_cast<ListKind>(page)).shortName +
           QStringLiteral(" List: ") + QString::number(rowCount);
}
