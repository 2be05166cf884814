/*
 * Checks that windows reopen where they were left, and that a stored place is fitted to the screen
 * or passed over if it belongs to another one. The same two tests run for the main, schedule and
 * restore windows, each built by a factory from a table. What passes between one window and the
 * next is the places file on disk, so the fixture deletes it before and after each test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include "model/StationBook.h"
#include "session/ProgramPlaces.h"
#include "session/WindowPlacesFile.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"
#include "widgets/RestoreBackupDialog.h"
#include "widgets/ScheduleWindow.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowPlaces.h"

namespace {

// For a top-level window pos() includes the frame and size() does not, which matches what move()
// and resize() take.
QRect placeOf(const QWidget* window) { return {window->pos(), window->size()}; }

WindowScreen screenOf(const QWidget* window) {
    const QScreen* screen = window->screen();
    return {screen->name(), screen->size(), screen->availableGeometry()};
}

// One row of the parameter table. The factory returns an unshown window, so a test can read its
// place before it has been on screen.
struct RememberedWindow {
    const char* name;  // as the window is told apart in the file
    std::function<std::unique_ptr<QWidget>(StationBook&)> make;
};

const RememberedWindow Windows[] = {
    {"main", [](StationBook& book) { return std::make_unique<TestWindow>(book); }},
    {"schedule", [](StationBook&) { return std::make_unique<ScheduleWindow>(RecordedMessages()); }},
    {"restore",
     [](StationBook&) {
         return std::make_unique<RestoreBackupDialog>(
             QVector<ReceiverBackupInfo>{
                 {"20260101-000000-000", "/nowhere", QDateTime(), QString()}},
             [](const ReceiverBackupInfo&) { return ReceiverBackupContents{}; });
     }},
};

class WindowPlacesTest : public testing::TestWithParam<RememberedWindow> {
protected:
    // A file left by an earlier run would move the window, and the fresh place would no longer be
    // the default one.
    void SetUp() override { QFile::remove(ProgramPlaces::windowPlacesFile()); }
    void TearDown() override { QFile::remove(ProgramPlaces::windowPlacesFile()); }

    // Fixture members outlive the windows, which are locals of the test body, so the main window's
    // reference to the book stays valid.
    StationBook book;
    MessageRecorder boxes;
};

}  // namespace

// Nothing kept: the window opens as it always did and keeps nothing until it
// has been on screen. Moved and resized, then closed: the next one opens there.
TEST_P(WindowPlacesTest, KeptBetweenRunsOnTheSameScreen) {
    const RememberedWindow& kind = GetParam();
    auto first = kind.make(book);
    const QRect area = first->screen()->availableGeometry();
    const QRect fresh = placeOf(first.get());
    EXPECT_FALSE(QFile::exists(ProgramPlaces::windowPlacesFile()));
    {
        // The same window without the memory, for comparison.
        auto twin = kind.make(book);
        EXPECT_EQ(placeOf(twin.get()), fresh);
    }

    first->show();
    // Smaller than the default, so the change shows, but never below the minimum, to which
    // resize() would raise it. A 640x480 window becomes 600x450 if its minimum allows.
    const QSize size = (fresh.size() - QSize(40, 30)).expandedTo(first->minimumSize());
    first->resize(size);
    first->move(area.topLeft() + QPoint(12, 9));
    // Read back from the window rather than taken from the request, so any adjustment made on the
    // way is part of what must be restored.
    const QRect moved = placeOf(first.get());
    first->close();
    first.reset();
    EXPECT_TRUE(QFile::exists(ProgramPlaces::windowPlacesFile()));

    auto second = kind.make(book);
    EXPECT_EQ(placeOf(second.get()), moved);
    EXPECT_EQ(boxes.count(), 0);
}

// A place kept far off the screen, larger than it, is fitted to it; a place
// kept only for another screen is not used.
TEST_P(WindowPlacesTest, KeptPlaceIsFittedAndOnlyForItsScreen) {
    const RememberedWindow& kind = GetParam();
    auto probe = kind.make(book);
    // The screen's values are copied, so they remain usable after the probe window is gone.
    const WindowScreen screen = screenOf(probe.get());
    const QRect fresh = placeOf(probe.get());
    probe.reset();

    WindowScreen other = screen;
    // Only the name differs; size and available area are the same, so the name alone must keep
    // this place from being used.
    other.name += QStringLiteral("-other");
    ASSERT_EQ(
        WriteWindowPlace(ProgramPlaces::windowPlacesFile(), kind.name, other, {30, 30, 300, 200}),
        std::nullopt);
    EXPECT_EQ(placeOf(kind.make(book).get()), fresh);

    // Starts 500 pixels past the right edge and far above the top, and is 20000 pixels each way,
    // so both position and size need correcting.
    ASSERT_EQ(WriteWindowPlace(ProgramPlaces::windowPlacesFile(), kind.name, screen,
                               {screen.available.right() + 500, -4000, 20000, 20000}),
              std::nullopt);
    auto window = kind.make(book);
    const QRect area = screen.available;
    const QSize room = ScreenRoom(window.get());
    EXPECT_EQ(window->pos(), area.topLeft());
    // The window shrinks to the room the screen offers, except where its own minimum is larger.
    EXPECT_EQ(window->size(), room.expandedTo(window->minimumSize()));
}

// The entry's name becomes the last part of the test's name. gtest wants these unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowPlacesTest, testing::ValuesIn(Windows),
                         [](const auto& shown) { return std::string(shown.param.name); });
