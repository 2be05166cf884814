#include "widgets/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>

#include "commands/ColumnSort.h"
#include "commands/ListCommands.h"
#include "commands/ListTotal.h"
#include "commands/MessagePresenter.h"
#include "commands/ReceiverTexts.h"
#include "commands/Reminders.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"
#include "receiver/ReceiverWatch.h"
#include "widgets/CellEditorOverlay.h"
#include "widgets/ColumnGeometry.h"
#include "widgets/ElidedLabel.h"
#include "widgets/FindBar.h"
#include "widgets/ListFocusKeeper.h"
#include "widgets/ScreenFit.h"
#include "widgets/StationListView.h"
#include "widgets/WindowPlaces.h"

namespace {

const char* const ViewNames[ListKindCount] = {"drmLV", "amLV", "fmLV", "favLV"};

}  // namespace

MainWindow::MainWindow(StationBook& book, QWidget* parent) : QMainWindow(parent), m_book(book) {
    setWindowTitle(ProgramTitle);
    setObjectName(QStringLiteral("MainWindow"));
    // The icon's resource sits in a static library: nothing else references it.
    // The icons themselves come after the first frame (event()).
    Q_INIT_RESOURCE(icons);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    for (ListKind kind : AllListKinds) {
        auto* view = new StationListView(book.list(kind), m_tabs);
        view->setObjectName(QString::fromLatin1(ViewNames[static_cast<int>(kind)]));
        // A screen reader says which list it is in, not just "table".
        view->setAccessibleName(ShownListName(kind));
        m_views[static_cast<size_t>(kind)] = view;
        m_tabs->addTab(view, ShownListName(kind));
        connectList(view);
    }
    buildFind();
    // A click on a tab takes the focus, so an edit under way commits before
    // the page changes.
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);

    m_cellEditor = new CellEditorOverlay(
        this, [this](const QString& text) { commitEdit(text); },
        [this](const QString& text, bool forward) { moveEdit(text, forward); });

    buildCommands();
    buildStatusBar();

    // The bar's commands follow the page, the selection and the rows at once.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::updateBarActions);
    for (StationListView* view : m_views) {
        connectSelection(view);
        connect(view, &StationListView::modelSwapped, this, [this, view] {
            connectSelection(view);
            updateBarActions();
        });
        const StationList& list = m_book.list(view->kind());
        connect(&list, &QAbstractItemModel::rowsInserted, this, &MainWindow::updateBarActions);
        connect(&list, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateBarActions);
        connect(&list, &QAbstractItemModel::modelReset, this, &MainWindow::updateBarActions);
        followForFind(list);
        const ListKind kind = view->kind();
        followSortMark(list, kind);
        connect(view, &StationListView::csvDropped, this,
                [this, kind](const QString& path) { importCsvFile(kind, path); });
    }
    updateBarActions();
    FitToScreen(this, QSize(820, 520));
    RememberWindowPlace(this, QStringLiteral("main"));
    // The keys work from the start, without a click: the DRM list, the page
    // on view at start, holds the focus when the window first comes up.
    m_views[static_cast<size_t>(ListKind::DRM)]->setFocus();
    new ListFocusKeeper(*this, *m_tabs->tabBar(), [this] {
        if (IsListKind(currentPage())) focusList(static_cast<ListKind>(currentPage()));
    });
}

void MainWindow::connectSelection(StationListView* view) {
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::updateBarActions, Qt::UniqueConnection);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_textPanel = new QLabel(bar);
    m_textPanel->setObjectName(QStringLiteral("textPanel"));
    m_datePanel = new QLabel(bar);
    m_datePanel->setObjectName(QStringLiteral("datePanel"));
    m_timePanel = new QLabel(bar);
    m_timePanel->setObjectName(QStringLiteral("timePanel"));
    // The step panel gives way to the clock: a long text is cut, whole in its tooltip.
    m_stepPanel = new ElidedLabel(bar);
    m_stepPanel->setObjectName(QStringLiteral("stepPanel"));
    // On a narrow window it may go altogether; Undo's caption names the step too.
    m_stepPanel->setLeastText(QString());
    // The receiver's panels give way after it, down to their first words.
    m_receiverPanel = new ElidedLabel(bar);
    m_receiverPanel->setObjectName(QStringLiteral("receiverPanel"));
    m_receiverPanel->setLeastText(tr("Receiver\u2026"));
    m_receiverStatePanel = new ElidedLabel(bar);
    m_receiverStatePanel->setObjectName(QStringLiteral("receiverStatePanel"));
    m_receiverStatePanel->setLeastText(tr("Changed\u2026"));
    m_findPanel = new QLabel(bar);
    m_findPanel->setObjectName(QStringLiteral("findPanel"));
    // The text panel and the clock keep their whole texts. Of the others the
    // step panel, stretching into the room left, is the first to give way
    // (a layout shrinks a stretching item to its minimum first).
    bar->addWidget(m_textPanel);
    bar->addPermanentWidget(m_findPanel);
    bar->addPermanentWidget(m_stepPanel, 1);
    bar->addPermanentWidget(m_receiverPanel);
    bar->addPermanentWidget(m_receiverStatePanel);
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::showClock);
    m_clock->start();
    showClock();
}

