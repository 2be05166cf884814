#include "support/FakeListWindow.h"

void FakeListWindow::showListTotal() {
    static const char* const labels[] = {"Total Number Of DRM List: ", "Total Number Of AM List: ",
                                         "Total Number Of FM List: ",
                                         "Total Number Of Favourite List: "};
    if (!IsListKind(page)) return;
    statusTexts.append(QString::fromLatin1(labels[page]) +
                       QString::number(m_book.list(page).count()));
}
