/*
 * Runs the find in a whole window and checks that commands work on the right records while rows
 * are hidden. During a find a shown row and its list row have different numbers, and the tests
 * pick rows where a mix-up would hit another station. Edits, deletions, sorts, imports and exports
 * are then compared with the book, not only with the view. The last tests look at the painted
 * marks and at the question asked when an export would leave rows out.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <array>

#include "commands/CommandTable.h"
#include "commands/ListCommands.h"
#include "model/StationBook.h"
#include "model/StationColumn.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/FindBar.h"
#include "widgets/ImportReport.h"
#include "widgets/ListCellDelegate.h"
#include "widgets/StationListView.h"

namespace {

class FindInWindow : public testing::Test {
protected:
    FindInWindow() : book(folder.path()), window(book) {
        // Three names hold "bern" in differing case, at list rows 0, 2 and 4, with other stations
        // between them. So shown rows 0, 1 and 2 stand for list rows 0, 2 and 4.
        auto& am = book.list(ListKind::AM);
        am.append({"Radio Bern", "567", "MW"});
        am.append({"Zürich Eins", "999", "MW"});
        am.append({"Bern Zwei", "1008", "MW"});
        am.append({"Genève", "765", "MW"});
        am.append({"BERNER Welle", "6005", "SW"});
        // Tab 1 is the AM list, and commands started from the window act on the list that is
        // showing.
        window.tabs()->setCurrentIndex(1);
        window.show();
        window.activateWindow();
        // The find shortcut and the focus checks need an active window, so the fixture waits for
        // it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The cast is not checked at run time, so the window must really hand out a StationListView
    // here.
    StationListView* am() { return static_cast<StationListView*>(window.listView(ListKind::AM)); }
    void find(const QString& text) {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        // The text is set in one go and replaces the old one, so find() can be called again while
        // the bar is open and no partial text is searched.
        window.findBar()->findEdit->setText(text);
    }
    QStringList shownNames() {
        QStringList names;
        // The rows come from whatever model the view has at the moment: the filtered one during a
        // find, otherwise the list.
        for (int r = 0; r < am()->model()->rowCount(); ++r)
            names << am()->model()->index(r, 0).data().toString();
        return names;
    }
    void selectShown(std::initializer_list<int> rows) {
        am()->clearSelection();
        for (int row : rows)
            am()->selectionModel()->select(am()->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Commands that use the current row need it set too. NoUpdate moves it without touching
        // the rows just selected. The first row given becomes current, so the list of rows must
        // not be empty.
        am()->selectionModel()->setCurrentIndex(am()->model()->index(*rows.begin(), 0),
                                                QItemSelectionModel::NoUpdate);
    }
    QString findPanel() {
        // The label is found by its object name, so that name has to stay the same in the window.
        return window.statusBar()->findChild<QLabel*>(QStringLiteral("findPanel"))->text();
    }

    // The members depend on each other in this order: the book gets the folder's path and the
    // window gets the book.
    QTemporaryDir folder;
    StationBook book;
    TestWindow window;
    MessageRecorder boxes;
};

}  // namespace

TEST_F(FindInWindow, TypingHidesRowsWithoutTheTextAndEscapeShowsThemAgain) {
    find("bern");
    EXPECT_EQ(shownNames(), (QStringList{"Radio Bern", "Bern Zwei", "BERNER Welle"}));
    // The second number is the size of the whole list, not of what an earlier find left.
    EXPECT_EQ(findPanel(), QStringLiteral("3 of 5 shown"));
    find("geneve");  // accents fold
    EXPECT_EQ(shownNames(), QStringList{"Genève"});
    find("SW");  // any column
    EXPECT_EQ(shownNames(), QStringList{"BERNER Welle"});
    QTest::keyClick(window.findBar()->findEdit, Qt::Key_Escape);
    EXPECT_EQ(shownNames().size(), 5);
    EXPECT_TRUE(findPanel().isEmpty());
    // After the find the view is back on the list itself, not on a filter that lets every row
    // through.
    EXPECT_EQ(am()->model(), &book.list(ListKind::AM));
}

TEST_F(FindInWindow, DeleteAndFavouritesActOnTheShownRowsOnly) {
    find("bern");
    selectShown({0, 2});  // Radio Bern, BERNER Welle
    // In this view Ctrl+A adds the selected rows to the favourites; it does not select everything.
    QTest::keyClick(am(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(book.list(ListKind::Favourite).count(), 2);
    EXPECT_EQ(book.list(ListKind::Favourite).text(0, Col::PROG), "Radio Bern");
    // Shown row 2 is list row 4. Taken as a list row it would have added Bern Zwei.
    EXPECT_EQ(book.list(ListKind::Favourite).text(1, Col::PROG), "BERNER Welle");

    selectShown({1});  // Bern Zwei, list row 3
    QTest::keyClick(am(), Qt::Key_Delete);
    QStringList left;
    for (const auto& r : book.list(ListKind::AM).records()) left << r.cell(Col::PROG);
    // Shown row 1 is index 2 in the list. Used unmapped, it would have deleted Zürich Eins.
    EXPECT_EQ(left, (QStringList{"Radio Bern", "Zürich Eins", "Genève", "BERNER Welle"}));
    EXPECT_EQ(shownNames(), (QStringList{"Radio Bern", "BERNER Welle"}));
    // Both numbers follow the deletion without the find being typed again.
    EXPECT_EQ(findPanel(), QStringLiteral("2 of 4 shown"));
}

TEST_F(FindInWindow, ASelectedRowThatTheFindHidesIsNoLongerSelected) {
    am()->selectRow(1);  // Zürich Eins
    find("bern");
    EXPECT_TRUE(window.selectedRows(ListKind::AM).isEmpty());
    QTest::keyClick(am(), Qt::Key_Delete);
    // With nothing selected Delete leaves the list alone; it must not fall back on the row that
    // was selected before the find.
    EXPECT_EQ(book.list(ListKind::AM).count(), 5);
}

TEST_F(FindInWindow, AnEditWritesTheShownRowsOwnRecord) {
    find("zwei");
    selectShown({0});
    EditValues edit;
    // Edit rows and columns count from 1. Bern Zwei is shown row 0 but list row 2, so editRow
    // becomes 3, and column 2 is the frequency.
    edit.editRow = window.currentRow(ListKind::AM) + 1;
    edit.editColumn = 2;
    ASSERT_EQ(edit.editRow, 3);
    window.commands()->commitEdit("1017", edit);
    EXPECT_EQ(book.list(ListKind::AM).record(2), StationRecord("Bern Zwei", "1017", "MW"));
}

TEST_F(FindInWindow, DeleteAllAsksAboutTheWholeListAndSaysSo) {
    find("bern");
    boxes.answerNext(MessageAnswer::Ok);
    RunCommand(window, Command::DeleteAll);
    ASSERT_EQ(boxes.count(), 1);
    // Three of the five rows match, so the question names the two that cannot be seen.
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("All list will be deleted and can't be recovered\n"
                             "(the 2 rows the find hides are deleted too)"));
    EXPECT_EQ(book.list(ListKind::AM).count(), 0);
    // Without a find, the question is the one it always was.
    QTest::keyClick(window.findBar()->findEdit, Qt::Key_Escape);
    // The undo brings the five rows back, so that the second question is asked about a list with
    // content.
    window.commands()->undoStack().undo();
    boxes.answerNext(MessageAnswer::Cancel);
    RunCommand(window, Command::DeleteAll);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("All list will be deleted and can't be recovered"));
}

TEST_F(FindInWindow, ASortSortsTheWholeListAndTheShownRowsFollow) {
    find("bern");
    window.sortByHeader(ListKind::AM, Col::FREQ);  // descending by value
    QStringList all;
    for (const auto& r : book.list(ListKind::AM).records()) all << r.cell(Col::FREQ);
    // The order is by value. Sorted downwards as text, 999 would lead and 1008 would come last.
    EXPECT_EQ(all, (QStringList{"6005", "1008", "999", "765", "567"}));
    EXPECT_EQ(shownNames(), (QStringList{"BERNER Welle", "Bern Zwei", "Radio Bern"}));
}

TEST_F(FindInWindow, ACsvDroppedOnAListIsImportedAsOneStep) {
    const QString csv = folder.filePath("more.csv");
    // The header has no band column, so the bands expected below are worked out from the
    // frequencies: 1440 gives MW and 198 gives LW. The middle row is refused, which makes two rows
    // added and one left out.
    WriteBytes(csv, "Programme,Frequency(kHz)\r\nNew One,1440\r\nBad,5\r\nNew Two,198\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(csv)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Drag events for a scroll area arrive at its viewport, so they are sent there and not to the
    // view.
    QApplication::sendEvent(am()->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(am()->viewport(), &drop);
    ASSERT_EQ(book.list(ListKind::AM).count(), 7);
    EXPECT_EQ(book.list(ListKind::AM).record(5), StationRecord("New One", "1440", "MW"));
    EXPECT_EQ(book.list(ListKind::AM).record(6), StationRecord("New Two", "198", "LW"));
    auto* report = window.findChild<ImportReport*>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->summaryLabel->text(), ImportReport::summaryText(2, 1));
    window.commands()->undoStack().undo();
    // A single undo takes both rows away, so the import went onto the stack as one step.
    EXPECT_EQ(book.list(ListKind::AM).count(), 5);

    // Anything but one local CSV file is not taken.
    QMimeData text;
    // The text looks like a station row, but without a file URL the drag is refused.
    text.setText("New,1440");
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(am()->viewport(), &other);
    EXPECT_FALSE(other.isAccepted());
}

TEST_F(FindInWindow, ExportAndImportGoThroughTheChosenPaths) {
    const QString path = folder.filePath("am.csv");
    // Export and import get the same path, so the file written by the first is what the second
    // reads.
    window.setPathChooser([&](MainWindow::PathQuestion, const QString&) { return path; });
    window.barAction("ExportList")->trigger();
    const QByteArray exported = ReadBytes(path);
    ASSERT_TRUE(exported.startsWith("Programme,Frequency(kHz),Band\r\n")) << exported.constData();
    // The list is emptied in between, so the rows counted after the import can only come from the
    // file.
    book.list(ListKind::AM).removeAll();
    window.barAction("Import")->trigger();
    ASSERT_EQ(book.list(ListKind::AM).count(), 5);
    // The umlaut shows that export and import agree on the encoding.
    EXPECT_EQ(book.list(ListKind::AM).record(1), StationRecord("Zürich Eins", "999", "MW"));
    // Cancelled dialogs do nothing.
    window.setPathChooser([](MainWindow::PathQuestion, const QString&) { return QString(); });
    window.barAction("Import")->trigger();
    EXPECT_EQ(book.list(ListKind::AM).count(), 5);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FindInWindow, EscapeOnTheListEndsTheFindToo) {
    find("bern");
    ASSERT_EQ(shownNames().size(), 3);
    // The focus leaves the find box, so the key below reaches the list and not the bar's own
    // handling.
    am()->setFocus();
    QTest::keyClick(am(), Qt::Key_Escape);
    EXPECT_EQ(shownNames().size(), 5);
    EXPECT_TRUE(window.findBar()->isHidden());
    EXPECT_TRUE(window.findBar()->text().isEmpty());
    EXPECT_TRUE(findPanel().isEmpty());
    EXPECT_TRUE(am()->hasFocus());
    // Without a find Escape on the list changes nothing.
    am()->selectRow(1);
    QTest::keyClick(am(), Qt::Key_Escape);
    // The selected row stays, so Escape does not clear the selection either.
    EXPECT_EQ(window.selectedRows(ListKind::AM), QVector<int>{1});
    EXPECT_EQ(boxes.count(), 0);
}

namespace {

// How many pixels of a cell of the view show the find's mark.
int markedPixels(QTableView* view, const QImage& shot, int row, int column) {
    // visualRect() answers in viewport coordinates, so the picture has to be one of the viewport
    // and not of the whole view.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    // The picture is in device pixels. At a scale of 2 a cell at y 20 to 49 covers picture rows 40
    // to 99.
    const qreal scale = shot.devicePixelRatio();
    const QRgb mark = ListCellDelegate::markColour().rgb();
    int count = 0;
    // QRect::bottom() is the last row inside the cell, so one is added before scaling to get an
    // exclusive end. The mask in the comparison drops the alpha byte and leaves the colour.
    for (int y = int(cell.top() * scale); y < int((cell.bottom() + 1) * scale); ++y)
        for (int x = int(cell.left() * scale); x < int((cell.right() + 1) * scale); ++x)
            count += (shot.pixel(x, y) & 0xFFFFFF) == (mark & 0xFFFFFF);
    return count;
}

}  // namespace

TEST_F(FindInWindow, TheMatchedTextIsMarkedInTheShownRows) {
    const struct {
        const char* find;
        // Per shown row, which of the three columns show a mark.
        QVector<std::array<bool, 3>> marked;
    } cases[] = {
        {"bern", {{true, false, false}, {true, false, false}, {true, false, false}}},
        {"567", {{false, true, false}}},
        {"ei", {{true, false, false}, {true, false, false}}},  // Eins, Zwei
        {"sw", {{false, false, true}}},
        {"gen", {{true, false, false}}},  // Genève
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.find);
        find(c.find);
        // The loops below use the row as an index into marked, so a wrong number of shown rows has
        // to stop the test here.
        ASSERT_EQ(am()->model()->rowCount(), c.marked.size())
            << shownNames().join(',').toStdString();
        // One picture per find serves all the cells, so they are compared in the same painted
        // state.
        const QImage shot = am()->viewport()->grab().toImage();
        // Only the presence of marked pixels is compared, since their number changes with the
        // font. The columns without a match are checked too, so a mark spread over the whole row
        // would fail.
        for (int row = 0; row < c.marked.size(); ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(markedPixels(am(), shot, row, column) > 0, c.marked[row][size_t(column)])
                    << "row " << row << " column " << column;
    }
    // The find over, nothing is marked.
    QTest::keyClick(window.findBar()->findEdit, Qt::Key_Escape);
    // All five rows are shown again, so this also covers the ones that were hidden during the
    // finds.
    const QImage plain = am()->viewport()->grab().toImage();
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(markedPixels(am(), plain, row, column), 0);
}

TEST_F(FindInWindow, ExportWithRowsHiddenAsksWhetherOnlyTheShownRows) {
    const struct {
        const char* name;
        MessageAnswer answer;
        int rowsWritten;  // -1: no file asked for, none written
    } cases[] = {
        {"yes", MessageAnswer::Yes, 3},
        {"no", MessageAnswer::No, 5},
        {"cancel", MessageAnswer::Cancel, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QStringLiteral("%1.csv").arg(c.name));
        // The count starts anew for each answer and tells whether the export got as far as asking
        // for a path.
        int asked = 0;
        window.setPathChooser([&](MainWindow::PathQuestion, const QString&) {
            ++asked;
            return path;
        });
        find("bern");
        boxes.clear();
        boxes.answerNext(c.answer);
        window.barAction("ExportList")->trigger();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.shown()[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_TRUE(boxes.lastText().contains("3 of the 5 rows")) << boxes.lastText().toStdString();
        // The question about the rows comes before the one about the path, so Cancel ends the
        // export with no path asked for.
        EXPECT_EQ(asked, c.rowsWritten < 0 ? 0 : 1);
        if (c.rowsWritten < 0) {
            EXPECT_FALSE(QFileInfo::exists(path));
            continue;
        }
        const QByteArray written = ReadBytes(path);
        // The header line is counted too: three rows give four line ends, five rows give six.
        EXPECT_EQ(written.count("\r\n"), c.rowsWritten + 1) << written.constData();
        // Genève does not match the find, so it is in the file only when the whole list was
        // written.
        EXPECT_EQ(written.contains("Genève"), c.rowsWritten == 5);
    }
    // Without hidden rows nothing is asked.
    QTest::keyClick(window.findBar()->findEdit, Qt::Key_Escape);
    // The empty path ends this export at the chooser, so the check is only about the message.
    window.setPathChooser([](MainWindow::PathQuestion, const QString&) { return QString(); });
    boxes.clear();
    window.barAction("ExportList")->trigger();
    EXPECT_EQ(boxes.count(), 0);
}