void MainWindow::showClock() {
    // Every time in the lists is UTC, so the clock is too.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QLocale locale;
    m_datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(tr("%1 UTC").arg(locale.toString(now.time(), QLocale::ShortFormat)));
    m_timePanel->setToolTip(tr("Coordinated Universal Time, as in the lists"));
}

void MainWindow::connectList(StationListView* view) {
    const ListKind kind = view->kind();
    connect(view, &StationListView::keyDown, this,
            [this, kind](int key, Qt::KeyboardModifiers modifiers) {
                handleListKey(kind, key, modifiers);
            });
    connect(view, &StationListView::pointerMoved, this, &MainWindow::setPointerX);
    connect(view, &StationListView::rightButtonDown, this, &MainWindow::showCommandMenu);
    connect(view, &StationListView::listClicked, this, &MainWindow::hideEditor);
    connect(view, &StationListView::rowClicked, this, [this] {
        hideEditor();
        showHint(tr("Press 'Delete' Key To Delete "));
    });
    // A cell no editor takes (a DRM time, a band) opens the whole record.
    connect(view, &StationListView::rowDoubleClicked, this, [this, kind] {
        if (beginEdit(kind) == EditStart::NotInPlace) commandEditRecord();
    });
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, kind](int column) { sortByHeader(kind, column); });
}

QTableView* MainWindow::listView(ListKind kind) { return m_views[static_cast<size_t>(kind)]; }

QString MainWindow::statusText() const { return m_textPanel->text(); }

QString MainWindow::stepText() const { return m_stepPanel->text(); }

QString MainWindow::receiverText() const { return m_receiverPanel->text(); }

QString MainWindow::receiverStateText() const { return m_receiverStatePanel->text(); }

void MainWindow::showReceiverPlace(const QString& root) {
    m_receiverPanel->setText(
        ReceiverPlaceText(root, m_receiverWatch ? m_receiverWatch->count() : 0));
    showReceiverState();
    // Compare With Receiver needs one.
    updateCommandMenu();
}

void MainWindow::showReceiverState() {
    // Nothing to be the same as without a receiver.
    const bool plugged = m_receiverWatch && !m_receiverWatch->root().isEmpty();
    const QString text = m_commands && plugged ? ReceiverStateText(m_commands->sameAsReceiver(),
                                                                   m_commands->lastFromReceiver())
                                               : QString();
    m_receiverStatePanel->setText(text);
    // An empty panel takes no room beside the others.
    m_receiverStatePanel->setVisible(!text.isEmpty());
}

void MainWindow::showStepDone(const QString& text) {
    showStepText(tr("%1 \u2014 Ctrl+Z takes it back").arg(text));
}

void MainWindow::showNote(const QString& text) { showStepText(text); }

void MainWindow::showStepText(const QString& text) {
    m_stepPanel->setText(text);
    m_stepPage = currentPage();
}

int MainWindow::currentPage() const { return m_tabs->currentIndex(); }

void MainWindow::showListTotal() {
    const int page = currentPage();
    const int rows = IsListKind(page) ? m_book.list(page).count() : 0;
    if (const auto text = ListTotalText(page, rows)) m_textPanel->setText(*text);
}

void MainWindow::showHint(const QString& text) { m_textPanel->setText(text); }

