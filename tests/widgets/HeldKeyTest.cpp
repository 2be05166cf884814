// A key held down sends repeated presses: the transfers (Ctrl+L, Ctrl+S,
// Ctrl+I) run once per press, every other key as often as it repeats.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>

#include "MainWindowTestSupport.h"

TEST(HeldKey, TransfersRunOncePerPressOtherKeysRepeat) {
    StationBook book;
    FillSampleLists(book);
    RecordingWindow window(book);
    const struct {
        ListKind list;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* call;
        bool repeats;
    } cases[] = {
        {ListKind::DRM, Qt::Key_L, Qt::ControlModifier, "LoadFromReceiver", false},
        {ListKind::Favourite, Qt::Key_S, Qt::ControlModifier, "SaveToReceiver", false},
        {ListKind::DRM, Qt::Key_I, Qt::ControlModifier, "SyncInternet", false},
        {ListKind::AM, Qt::Key_N, Qt::ControlModifier, "AddNew", true},
        {ListKind::FM, Qt::Key_Delete, Qt::NoModifier, "DeleteRows2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        window.calls.clear();
        QTableView* view = window.listView(c.list);
        // One press, three repeats while held, as the window system sends them.
        for (const bool autoRepeat : {false, true, true, true}) {
            QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(), autoRepeat);
            QApplication::sendEvent(view, &press);
            EXPECT_TRUE(press.isAccepted());
        }
        QStringList expected{QString::fromLatin1(c.call)};
        if (c.repeats) expected = {expected[0], expected[0], expected[0], expected[0]};
        EXPECT_EQ(window.calls, expected);
        // Released and pressed again: it runs again.
        QKeyEvent again(QEvent::KeyPress, c.key, c.modifiers, QString(), false);
        QApplication::sendEvent(view, &again);
        EXPECT_EQ(window.calls.size(), expected.size() + 1);
    }
}
