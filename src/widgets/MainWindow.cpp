#include "widgets/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <limits>

#include "commands/ListCommands.h"
#include "commands/ListTotal.h"
#include "commands/MenuState.h"
#include "commands/MessageBox.h"
#include "model/StationBook.h"
#include "widgets/AddDialog.h"
#include "widgets/CellEditorPlacement.h"
#include "widgets/StationListView.h"

namespace {

const char* const PageCaptions[ListKindCount] = {"DRM List", "AM List", "FM List", "Favourite"};
const char* const ViewNames[ListKindCount] = {"drmLV", "amLV", "fmLV", "favLV"};

// The editor's character limit binds typing only: a longer text put into the
// box by ShowEditor is shown and committed whole, never silently cut.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* edit, const int& limit) : QValidator(edit), m_limit(limit) {
        // validate() sees the box's new text only, so the old length is kept here.
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_previousLength = text.size(); });
    }
    State validate(QString& input, int&) const override {
        const bool grows = input.size() > m_previousLength;
        return grows && input.size() > m_limit ? Invalid : Acceptable;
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
    resize(820, 520);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    for (ListKind kind : AllListKinds) {
        auto* view = new StationListView(book.list(kind), m_tabs);
        view->setObjectName(QString::fromLatin1(ViewNames[static_cast<int>(kind)]));
        m_views[static_cast<size_t>(kind)] = view;
        m_tabs->addTab(view, QString::fromLatin1(PageCaptions[static_cast<int>(kind)]));
        connectList(view);
    }
    setCentralWidget(m_tabs);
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

    buildMenu();
    buildStatusBar();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        void (MainWindow::*command)();
    };
    const Item items[] = {
        {"Edt", "Edit(&E)", QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::commandEdit},
        {"Del", "Delete(&D)", QKeySequence(Qt::CTRL | Qt::Key_D), &MainWindow::commandDelete},
        {"AddNew", "Add New Record(&N)", QKeySequence(Qt::CTRL | Qt::Key_N),
         &MainWindow::commandAddNew},
        {"AddTo", "Add To Favourite(&A)", QKeySequence(Qt::CTRL | Qt::Key_A),
         &MainWindow::commandAddToFavourites},
        {"SyncInternet", "Sync From Internet(&I)", QKeySequence(Qt::CTRL | Qt::Key_I),
         &MainWindow::commandSyncInternet},
        {"LoadFromReceiver", "Load From Receiver(&L)", QKeySequence(Qt::CTRL | Qt::Key_L),
         &MainWindow::commandLoadFromReceiver},
        {"SaveToReceiver", "Save To Receiver(&S)", QKeySequence(Qt::CTRL | Qt::Key_S),
         &MainWindow::commandSaveToReceiver},
        {"DeleteAll", "Delete All Record", QKeySequence(), &MainWindow::commandDeleteAll},
    };
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PMenu"));
    for (const Item& item : items) {
        auto* action = new QAction(QString::fromLatin1(item.caption), m_menu);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        // The shortcut is shown; the keys typed on a list go through the key
        // map, so the action answers them only while the menu itself is open.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, item.command);
        m_menu->addAction(action);
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    m_textPanel = new QLabel(bar);
    m_textPanel->setObjectName(QStringLiteral("textPanel"));
    m_datePanel = new QLabel(bar);
    m_datePanel->setObjectName(QStringLiteral("datePanel"));
    m_timePanel = new QLabel(bar);
    m_timePanel->setObjectName(QStringLiteral("timePanel"));
    bar->addWidget(m_textPanel, 1);
    bar->addPermanentWidget(m_datePanel);
    bar->addPermanentWidget(m_timePanel);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &MainWindow::showClock);
    m_clock->start();
    showClock();
}

void MainWindow::showClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    m_datePanel->setText(locale.toString(now.date(), QLocale::ShortFormat));
    m_timePanel->setText(locale.toString(now.time(), QLocale::ShortFormat));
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
        showHint(QStringLiteral("Press 'Delete' Key To Delete "));
    });
    connect(view, &StationListView::rowDoubleClicked, this, [this, kind] { beginEdit(kind); });
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, kind](int column) { sortByHeader(kind, column); });
}

QTableView* MainWindow::listView(ListKind kind) { return m_views[static_cast<size_t>(kind)]; }

QAction* MainWindow::menuAction(const QString& name) const {
    return m_menu->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
}

QString MainWindow::statusText() const { return m_textPanel->text(); }

int MainWindow::currentPage() const { return m_tabs->currentIndex(); }