QVector<int> MainWindow::selectedRows(ListKind kind) const {
    // Only shown rows can be selected; the commands get the list's rows.
    // Read from the selection's ranges: selectedRows() costs rows x ranges.
    QVector<int> rows;
    const StationListView* view = m_views[static_cast<size_t>(kind)];
    const int columns = view->model() ? view->model()->columnCount() : 0;
    const QItemSelection selection = view->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.left() > 0 || range.right() < columns - 1) {
            // Rows selected in pieces (never by the view's own whole-row
            // selection): the model's own answer.
            rows.clear();
            for (const QModelIndex& index : view->selectionModel()->selectedRows())
                rows.append(view->listRow(index));
            break;
        }
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(view->listRow(range.model()->index(row, 0, range.parent())));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int MainWindow::currentRow(ListKind kind) const {
    const StationListView* view = m_views[static_cast<size_t>(kind)];
    return view->listRow(view->currentIndex());
}

int MainWindow::hiddenRowCount(ListKind kind) const {
    return m_views[static_cast<size_t>(kind)]->hiddenRowCount();
}

std::optional<QVector<int>> MainWindow::shownRows(ListKind kind) const {
    return m_views[static_cast<size_t>(kind)]->shownListRows();
}

void MainWindow::focusList(ListKind kind) { m_views[static_cast<size_t>(kind)]->setFocus(); }

void MainWindow::showEditorAt(double top, double left, double height, double width,
                              const QString& text) {
    m_cellEditor->showAt(top, left, height, width, text, currentPage());
}

void MainWindow::hideEditor() { m_cellEditor->hide(); }

bool MainWindow::editorShown() const { return m_cellEditor->shown(); }

QLineEdit* MainWindow::editor() const { return m_cellEditor->box(); }

int MainWindow::editorLimit() const { return m_cellEditor->limit(); }

int MainWindow::editColumn() const { return m_cellEditor->editColumn(); }

void MainWindow::setEditColumn(int column) { m_cellEditor->setEditColumn(column); }

void MainWindow::setPointerX(double x) { m_pointerX = ToInt16(x); }

void MainWindow::onPageChanged() {
    if (editorShown()) hideEditor();
    showListTotal();
    // What a step did to the list of another page is no news on this one.
    if (m_stepPage != currentPage()) m_stepPanel->setText(QString());
    // The find moves with the page: it filters the list on view.
    applyFind();
    // The keys act on the page's list at once, without a click in it: after a
    // click on a tab, and after Ctrl+Tab from the list of the page before
    // (whose hiding sent the focus elsewhere). Only a find being typed keeps it.
    const int page = currentPage();
    const QWidget* focus = QApplication::focusWidget();
    if (IsListKind(page) && !(focus && m_findBar->isAncestorOf(focus)))
        focusList(static_cast<ListKind>(page));
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The first frame is on screen once its update request is handled.
    if (event->type() == QEvent::UpdateRequest && m_loadIcons)
        QTimer::singleShot(0, this, [this] {
            if (const auto load = std::exchange(m_loadIcons, nullptr)) load();
        });
    return handled;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_closeCheck && !m_closeCheck()) {
        event->ignore();
        return;
    }
    emit closing();
    event->accept();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    showListTotal();
}

void MainWindow::sortByHeader(ListKind kind, int column) {
    if (!m_commands) return;
    m_commands->sortByHeader(kind, column);
    markSortColumn(kind, column);
}

void MainWindow::followSortMark(const StationList& list, ListKind kind) {
    // Connected before any sort: the sort's own changes come first, and
    // markSortColumn shows the arrow after them.
    const auto clear = [this, kind] {
        listView(kind)->horizontalHeader()->setSortIndicatorShown(false);
    };
    connect(&list, &QAbstractItemModel::dataChanged, this, clear);
    connect(&list, &QAbstractItemModel::rowsInserted, this, clear);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, clear);
    connect(&list, &QAbstractItemModel::rowsMoved, this, clear);
    connect(&list, &QAbstractItemModel::modelReset, this, clear);
    connect(&list, &QAbstractItemModel::layoutChanged, this, clear);
}

void MainWindow::markSortColumn(ListKind kind, int section) {
    QHeaderView* header = listView(kind)->horizontalHeader();
    const QString key = m_book.list(kind)
                            .headerData(section, Qt::Horizontal, StationList::ColumnKeyRole)
                            .toString();
    if (!LookUpSortKey(kind, key)) return;
    header->setSortIndicatorShown(true);
    header->setSortIndicator(section, m_commands->sortDirection().value(kind));
}

void MainWindow::selectAddedRow(ListKind kind, int row) {
    StationListView* view = m_views[static_cast<size_t>(kind)];
    const QModelIndex index = view->viewIndex(row, 0);
    if (!index.isValid()) return;
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(index);
}
