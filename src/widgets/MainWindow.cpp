#include "widgets/MainWindow.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "commands/ColumnSort.h"
#include "commands/ListCommands.h"
#include "commands/ListTotal.h"
#include "commands/MessageBox.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"
#include "commands/ListFinder.h"
#include "widgets/FindBar.h"
#include "widgets/ListTextValidator.h"
#include "widgets/StationListView.h"

namespace {

const char* const ViewNames[ListKindCount] = {"drmLV", "amLV", "fmLV", "favLV"};

// The editor's character limit binds typing only: a longer text put into the
// box by ShowEditor is shown and committed whole, never silently cut. What is
// typed or pasted loses its control characters as in every list text box.
class TypingLimit : public ListTextValidator {
public:
    TypingLimit(QLineEdit* edit, const int& limit) : ListTextValidator(edit), m_limit(limit) {
        // validate() sees the box's new text only, so the old length is kept here.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_previousLength = text.size(); });
    }
    State validate(QString& input, int& pos) const override {
        ListTextValidator::validate(input, pos);
        const qsizetype growth = input.size() - m_previousLength;
        if (growth <= 0 || input.size() <= m_limit) return Acceptable;
        // What was typed or pasted ends at the cursor: keep the part that fits,
        // as the dialog's boxes do.
        const qsizetype room = std::max<qsizetype>(0, m_limit - m_previousLength);
        const qsizetype cut = growth - room;
        if (cut > pos) return Invalid;
        input.remove(pos - cut, cut);
        pos -= static_cast<int>(cut);
        return Acceptable;
    }

private:
    const int& m_limit;
    qsizetype m_previousLength = 0;
};

qint16 toInt16(double value) {
    const double rounded = std::nearbyint(value);  // the default rounding: half to even
    return static_cast<qint16>(std::clamp(rounded, double(std::numeric_limits<qint16>::min()),
                                          double(std::numeric_limits<qint16>::max())));
}

}  // namespace

MainWindow::MainWindow(StationBook& book, QWidget* parent) : QMainWindow(parent), m_book(book) {
    setWindowTitle(ProgramTitle);
    setObjectName(QStringLiteral("MainWindow"));
    // The icon's resource sits in a static library: nothing else references it.
    // The icons themselves come after the first frame (event()).
    Q_INIT_RESOURCE(icons);
    resize(820, 520);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    for (ListKind kind : AllListKinds) {
        auto* view = new StationListView(book.list(kind), m_tabs);
        view->setObjectName(QString::fromLatin1(ViewNames[static_cast<int>(kind)]));
        m_views[static_cast<size_t>(kind)] = view;
        m_tabs->addTab(view, KindInfo(kind).name);
        connectList(view);
    }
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
    // A click on a tab takes the focus, so an edit under way commits before
    // the page changes.
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);

    // A child of the window itself, so ShowEditor's coordinates are the window's.
    m_editor = new QLineEdit(this);
    m_editor->setObjectName(QStringLiteral("txtEdit"));
    m_typingLimit = new TypingLimit(m_editor, m_editorLimit);
    m_editor->setValidator(m_typingLimit);
    m_editor->installEventFilter(this);
    hideEditor();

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
        // The shown count follows the list while a find is on.
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(&list, signal, this, [this] { applyFind(); });
        connect(&list, &QAbstractItemModel::modelReset, this, [this] { applyFind(); });
        connect(&list, &QAbstractItemModel::dataChanged, this, [this] { applyFind(); });
        const ListKind kind = view->kind();
        connect(view, &StationListView::csvDropped, this,
                [this, kind](const QString& path) { importCsvFile(kind, path); });
    }
    updateBarActions();
}

void MainWindow::connectSelection(StationListView* view) {
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::updateBarActions, Qt::UniqueConnection);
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
        view->setFindText(IsListKind(page) && view->kind() == static_cast<ListKind>(page) ? text
                                                                                          : QString());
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
    m_stepPanel = new QLabel(bar);
    m_stepPanel->setObjectName(QStringLiteral("stepPanel"));
    m_findPanel = new QLabel(bar);
    m_findPanel->setObjectName(QStringLiteral("findPanel"));
    bar->addWidget(m_textPanel, 1);
    bar->addPermanentWidget(m_findPanel);
    bar->addPermanentWidget(m_stepPanel);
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
    m_timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat) +
                         QStringLiteral(" UTC"));
    m_timePanel->setToolTip(QStringLiteral("Coordinated Universal Time, as in the lists"));
}

