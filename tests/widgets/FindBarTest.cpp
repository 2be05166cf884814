/*
 * Types into a find bar and watches the signals it sends, first alone and then joined to a
 * filtered table view. The bar itself filters nothing: it tells the text, and whoever listens
 * filters and reports the count back through setShownCount(). Emptying the box and closing the bar
 * are told apart by whether the bar stays visible.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "find/FindProxyModel.h"
#include "widgets/FindBar.h"

namespace {

struct FindBarFixture {
    QWidget window;
    // The window is the parent and deletes the bar. The spies come after the bar because they are
    // built from its pointer.
    FindBar* bar = new FindBar(&window);
    QSignalSpy changed{bar, &FindBar::findTextChanged};
    QSignalSpy cleared{bar, &FindBar::cleared};

    FindBarFixture() {
        window.show();
        // A widget only reports focus while its window is active, and the tests check the focus of
        // the box.
        QApplication::setActiveWindow(&window);
        // The spies already listen here, so a signal sent by opening the bar would show up in the
        // counts.
        bar->open();
    }
    QStringList texts() const {
        QStringList out;
        for (const QList<QVariant>& args : changed) out << args.at(0).toString();
        return out;
    }
};

TEST(FindBar, TypingTellsEachTextAndShowsTheCount) {
    FindBarFixture f;
    EXPECT_TRUE(f.bar->isVisible());
    EXPECT_TRUE(f.bar->findEdit->hasFocus());
    QTest::keyClicks(f.bar->findEdit, "ab");
    // One signal comes per key, with the text so far, and opening the bar sent none.
    EXPECT_EQ(f.texts(), (QStringList{"a", "ab"}));
    f.bar->setShownCount(12, 230);
    EXPECT_EQ(f.bar->shownText(), QStringLiteral("12 of 230 shown"));
    EXPECT_EQ(f.bar->shownLabel->text(), QStringLiteral("12 of 230 shown"));
    EXPECT_EQ(f.cleared.count(), 0);
}

TEST(FindBar, EmptyingTheBoxClearsButLeavesTheBarOpen) {
    FindBarFixture f;
    QTest::keyClicks(f.bar->findEdit, "ab");
    f.bar->setShownCount(1, 3);
    QTest::keyClick(f.bar->findEdit, Qt::Key_Backspace);
    // The first Backspace leaves "a", so the box is not empty yet; the second one empties it.
    EXPECT_EQ(f.cleared.count(), 0);
    QTest::keyClick(f.bar->findEdit, Qt::Key_Backspace);
    EXPECT_EQ(f.cleared.count(), 1);
    // Emptying sends the empty text as well as cleared, so a listener to the text alone can also
    // drop its filter.
    EXPECT_EQ(f.texts().last(), QString());
    EXPECT_TRUE(f.bar->shownText().isEmpty());
    EXPECT_TRUE(f.bar->isVisible());
    f.bar->setShownCount(3, 3);
    EXPECT_TRUE(f.bar->shownText().isEmpty()) << "no count without a text";
}

TEST(FindBar, EscapeClearsOnceAndHides) {
    // With a text, Escape both empties the box and closes the bar, yet cleared must come once.
    // Without a text nothing changes in the box, and cleared must still come.
    for (const char* typed : {"radio", ""}) {
        SCOPED_TRACE(typed);
        FindBarFixture f;
        QTest::keyClicks(f.bar->findEdit, typed);
        QTest::keyClick(f.bar->findEdit, Qt::Key_Escape);
        EXPECT_EQ(f.cleared.count(), 1);
        EXPECT_TRUE(f.bar->text().isEmpty());
        EXPECT_FALSE(f.bar->isVisible());
    }
}

TEST(FindBar, OpeningAgainSelectsTheTextForRetyping) {
    FindBarFixture f;
    QTest::keyClicks(f.bar->findEdit, "old");
    f.window.setFocus();
    f.bar->open();
    EXPECT_TRUE(f.bar->findEdit->hasFocus());
    QTest::keyClicks(f.bar->findEdit, "new");
    // If open() did not select the old text, the keys would be added to it and the box would not
    // hold just "new".
    EXPECT_EQ(f.bar->text(), QStringLiteral("new"));
}

// The bar over a view of the find proxy: rows that do not hold the text leave
// the view, and with them any selection they had.
TEST(FindBar, DrivesAViewOfTheList) {
    FindBarFixture f;
    StationList list(ListKind::FM);
    list.appendRecords({{"Jazz", "88", "VHF"}, {"Rock", "90", "VHF"}, {"Jazz Two", "91", "VHF"}});
    FindProxyModel proxy{QLocale(QLocale::English)};
    proxy.setSourceModel(&list);
    QTableView view(&f.window);
    view.setModel(&proxy);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter is set before the count is read, since rowCount() must give the rows left by this
    // text. The proxy is the context object, so the connection ends with it, before the bar goes.
    QObject::connect(f.bar, &FindBar::findTextChanged, &proxy, [&](const QString& text) {
        proxy.setFindText(text);
        f.bar->setShownCount(proxy.rowCount(), list.count());
    });
    view.selectAll();
    ASSERT_EQ(view.selectionModel()->selectedRows().size(), 3);

    QTest::keyClicks(f.bar->findEdit, "JAZZ");
    // Upper-case letters find "Jazz", so case is ignored. The rows are those of the list: 0 and 2,
    // although the proxy numbers them 0 and 1.
    EXPECT_EQ(proxy.shownSourceRows(), (QVector<int>{0, 2}));
    EXPECT_EQ(f.bar->shownText(), QStringLiteral("2 of 3 shown"));
    QVector<int> selected;
    // Selected indexes belong to the proxy and have to be mapped back before they can be compared
    // with list rows.
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        selected.append(proxy.mapToSource(index).row());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, (QVector<int>{0, 2})) << "the hidden row is no longer selected";

    QTest::keyClick(f.bar->findEdit, Qt::Key_Escape);
    // Only findTextChanged is connected to the proxy, so Escape must have sent the empty text
    // through it.
    EXPECT_EQ(proxy.rowCount(), 3);
    view.setModel(nullptr);
}

}  // namespace
