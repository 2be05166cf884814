/*
 * Checks the help window that lists the keys and mouse actions, against the rows that
 * KeysAndMouseRows builds from a window's command actions. One test opens it through the bar's
 * action and compares its table with freshly built rows, one measures the table on the real
 * screen, and one compares the rows with a literal list and then changes an action's shortcuts to
 * see the rows follow. The tests build the StationBook before the TestWindow that works on it, so
 * the book outlives the window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <string_view>

#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"
#include "widgets/CommandActions.h"
#include "widgets/KeysAndMouseWindow.h"

namespace {

// Each cell of the column must hold an item: item() gives null for a cell that was never set, and
// the result is dereferenced here.
QStringList rowTexts(const QTableWidget& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) texts << table.item(row, column)->text();
    return texts;
}

}  // namespace

TEST(KeysAndMouseWindow, HelpOpensOneWindowWithTheKeysAsATable) {
    const MessageRecorder boxes;
    StationBook book;
    TestWindow window(book);
    window.show();
    // The second trigger must reuse the window that the first one opened, so that findChildren
    // still gives one and not two.
    for (int time = 0; time < 2; ++time)
        window.barAction(QStringLiteral("KeysAndMouse"))->trigger();
    EXPECT_EQ(boxes.count(), 0);
    const auto helps = window.findChildren<KeysAndMouseWindow*>();
    ASSERT_EQ(helps.size(), 1);
    const KeysAndMouseWindow* help = helps.first();
    EXPECT_TRUE(help->isVisible());
    // Not modal, so the lists can be used while the help stays open.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Keys and Mouse"));

    const QTableWidget& table = *help->table();
    ASSERT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QStringLiteral("Key"));
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QStringLiteral("What it does"));
    QStringList keys, actions;
    // Both lists grow in the same statement, so index i of keys and of actions is the same row.
    for (const KeyHelpRow& row : KeysAndMouseRows(window.commandActions()))
        keys << row.keys, actions << row.action;
    EXPECT_EQ(rowTexts(table, 0), keys);
    EXPECT_EQ(rowTexts(table, 1), actions);
    // Two empty lists would pass the comparisons above, so one known key is asked for by name.
    EXPECT_TRUE(keys.contains(QStringLiteral("Ctrl+Z")));
}

TEST(KeysAndMouseWindow, EveryRowIsShownWhole) {
    StationBook book;
    TestWindow window(book);
    KeysAndMouseWindow help(KeysAndMouseRows(window.commandActions()));
    help.show();
    QTableWidget& table = *help.table();
    // availableGeometry leaves out the desktop's panels, and frameGeometry counts the title bar,
    // so the whole framed window must fit in the free part of the screen.
    const QRect screen = help.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(help.frameGeometry()))
        << help.frameGeometry().width() << "x" << help.frameGeometry().height();

    // Columns as wide as their texts, side by side within the table.
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    // Each side of a text needs the style's focus margin and one pixel more. With a style margin
    // of 2 that makes 3 a side, so a text of 100 pixels needs a column of at least 106.
    for (int column = 0; column < 2; ++column) {
        // QTableView declares sizeHintForColumn protected. Through the base class it is public and
        // still runs the table's own override.
        EXPECT_GE(table.columnWidth(column),
                  static_cast<const QAbstractItemView&>(table).sizeHintForColumn(column));
        for (int row = 0; row < table.rowCount(); ++row) {
            const QString text = table.item(row, column)->text();
            // Measured text by text as well as by the hint, so that a failure names the text that
            // is cut.
            EXPECT_LE(table.fontMetrics().horizontalAdvance(text) + 2 * margin,
                      table.columnWidth(column))
                << text.toStdString();
        }
    }

    // Every cell is whole in the table, scrolled to where the screen is small.
    const QRect viewport = table.viewport()->rect();
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            const QModelIndex cell = table.model()->index(row, column);
            // visualRect counts from the viewport's corner and changes with the scroll position,
            // so the cell has to be scrolled into view before it is measured.
            table.scrollTo(cell);
            EXPECT_TRUE(viewport.contains(table.visualRect(cell))) << row << "," << column;
        }
    }
    // Where the screen has room for all the window asks, nothing scrolls.
    if (help.size() == help.sizeHint()) {
        // A window cut down to a small screen differs from its size hint and may scroll, so these
        // checks are left out there. A scroll bar maximum of 0 means that nothing lies outside the
        // viewport.
        EXPECT_LE(table.horizontalHeader()->length(), table.viewport()->width());
        EXPECT_EQ(table.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    }
}

TEST(KeysAndMouseWindow, TheCommandsRowsAreTheirActionsKeys) {
    StationBook book;
    TestWindow window(book);
    // The order counts as well as the texts: entry i is row i of the help. An action with two
    // shortcuts has them joined by "or", as for redo.
    const std::pair<const char*, const char*> expected[] = {
        {"Ctrl+E or Return", "edit"},
        {"Ctrl+D or Del", "delete"},
        {"Ctrl+N", "add a record"},
        {"Ctrl+A", "add to favourites"},
        {"Ctrl+I", "sync the DRM list from the internet"},
        {"Ctrl+L", "load from the receiver"},
        {"Ctrl+S", "save to the receiver"},
        {"Ctrl+Z", "undo"},
        {"Ctrl+Shift+Z or Ctrl+Y", "redo"},
        {"Ctrl+F", "find rows that hold a text"},
        {"Ctrl+Q", "quit"},
        {"F1", "this list of keys"},
        {"Ctrl+T", "the DRM list as a timeline"},
        {"Ctrl+Shift+D", "compare the lists with the receiver's"},
        {"F2", "edit the current cell"},
        {"Esc", "end the find"},
        {"Shift+F10 or Menu", "the command menu at the current row"},
        {"Double-click", "edit the cell under the pointer"},
        {"Double-click a DRM time or a band", "Edit Record"},
        {"Arrow keys", "choose a cell"},
        {"Tab, Shift+Tab in the editor", "keep the text, edit the next or previous cell"},
        {"Ctrl+Tab, Ctrl+Shift+Tab", "the next or previous list"},
        {"Right button", "the command menu"},
        {"A click on a column header", "sorts the list by it"},
    };
    const QList<KeyHelpRow> rows = KeysAndMouseRows(window.commandActions());
    // Compared before the loop, which runs over the length of expected and would read past the end
    // of a shorter list.
    ASSERT_EQ(rows.size(), qsizetype(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(rows[qsizetype(i)].keys, QString::fromLatin1(expected[i].first));
        EXPECT_EQ(rows[qsizetype(i)].action, QString::fromLatin1(expected[i].second));
    }
    // Read from the actions, not kept beside them: a key given to the action
    // is the key the help names.
    QAction* save = window.commandAction(Command::SaveToReceiver);
    // setShortcuts replaces all the keys the action had. F2 already stands in the row for editing
    // the current cell, and the save row must name it all the same.
    save->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_F2)});
    const QList<KeyHelpRow> changed = KeysAndMouseRows(window.commandActions());
    // Found by its text, so a new order in expected does not break the test; here the difference
    // of the iterators gives 6. The text must stay in expected, or the index would be one past the
    // end.
    const auto saveRow =
        std::find_if(std::begin(expected), std::end(expected),
                     [](const auto& row) {
                         // A string_view compares the characters, where == on two char pointers
                         // would compare addresses.
                         return std::string_view(row.second) == "save to the receiver";
                     }) -
        std::begin(expected);
    EXPECT_EQ(changed[saveRow].keys, QStringLiteral("Ctrl+W or F2"));
    // Only the keys follow the shortcuts; the description stays as it was.
    EXPECT_EQ(changed[saveRow].action, QStringLiteral("save to the receiver"));
}