void MainWindow::connectList(StationListView* view) {
    const ListKind kind = view->kind();
    connect(view, &StationListView::keyDown, this,
            [this, kind](int key, Qt::KeyboardModifiers modifiers) {
                handleListKey(kind, key, modifiers);
            });
    connect(view, &StationListView::pointerMoved, this, &MainWindow::setPointerX);
    connect(view, &StationListView::rightButtonDown, this, &MainWindow::showCommandMenu);
    connect(view, &StationListView::menuKeyPressed, this,
            [this, kind] { showCommandMenuAtCurrentRow(kind); });
    connect(view, &StationListView::listClicked, this, &MainWindow::hideEditor);
    connect(view, &StationListView::rowClicked, this, [this] {
        hideEditor();
        showHint(QStringLiteral("Press 'Delete' Key To Delete "));
    });
    connect(view, &StationListView::rowDoubleClicked, this, [this, kind] { beginEdit(kind); });
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, kind](int column) { sortByHeader(kind, column); });
}

QTableView* MainWindow::listView(ListKind kind) { return m_views[static_cast<size_t>(kind)]; }

QString MainWindow::statusText() const { return m_textPanel->text(); }

QString MainWindow::stepText() const { return m_stepPanel->text(); }

void MainWindow::showStepDone(const QString& text) {
    m_stepPanel->setText(QStringLiteral("%1 \u2014 Ctrl+Z takes it back").arg(text));
}

void MainWindow::showNote(const QString& text) { m_stepPanel->setText(text); }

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

void MainWindow::focusList(ListKind kind) { m_views[static_cast<size_t>(kind)]->setFocus(); }

void MainWindow::showEditorAt(double top, double left, double height, double width,
                            const QString& text) {
    switch (m_editColumn) {
        case 1:
        case 4:
            m_editorLimit = 10;
            break;
        case 2:
            if (IsListKind(currentPage()))
                m_editorLimit = KindInfo(static_cast<ListKind>(currentPage())).frequencyEditLimit;
            break;
        default:
            break;  // the limit stays as it was
    }
    m_editor->setVisible(true);
    m_editor->raise();
    m_editor->setGeometry(QRect(toInt16(left), toInt16(top), toInt16(width), toInt16(height)));
    // Without the limit while the text is put in, so a long one stays whole.
    m_editor->setValidator(nullptr);
    m_editor->setText(text);
    m_editor->setValidator(m_typingLimit);
    m_editing = true;
    m_editor->setFocus();
}

void MainWindow::hideEditor() {
    m_editing = false;
    m_editor->setVisible(false);
    m_editor->resize(0, 0);
    m_editor->move(0, 0);
}

bool MainWindow::editorShown() const { return !m_editor->isHidden(); }

void MainWindow::finishEdit() {
    // At most one commit per edit: the commit itself moves the focus (to the
    // list, or to a message box), which must not commit again.
    if (!m_editing || !editorShown()) return;
    m_editing = false;
    commitEdit(m_editor->text());
    hideEditor();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishEdit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Switching to another program, or the box's own context menu, takes
            // the focus only for a while; the edit goes on when it comes back.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                finishEdit();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setEditColumn(int column) { m_editColumn = static_cast<qint16>(column); }

void MainWindow::setPointerX(double x) { m_pointerX = toInt16(x); }

void MainWindow::onPageChanged() {
    if (editorShown()) hideEditor();
    showListTotal();
    // The find moves with the page: it filters the list on view.
    applyFind();
    // The keys act on the page's list at once, without a click in it.
    const int page = currentPage();
    if (IsListKind(page) && m_tabs->tabBar()->hasFocus()) focusList(static_cast<ListKind>(page));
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

void MainWindow::markSortColumn(ListKind kind, int section) {
    QHeaderView* header = listView(kind)->horizontalHeader();
    const QString key =
        m_book.list(kind).headerData(section, Qt::Horizontal, StationList::ColumnKeyRole).toString();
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
