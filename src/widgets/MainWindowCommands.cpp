#include "widgets/MainWindow.h"

// The window's commands: the popup menu, the menu bar, the tool bar, Undo and
// Redo, and the states they show.

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <functional>

#include "commands/MenuState.h"
#include "commands/MessageBox.h"
#include "model/StationBook.h"
#include "widgets/KeysAndMouseWindow.h"

namespace {

struct CommandItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    void (MainWindow::*command)();
};

// The popup menu's items, in its order.
const CommandItem CommandItems[] = {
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

// The states of one table, whichever menu shows them.
void applyMenuState(const MenuState& state, const std::function<QAction*(const char*)>& action) {
    const std::pair<const char*, bool> states[] = {
        {"DeleteAll", state.deleteAll}, {"Edt", state.edit},
        {"Del", state.del},             {"AddTo", state.addTo},
        {"SyncInternet", state.syncInternet}, {"AddNew", state.addNew},
    };
    for (const auto& [name, enabled] : states)
        if (QAction* a = action(name)) a->setEnabled(enabled);
}

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback, const QWidget* widget) {
    return QIcon::fromTheme(QString::fromLatin1(name), widget->style()->standardIcon(fallback));
}

}  // namespace

void MainWindow::buildMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PMenu"));
    for (const CommandItem& item : CommandItems) {
        // Delete All Record empties a whole list: kept apart from the others.
        if (qstrcmp(item.name, "DeleteAll") == 0) m_menu->addSeparator();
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

QAction* MainWindow::addBarAction(const QString& name, const QString& caption,
                                  void (MainWindow::*command)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (command) connect(action, &QAction::triggered, this, command);
    m_barActions.append(action);
    return action;
}

void MainWindow::buildMenuBar() {
    // The popup's commands again, as separate actions: the popup keeps the
    // states of its last opening, these follow the page and the selection.
    for (const CommandItem& item : CommandItems) {
        QAction* action =
            addBarAction(QString::fromLatin1(item.name), QString::fromLatin1(item.caption),
                         item.command);
        action->setShortcut(item.shortcut);
        // Shown in the menus; typed on a list, the key map runs them.
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    m_undo = addBarAction(QStringLiteral("Undo"), QStringLiteral("&Undo"), nullptr);
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = addBarAction(QStringLiteral("Redo"), QStringLiteral("&Redo"), nullptr);
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                          QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {m_undo, m_redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    addBarAction(QStringLiteral("ExportList"), QStringLiteral("&Export List..."),
                 &MainWindow::commandExportList);
    addBarAction(QStringLiteral("ExportAll"), QStringLiteral("Export All &Lists..."),
                 &MainWindow::commandExportAll);
    addBarAction(QStringLiteral("Import"), QStringLiteral("&Import..."), &MainWindow::commandImport);
    addBarAction(QStringLiteral("RestoreBackup"), QStringLiteral("&Restore Backup..."),
                 &MainWindow::commandRestoreBackup);
    QAction* find = addBarAction(QStringLiteral("Find"), QStringLiteral("&Find"), &MainWindow::openFind);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::WindowShortcut);
    addAction(find);
    QAction* quit = addBarAction(QStringLiteral("Quit"), QStringLiteral("&Quit"), nullptr);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addBarAction(QStringLiteral("KeysAndMouse"), QStringLiteral("&Keys and Mouse"),
                 &MainWindow::showKeysAndMouse)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    barAction(QStringLiteral("KeysAndMouse"))->setShortcutContext(Qt::WindowShortcut);
    addAction(barAction(QStringLiteral("KeysAndMouse")));
    addBarAction(QStringLiteral("About"), QStringLiteral("&About Tunebook"), &MainWindow::showAbout);

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(barAction(QStringLiteral("LoadFromReceiver")));
    file->addAction(barAction(QStringLiteral("SaveToReceiver")));
    file->addSeparator();
    for (const char* name : {"ExportList", "ExportAll", "Import"})
        file->addAction(barAction(QString::fromLatin1(name)));
    file->addSeparator();
    file->addAction(barAction(QStringLiteral("RestoreBackup")));
    file->addSeparator();
    file->addAction(quit);
    QMenu* editMenu = bar->addMenu(QStringLiteral("&Edit"));
    editMenu->addAction(m_undo);
    editMenu->addAction(m_redo);
    editMenu->addSeparator();
    for (const char* name : {"Edt", "Del"}) editMenu->addAction(barAction(QString::fromLatin1(name)));
    editMenu->addSeparator();
    editMenu->addAction(barAction(QStringLiteral("DeleteAll")));
    editMenu->addSeparator();
    for (const char* name : {"AddNew", "AddTo"})
        editMenu->addAction(barAction(QString::fromLatin1(name)));
    editMenu->addSeparator();
    editMenu->addAction(find);
    QMenu* schedule = bar->addMenu(QStringLiteral("&Schedule"));
    schedule->addAction(barAction(QStringLiteral("SyncInternet")));
    schedule->addAction(addBarAction(QStringLiteral("BrowseSchedule"),
                                     QStringLiteral("&Browse Schedule\u2026"),
                                     &MainWindow::commandBrowseSchedule));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(barAction(QStringLiteral("KeysAndMouse")));
    help->addAction(barAction(QStringLiteral("About")));
    for (QMenu* menu : {file, editMenu, schedule, help})
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateBarActions);
}

void MainWindow::buildToolBar() {
    QToolBar* tools = addToolBar(QStringLiteral("Commands"));
    tools->setObjectName(QStringLiteral("toolBar"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    struct Tool {
        const char* name;
        const char* text;
        const char* icon;
        QStyle::StandardPixmap fallback;
    };
    static const Tool tools_[] = {
        {"LoadFromReceiver", "Load", "document-open", QStyle::SP_DialogOpenButton},
        {"SaveToReceiver", "Save", "document-save", QStyle::SP_DialogSaveButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Undo", "Undo", "edit-undo", QStyle::SP_ArrowBack},
        {"Redo", "Redo", "edit-redo", QStyle::SP_ArrowForward},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"AddNew", "Add", "list-add", QStyle::SP_FileDialogNewFolder},
        {"Edt", "Edit", "document-edit", QStyle::SP_FileDialogDetailedView},
        {"Del", "Delete", "edit-delete", QStyle::SP_TrashIcon},
        {"AddTo", "Favourite", "starred", QStyle::SP_DialogYesButton},
        {nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"SyncInternet", "Sync", "view-refresh", QStyle::SP_BrowserReload},
        {"BrowseSchedule", "Browse", "x-office-calendar", QStyle::SP_FileDialogContentsView},
    };
    // Drawing the icons costs more than the rest of the window: until the
    // first frame is shown a blank of their size holds their place, so the
    // bar's height does not change when they come.
    const int side = style()->pixelMetric(QStyle::PM_ToolBarIconSize, nullptr, tools);
    QPixmap blank(side, side);
    blank.fill(Qt::transparent);
    const QIcon placeholder(blank);
    for (const Tool& tool : tools_) {
        if (!tool.name) {
            tools->addSeparator();
            continue;
        }
        QAction* action = barAction(QString::fromLatin1(tool.name));
        action->setIcon(placeholder);
        action->setIconText(QString::fromLatin1(tool.text));
        tools->addAction(action);
    }
    m_loadIcons = [this] {
        for (const Tool& tool : tools_)
            if (tool.name)
                barAction(QString::fromLatin1(tool.name))
                    ->setIcon(themeIcon(tool.icon, tool.fallback, this));
        setWindowIcon(QIcon(QStringLiteral(":/icons/tunebook.svg")));
    };
    // The tool bar takes no focus from the lists.
    for (QWidget* child : tools->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
}

QAction* MainWindow::barAction(const QString& name) const {
    for (QAction* action : m_barActions)
        if (action->objectName() == name) return action;
    return nullptr;
}

bool MainWindow::updateCommandMenu() {
    const int page = currentPage();
    if (!IsListKind(page)) return false;
    const auto kind = static_cast<ListKind>(page);
    const auto state = CommandMenuState(page, m_book.list(kind).count(), !selectedRows(kind).isEmpty());
    if (!state) return false;
    applyMenuState(*state, [this](const char* name) { return menuAction(QString::fromLatin1(name)); });
    return true;
}

void MainWindow::showCommandMenu() {
    if (updateCommandMenu()) m_menu->popup(QCursor::pos());
}

void MainWindow::showCommandMenuAtCurrentRow(ListKind kind) {
    if (!updateCommandMenu()) return;
    QTableView* view = listView(kind);
    const QModelIndex current = view->currentIndex();
    const QRect cell = current.isValid() ? view->visualRect(current) : QRect();
    const QPoint at = cell.isValid() ? cell.bottomLeft() : QPoint(0, 0);
    m_menu->popup(view->viewport()->mapToGlobal(at));
}

void MainWindow::updateBarActions() {
    const int page = currentPage();
    if (!IsListKind(page)) return;
    const auto kind = static_cast<ListKind>(page);
    const auto state = CommandMenuState(page, m_book.list(kind).count(), !selectedRows(kind).isEmpty());
    if (state) applyMenuState(*state, [this](const char* name) {
        return barAction(QString::fromLatin1(name));
    });
    // Not in the popup: the schedule goes with Sync From Internet, on the DRM page.
    if (QAction* browse = barAction(QStringLiteral("BrowseSchedule")); browse && state)
        browse->setEnabled(state->syncInternet);
}

void MainWindow::showKeysAndMouse() {
    if (!m_keysAndMouse) m_keysAndMouse = new KeysAndMouseWindow(this);
    m_keysAndMouse->show();
    m_keysAndMouse->raise();
    m_keysAndMouse->activateWindow();
}

void MainWindow::showAbout() {
    ShowMessage(QStringLiteral("About Tunebook"),
                QStringLiteral("Tunebook %1\nStation lists for the Veltro-60 DRM/AM/FM receiver.")
                    .arg(QCoreApplication::applicationVersion()));
}
