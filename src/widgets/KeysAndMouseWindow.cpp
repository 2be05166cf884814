#include "widgets/KeysAndMouseWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commands/CommandTable.h"
#include "widgets/CommandActions.h"
#include "widgets/ScreenFit.h"

namespace {

// A key typed on a list as the help names it: with Shift where only Shift may
// be held.
QString listKeyText(const ListKey& key) {
    const QKeyCombination typed(
        key.held == HeldKeys::ShiftAlone ? Qt::ShiftModifier : Qt::NoModifier,
        static_cast<Qt::Key>(key.key));
    return QKeySequence(typed).toString(QKeySequence::NativeText);
}

}  // namespace

QList<KeyHelpRow> KeysAndMouseRows(const CommandActions& actions) {
    // The commands' rows, in the table's order: each action's own keys, then
    // the keys the command takes on a list.
    QList<KeyHelpRow> rows;
    for (const CommandRow& command : CommandRows()) {
        const QString help = CommandText(command.help);
        if (help.isEmpty()) continue;
        QStringList keys;
        if (const QAction* action = actions.action(command.id))
            for (const QKeySequence& shortcut : action->shortcuts())
                keys << shortcut.toString(QKeySequence::NativeText);
        for (const ListKey& key : command.listKeys)
            if (key.shown) keys << listKeyText(key);
        if (!keys.isEmpty())
            rows.append(
                {keys.join(QCoreApplication::translate("KeysAndMouseWindow", " or ")), help});
    }
    // What the mouse does, and the keys of the editor and the pages.
    rows.append(
        {QCoreApplication::translate("KeysAndMouseWindow", "Double-click"),
         QCoreApplication::translate("KeysAndMouseWindow", "edit the cell under the pointer")});
    rows.append(
        {QCoreApplication::translate("KeysAndMouseWindow", "Double-click a DRM time or a band"),
         QCoreApplication::translate("KeysAndMouseWindow", "Edit Record")});
    rows.append({QCoreApplication::translate("KeysAndMouseWindow", "Arrow keys"),
                 QCoreApplication::translate("KeysAndMouseWindow", "choose a cell")});
    rows.append({QCoreApplication::translate("KeysAndMouseWindow", "Tab, Shift+Tab in the editor"),
                 QCoreApplication::translate("KeysAndMouseWindow",
                                             "keep the text, edit the next or previous cell")});
    rows.append({QCoreApplication::translate("KeysAndMouseWindow", "Ctrl+Tab, Ctrl+Shift+Tab"),
                 QCoreApplication::translate("KeysAndMouseWindow", "the next or previous list")});
    rows.append({QCoreApplication::translate("KeysAndMouseWindow", "Right button"),
                 QCoreApplication::translate("KeysAndMouseWindow", "the command menu")});
    rows.append({QCoreApplication::translate("KeysAndMouseWindow", "A click on a column header"),
                 QCoreApplication::translate("KeysAndMouseWindow", "sorts the list by it")});
    return rows;
}

KeysAndMouseWindow::KeysAndMouseWindow(const QList<KeyHelpRow>& rows, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("keysAndMouse"));
    setWindowTitle(tr("Keys and Mouse"));
    m_table = new QTableWidget(int(rows.size()), 2, this);
    m_table->setObjectName(QStringLiteral("keysTable"));
    m_table->setAccessibleName(windowTitle());
    m_table->setHorizontalHeaderLabels({tr("Key"), tr("What it does")});
    for (int i = 0; i < rows.size(); ++i) {
        m_table->setItem(i, 0, new QTableWidgetItem(rows[i].keys));
        m_table->setItem(i, 1, new QTableWidgetItem(rows[i].action));
    }
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The table asks for room for all its rows and columns; the window
    // gives it what the screen has.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* buttons = new QDialogButtonBox(this);
    // Set here, not the toolkit's translated caption.
    QPushButton* close = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("On a list:"), this));
    layout->addWidget(m_table, 1);
    layout->addWidget(new QLabel(tr("All times are UTC."), this));
    layout->addWidget(buttons);
}

void KeysAndMouseWindow::setVisible(bool visible) {
    // Before QDialog places the window over its parent, so that it places
    // the window at its final size.
    if (visible && !isVisible()) fitToScreen();
    QDialog::setVisible(visible);
}

void KeysAndMouseWindow::fitToScreen() {
    const QSize room = ScreenRoom(this);
    // Before the first show the table's scroll bars count as shown, and its
    // size hint would keep room for them: asked without them, it asks for
    // its rows and columns alone, and gets its scroll bars back where the
    // screen is too small for them.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    m_table->updateGeometry();
    layout()->activate();
    const QSize wanted = sizeHint();
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMaximumSize(room);
    resize(wanted.boundedTo(room));
}
