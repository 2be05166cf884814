#include "widgets/MainWindow.h"

// Find: the bar over the pages filters the list on view; the status bar and
// the bar tell how many of its rows are shown.

#include <QLabel>
#include <QVBoxLayout>

#include "find/ListFinder.h"
#include "model/StationBook.h"
#include "widgets/FindBar.h"
#include "widgets/StationListView.h"

void MainWindow::buildFind() {
    // The find bar stands over the pages, hidden until Ctrl+F.
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_findBar = new FindBar(centre);
    m_findBar->hide();
    column->addWidget(m_findBar);
    column->addWidget(m_tabs);
    setCentralWidget(centre);
    connect(m_findBar, &FindBar::findTextChanged, this, &MainWindow::applyFind);
    connect(m_findBar, &FindBar::cleared, this, [this] {
        applyFind();
        const int page = currentPage();
        if (IsListKind(page)) focusList(static_cast<ListKind>(page));
    });
}

void MainWindow::followForFind(const StationList& list) {
    // The shown count follows the list while a find is on.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&list, signal, this, [this] { applyFind(); });
    connect(&list, &QAbstractItemModel::modelReset, this, [this] { applyFind(); });
    connect(&list, &QAbstractItemModel::dataChanged, this, [this] { applyFind(); });
}

void MainWindow::openFind() {
    m_findBar->open();
    applyFind();
}

void MainWindow::applyFind() {
    const int page = currentPage();
    const QString text = m_findBar->text();
    // Only the list on view is filtered; the others show every row.
    for (StationListView* view : m_views)
        view->setFindText(
            IsListKind(page) && view->kind() == static_cast<ListKind>(page) ? text : QString());
    if (!m_findPanel) return;  // still being built
    if (!IsListKind(page) || text.isEmpty()) {
        m_findBar->setShownCount(0, 0);
        m_findPanel->clear();
        return;
    }
    const StationListView* view = m_views[static_cast<size_t>(page)];
    const int total = m_book.list(view->kind()).count();
    m_findBar->setShownCount(view->shownRowCount(), total);
    m_findPanel->setText(ShownRowsText(view->shownRowCount(), total));
}
