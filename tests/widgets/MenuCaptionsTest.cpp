/*
 * Drives a main window's menus and checks the two sets of captions they show: the bar's menus use
 * captions such as "&Load From Receiver" while open, the popup command menu uses "Load From
 * Receiver(&L)". The texts change on a menu's aboutToShow and change back on its aboutToHide, so
 * the bar's captions can only be read between those two signals. Most of the tests emit the
 * signals by hand, which needs no menu on the screen; the last one opens a menu with real key
 * presses.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>

#include "MainWindowTestSupport.h"
#include "widgets/CommandActions.h"

namespace {

// The access key a caption marks ("&L" gives l), or none.
QChar accessKey(const QString& caption) {
    // Stops one short of the end so that at(i + 1) is valid. An "&" as the last character
    // therefore marks nothing, and an empty caption never enters the loop.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) continue;
        // A doubled "&" is a literal ampersand. Both characters are skipped so that the second is
        // not taken for a mark: "A&&B &C" gives c, not b.
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Folded so that "&L" and "&l" count as the same key in the sets the tests keep.
        return caption.at(i + 1).toCaseFolded();
    }
    // A null QChar, which callers must test with isNull() before using it as a key.
    return {};
}

// Keeps the order of the bar, so front() is the first menu on it. Titles that open no menu are
// left out.
QList<QMenu*> barMenus(MainWindow& window) {
    QList<QMenu*> menus;
    for (QAction* action : window.menuBar()->actions())
        if (action->menu()) menus.append(action->menu());
    return menus;
}

// What the bar's menu shows while it is open.
QStringList shownCaptions(QMenu* menu) {
    // Emitting the signal runs the connected slots without opening the menu. The texts have to be
    // copied before aboutToHide below, which puts the popup's captions back on the actions.
    emit menu->aboutToShow();
    QStringList captions;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) captions << action->text();
    emit menu->aboutToHide();
    return captions;
}

TEST(MenuCaptions, TheBarsMenusShowTheDesktopsCaptionsAndShortcuts) {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        const char* tip;
    };
    const Item items[] = {
        {"LoadFromReceiver", "&Load From Receiver", "Ctrl+L", "Load From Receiver (Ctrl+L)"},
        {"SaveToReceiver", "&Save To Receiver", "Ctrl+S", "Save To Receiver (Ctrl+S)"},
        {"ExportList", "&Export List\u2026", "", "Export List\u2026"},
        {"ExportAll", "Export &All Lists\u2026", "", "Export All Lists\u2026"},
        {"Quit", "&Quit", "Ctrl+Q", "Quit (Ctrl+Q)"},
        {"Edt", "&Edit", "Ctrl+E", "Edit (Ctrl+E)"},
        {"Del", "&Delete", "Ctrl+D", "Delete (Ctrl+D)"},
        {"DeleteAll", "Delete A&ll Record", "", "Delete All Record"},
        {"AddNew", "Add &New Record", "Ctrl+N", "Add New Record (Ctrl+N)"},
        {"AddTo", "&Add To Favourite", "Ctrl+A", "Add To Favourite (Ctrl+A)"},
        {"SyncInternet", "Sync From &Internet", "Ctrl+I", "Sync From Internet (Ctrl+I)"},
        {"Find", "&Find", "Ctrl+F", "Find (Ctrl+F)"},
    };
    StationBook book;
    RecordingWindow window(book);
    // Captions by object name, gathered while each menu counts as open, since the actions hold
    // other texts by the time the items are compared.
    QMap<QString, QString> shown;
    for (QMenu* menu : barMenus(window)) {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions()) shown.insert(action->objectName(), action->text());
        emit menu->aboutToHide();
    }
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        QAction* action = window.barAction(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr);
        // value() gives an empty string for an action found in no menu, so a missing entry fails
        // here too. The caption is read as UTF-8 because of the ellipsis.
        EXPECT_EQ(shown.value(action->objectName()), QString::fromUtf8(item.caption));
        // PortableText keeps the names of the keys the same on every platform and language; an
        // action without a shortcut gives an empty string.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(item.shortcut));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(item.tip));
    }
}

TEST(MenuCaptions, EveryMenuHasUniqueAccessKeysAndNoPopupSuffixes) {
    StationBook book;
    RecordingWindow window(book);
    // The titles share one set because Alt and a key chooses among all of them. Each menu below
    // has a set of its own, so two menus may use the same letter.
    QSet<QChar> titles;
    for (QAction* title : window.menuBar()->actions()) {
        const QChar key = accessKey(title->text());
        ASSERT_FALSE(key.isNull()) << title->text().toStdString();
        EXPECT_FALSE(titles.contains(key)) << title->text().toStdString();
        titles.insert(key);
    }
    for (QMenu* menu : barMenus(window)) {
        SCOPED_TRACE(menu->title().toStdString());
        QSet<QChar> keys;
        for (const QString& caption : shownCaptions(menu)) {
            SCOPED_TRACE(caption.toStdString());
            EXPECT_FALSE(caption.contains(QLatin1Char('('))) << "a popup suffix";
            const QChar key = accessKey(caption);
            ASSERT_FALSE(key.isNull()) << "no access key";
            EXPECT_FALSE(keys.contains(key)) << "its access key is taken";
            keys.insert(key);
        }
    }
}

TEST(MenuCaptions, ThePopupKeepsItsOwnCaptionsBeforeAndAfterTheBarsMenus) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    // Reads the menu anew at each call, so the same lambda serves before and after the bar's menus
    // have been open.
    const auto popupCaptions = [&] {
        QStringList captions;
        for (QAction* action : window.commandMenu()->actions())
            if (!action->isSeparator()) captions << action->text();
        return captions;
    };
    const QStringList expected{"Edit(&E)",
                               "Delete(&D)",
                               "Add New Record(&N)",
                               "Add To Favourite(&A)",
                               "Sync From Internet(&I)",
                               "Load From Receiver(&L)",
                               "Save To Receiver(&S)",
                               "Delete All Record"};
    EXPECT_EQ(popupCaptions(), expected);
    // Called for its two signals only; the captions it returns are not needed.
    for (QMenu* menu : barMenus(window)) shownCaptions(menu);
    EXPECT_EQ(popupCaptions(), expected);
    // Tooltips never show the popup's "(L)".
    const QRegularExpression suffix(QStringLiteral("\\(\\w\\)"));
    // The pattern wants a single word character between the brackets, so "(L)" matches but the
    // shortcut in "(Ctrl+L)" does not.
    for (QAction* action : window.commandMenu()->actions())
        EXPECT_FALSE(action->toolTip().contains(suffix)) << action->toolTip().toStdString();
}

TEST(MenuCaptions, AltFThenLLoadsFromTheReceiverAndCtrlQQuits) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    window.show();
    window.activateWindow();
    // Shortcuts and access keys reach only the active window, so the key presses below mean
    // nothing until this holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.listView(ListKind::DRM)->setFocus();
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QMenu* file = barMenus(window).front();
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
    // Sent to the open menu and not to the window, because a popup takes the keyboard while it is
    // up.
    QTest::keyClick(file, Qt::Key_L);
    EXPECT_EQ(window.calls, QStringList{"LoadFromReceiver"});
    EXPECT_FALSE(file->isVisible());
    // The menu has closed, so the action must carry the popup's caption again.
    EXPECT_EQ(window.menuAction(QStringLiteral("LoadFromReceiver"))->text(),
              QStringLiteral("Load From Receiver(&L)"));

    QTest::keyClick(window.listView(ListKind::DRM), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
}

}  // namespace