void MainWindow::showListTotal() {
    const int page = currentPage();
    const int rows = IsListKind(page) ? m_book.list(page).count() : 0;
    if (const auto text = ListTotalText(page, rows)) m_textPanel->setText(*text);
}

void MainWindow::showHint(const QString& text) { m_textPanel->setText(text); }

QVector<int> MainWindow::selectedRows(ListKind kind) const {
    QVector<int> rows;
    const QTableView* view = m_views[static_cast<size_t>(kind)];
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int MainWindow::currentRow(ListKind kind) const {
    const QModelIndex index = m_views[static_cast<size_t>(kind)]->currentIndex();
    return index.isValid() ? index.row() : -1;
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
            m_editorLimit = currentPage() == static_cast<int>(ListKind::FM) ? 6 : 5;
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
}

bool MainWindow::updateCommandMenu() {
    const int page = currentPage();
    if (!IsListKind(page)) return false;
    const auto kind = static_cast<ListKind>(page);
    const auto state = CommandMenuState(page, m_book.list(kind).count(), !selectedRows(kind).isEmpty());
    if (!state) return false;
    menuAction(QStringLiteral("DeleteAll"))->setEnabled(state->deleteAll);
    menuAction(QStringLiteral("Edt"))->setEnabled(state->edit);
    menuAction(QStringLiteral("Del"))->setEnabled(state->del);
    menuAction(QStringLiteral("AddTo"))->setEnabled(state->addTo);
    menuAction(QStringLiteral("SyncInternet"))->setEnabled(state->syncInternet);
    menuAction(QStringLiteral("AddNew"))->setEnabled(state->addNew);
    return true;
}

void MainWindow::showCommandMenu() {
    if (updateCommandMenu()) m_menu->popup(QCursor::pos());
}

void MainWindow::handleListKey(ListKind kind, int key, Qt::KeyboardModifiers modifiers) {
    runListCommand(kind, KeyCommand(kind, key, modifiers, !selectedRows(kind).isEmpty()));
}

void MainWindow::runListCommand(ListKind kind, ListCommand command) {
    switch (command) {
        case ListCommand::None:
            break;
        case ListCommand::DeleteSelectedRows:
            deleteSelectedRows(kind);
            break;
        case ListCommand::BeginEdit:
            beginEdit(kind);
            break;
        case ListCommand::AddNew:
            commandAddNew();
            break;
        case ListCommand::LoadFromReceiver:
            commandLoadFromReceiver();
            break;
        case ListCommand::SyncInternet:
            commandSyncInternet();
            break;
        case ListCommand::SaveToReceiver:
            commandSaveToReceiver();
            break;
        case ListCommand::AddToFavourites:
            commandAddToFavourites();
            break;
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

void MainWindow::focusInEvent(QFocusEvent* event) {
    QMainWindow::focusInEvent(event);
    showListTotal();
}

void MainWindow::commandEdit() {
    const int page = currentPage();
    if (IsListKind(page)) beginEdit(static_cast<ListKind>(page));
}

void MainWindow::commandDelete() {
    if (m_commands) m_commands->deleteOnView();
}
void MainWindow::commandAddNew() {
    if (m_commands) OpenAddDialog(*m_commands, this);
}
void MainWindow::commandAddToFavourites() {
    if (m_commands) m_commands->addSelectionToFavourites();
}
void MainWindow::commandSyncInternet() {
    if (m_commands) m_commands->syncFromInternet();
}
void MainWindow::commandLoadFromReceiver() {
    if (m_commands) m_commands->loadFromReceiver();
}
void MainWindow::commandSaveToReceiver() {
    if (m_commands) m_commands->saveToReceiver();
}
void MainWindow::commandDeleteAll() {
    if (m_commands) m_commands->deleteAll();
}
void MainWindow::beginEdit(ListKind kind) {
    if (!m_commands) return;
    m_editValues.pointerX = m_pointerX;
    CellEditorPlacement placement(*this, m_editValues);
    m_commands->beginEdit(kind, placement, m_editValues);
    setEditColumn(m_editValues.editColumn);
}
void MainWindow::deleteSelectedRows(ListKind kind) {
    if (m_commands) m_commands->deleteSelectedRows(kind);
}
void MainWindow::sortByHeader(ListKind kind, int column) {
    if (m_commands) m_commands->sortByHeader(kind, column);
}
void MainWindow::commitEdit(const QString& text) {
    if (m_commands) m_commands->commitEdit(text, m_editValues);
}
