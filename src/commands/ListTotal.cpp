#include "commands/ListTotal.h"

#include "model/ListKind.h"

std::optional<QString> ListTotalText(int page, int rowCount) {
    static const char* const labels[ListKindCount] = {
        "Total Number Of DRM List: ", "Total Number Of AM List: ", "Total Number Of FM List: ",
        "Total Number Of Favourite List: "};
    if (!IsListKind(page)) return std::nullopt;
    return QString::fromLatin1(labels[page]) + QString::number(rowCount);
}
