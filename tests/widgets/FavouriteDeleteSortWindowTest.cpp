/*
 * Sends header clicks, key presses and menu commands to a shown window and compares the book with
 * what the window shows. The fixture puts the same five names in the same mixed order into three
 * lists and leaves the favourites empty. The helpers select by view row and read cells from the
 * book, so a test sees both ends of a command. Messages go to a recorder, which also supplies the
 * answer to a question.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"
#include "widgets/MainWindow.h"

namespace {

class ListCommandsWindowTest : public testing::Test {
protected:
    ListCommandsWindowTest() : window(book) {
        // Neither names nor frequencies start in order. The frequencies also differ in how they
        // sort as text and as numbers: 100 comes before 87.5 as text but after it by value.
        const char* names[] = {"e", "b", "d", "a", "c"};
        const char* freqs[] = {"98.50", "87.5", "108.0", "100", "91"};
        for (int i = 0; i < 5; ++i) {
            book.list(ListKind::FM).append({names[i], freqs[i], "VHF"});
            book.list(ListKind::AM).append({names[i], QString::number(500 + i), "MW"});
            book.list(ListKind::DRM).append({names[i], freqs[i], "0000-2400", "Europe"});
        }
        window.resize(800, 500);
        window.show();
        // EXPECT is used because the ASSERT macros return from the function, which does not
        // compile in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The value of the kind is used as the tab index, so the tabs must stand in the order of the
    // enum.
    void showPage(ListKind kind) { window.tabs()->setCurrentIndex(static_cast<int>(kind)); }
    void select(ListKind kind, std::initializer_list<int> rows) {
        QTableView* view = window.listView(kind);
        // The selections below add to what is there, so old rows have to go first. The Rows flag
        // widens the index in column 0 to the whole row.
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QList<int> selected(ListKind kind) {
        QList<int> rows;
        for (const QModelIndex& i : window.listView(kind)->selectionModel()->selectedRows())
            rows << i.row();
        // Qt promises no order for selectedRows(), so the rows are sorted to be comparable.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void clickHeader(ListKind kind, int section) {
        QHeaderView* header = window.listView(kind)->horizontalHeader();
        // The middle of the section is clicked because a press near its edge would start a resize
        // instead of a sort. The position is in viewport coordinates, matching the widget that
        // gets the click.
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    QStringList column(ListKind kind, int c) {
        QStringList out;
        for (const auto& r : book.list(kind).records()) out << r.cell(c);
        return out;
    }

    // The book must stay declared before the window, which is built from it and has to be
    // destroyed first.
    StationBook book;
    TestWindow window;
};

}  // namespace

TEST_F(ListCommandsWindowTest, HeaderClicksSortAndTheSelectionStaysOnItsRows) {
    showPage(ListKind::FM);
    select(ListKind::FM, {1, 4});
    clickHeader(ListKind::FM, Col::FREQ);
    // The first click sorts downwards and by value; as text 98.50 would come first.
    EXPECT_EQ(column(ListKind::FM, Col::FREQ),
              QStringList({"108.0", "100", "98.50", "91", "87.5"}));
    // The selection keeps its row numbers, not its stations. Rows 1 and 4 held b and c before the
    // sort and hold a and b after it.
    EXPECT_EQ(selected(ListKind::FM), QList<int>({1, 4}));
    EXPECT_EQ(window.listView(ListKind::FM)->model()->index(1, 0).data().toString(), "a");

    showPage(ListKind::AM);
    clickHeader(ListKind::AM, Col::PROG);  // another list's flag
    showPage(ListKind::FM);
    clickHeader(ListKind::FM, Col::PROG);
    // The second click on FM sorts upwards although it is on another column, so the direction
    // belongs to the list and not to the column. The AM click in between does not turn it: with
    // one shared flag FM would sort downwards here.
    EXPECT_EQ(column(ListKind::FM, Col::PROG), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(selected(ListKind::FM), QList<int>({1, 4}));
    EXPECT_EQ(column(ListKind::AM, Col::PROG), QStringList({"e", "d", "c", "b", "a"}));
    EXPECT_EQ(book.list(ListKind::FM).count(), 5);
}

TEST_F(ListCommandsWindowTest, DeleteKeyRemovesTheSelectedRowsOfThatList) {
    showPage(ListKind::AM);
    select(ListKind::AM, {1, 3});
    // A selection in a list that is not showing must survive the key press meant for AM.
    select(ListKind::FM, {0});
    MessageRecorder messages;
    QTest::keyClick(window.listView(ListKind::AM), Qt::Key_Delete);
    // Rows 1 and 3 were b and a. Both go in one step, so removing the first must not shift the
    // second.
    EXPECT_EQ(column(ListKind::AM, Col::PROG), QStringList({"e", "d", "c"}));
    EXPECT_EQ(window.statusText(), "Total Number Of AM List: 3");
    EXPECT_EQ(window.focusWidget(), window.listView(ListKind::AM));
    EXPECT_EQ(book.list(ListKind::FM).count(), 5);
    EXPECT_EQ(selected(ListKind::FM), QList<int>({0}));
    EXPECT_EQ(messages.count(), 0);

    // The list is emptied behind the window's back, so the next key press meets a list with no
    // rows and gives a message.
    book.list(ListKind::AM).removeAll();
    QTest::keyClick(window.listView(ListKind::AM), Qt::Key_Delete);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), "No List");
    EXPECT_EQ(messages.lastTitle(), "Tunebook_Veltro-60");
}

TEST_F(ListCommandsWindowTest, MenuCommandsAddToFavouritesAndDeleteAll) {
    showPage(ListKind::DRM);
    select(ListKind::DRM, {0, 2});
    MessageRecorder messages;
    window.menuAction("AddTo")->trigger();
    ASSERT_EQ(book.list(ListKind::Favourite).count(), 2);
    // Row 2 of DRM is d. The favourite carries the unit in its frequency cell and the name of the
    // source list in place of the time.
    EXPECT_EQ(book.list(ListKind::Favourite).record(1), StationRecord("d", "108.0  kHz", "DRM"));
    EXPECT_EQ(selected(ListKind::DRM), QList<int>({0, 2}));
    EXPECT_EQ(window.focusWidget(), window.listView(ListKind::DRM));

    showPage(ListKind::FM);
    // The answer serves one question. The second Delete All gets the recorder's default, which
    // lets the deletion go ahead.
    messages.answerNext(MessageAnswer::Cancel);
    window.menuAction("DeleteAll")->trigger();
    EXPECT_EQ(book.list(ListKind::FM).count(), 5);
    window.menuAction("DeleteAll")->trigger();
    EXPECT_EQ(book.list(ListKind::FM).count(), 0);
    EXPECT_EQ(window.statusText(), "Total Number Of FM List: 0");
    // Both messages are the Delete All questions, so adding to the favourites showed none.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastTitle(), "Delete all List");
    EXPECT_EQ(book.list(ListKind::DRM).count(), 5);
    EXPECT_EQ(book.list(ListKind::Favourite).count(), 2);

    showPage(ListKind::DRM);
    select(ListKind::DRM, {4});
    window.menuAction("Del")->trigger();
    EXPECT_EQ(column(ListKind::DRM, Col::PROG), QStringList({"e", "b", "d", "a"}));
}
