/*
 * Checks how a window's place is kept in an INI file and given back. WriteWindowPlace stores it
 * under the window's name and the screen, ReadWindowPlace finds it again by the same two and fits
 * it to the usable area, and FittedWindowPlace is also tested alone. Paths that are a FIFO or a
 * link must be refused in both directions and left as they are.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>

#include "session/WindowPlacesFile.h"
#include "support/HostilePaths.h"
#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

namespace {

// The full size, 1920x1080, is part of the key in the file; the usable area, 30 pixels lower, is
// what a place is fitted to.
const WindowScreen Wide{"HDMI-1", {1920, 1080}, {0, 0, 1920, 1050}};
// Room taken by the window's frame: on Wide it leaves 1920 - 10 = 1910 by 1050 - 40 = 1010 for the
// window itself.
const QSize Frame(10, 40);

}  // namespace

// What a window gets from the file on the screen it opens on: the place kept
// there, fitted to it, or none (the window then keeps its first size and
// place as it always had them).
TEST(WindowPlacesFile, KeptPlaceForTheScreenFitted) {
    const struct {
        const char* name;
        std::function<void(const QString& path)> keep;
        std::optional<QRect> expected;
    } cases[] = {
        {"nothing kept", [](const QString&) {}, std::nullopt},
        {"kept on the same screen",
         [](const QString& p) {
             WriteWindowPlace(p, "main", Wide, {100, 80, 900, 600});
         },
         QRect(100, 80, 900, 600)},
        {"kept for another window only",
         [](const QString& p) {
             WriteWindowPlace(p, "schedule", Wide, {100, 80, 900, 600});
         },
         std::nullopt},
        {"kept for a screen of another size",
         [](const QString& p) {
             // The screen's name matches but its size does not, and both must match for a place to
             // be used.
             WriteWindowPlace(p, "main", {"HDMI-1", {1280, 1024}, {0, 0, 1280, 1024}},
                              {100, 80, 900, 600});
         },
         std::nullopt},
        {"kept for another screen of the same size",
         [](const QString& p) {
             WriteWindowPlace(p, "main", {"DP-2", {1920, 1080}, {0, 0, 1920, 1080}},
                              {100, 80, 900, 600});
         },
         std::nullopt},
        {"kept partly off the right and top",
         [](const QString& p) {
             // The window moves left until its frame fits, to x = 1910 - 900 = 1010, and down to y
             // = 0; its size stays.
             WriteWindowPlace(p, "main", Wide, {3000, -200, 900, 600});
         },
         QRect(1010, 0, 900, 600)},
        {"kept off the bottom left",
         [](const QString& p) {
             // Here the bottom edge decides: y = 1010 - 600 = 410.
             WriteWindowPlace(p, "main", Wide, {-500, 900, 900, 600});
         },
         QRect(0, 410, 900, 600)},
        {"kept larger than the screen",
         [](const QString& p) {
             // Too large in both directions, so the size is cut to the 1910 by 1010 that the frame
             // leaves.
             WriteWindowPlace(p, "main", Wide, {-50, -50, 4000, 3000});
         },
         QRect(0, 0, 1910, 1010)},
        {"the last of two keeps counts",
         [](const QString& p) {
             // Keeping the other window in between must not disturb main's entry, and main's
             // second place replaces its first.
             WriteWindowPlace(p, "main", Wide, {10, 10, 300, 200});
             WriteWindowPlace(p, "schedule", Wide, {20, 20, 500, 400});
             WriteWindowPlace(p, "main", Wide, {30, 40, 700, 500});
         },
         QRect(30, 40, 700, 500)},
        {"a place that is not four numbers",
         [](const QString& p) { WriteBytes(p, "[main]\nHDMI-1%201920x1080=\"10,20,abc,400\"\n"); },
         std::nullopt},
        {"a place without size",
         [](const QString& p) { WriteBytes(p, "[main]\nHDMI-1%201920x1080=\"10,20,0,400\"\n"); },
         std::nullopt},
        {"a place written by hand",
         [](const QString& p) {
             // Blanks after the commas are accepted, and %20 in the key stands for the blank
             // between screen name and size.
             WriteBytes(p, "[main]\nHDMI-1%201920x1080=\"10, 20, 640, 480\"\n");
         },
         QRect(10, 20, 640, 480)},
        {"not an INI file at all",
         [](const QString& p) { WriteBytes(p, QByteArray("\0\xff\xfe[main", 7)); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no place kept by an earlier one can be found.
        QTemporaryDir dir;
        const QString path = dir.filePath("windows.ini");
        c.keep(path);
        EXPECT_EQ(ReadWindowPlace(path, "main", Wide, Frame), c.expected);
    }
}

// A FIFO or a link where the file should be is neither read (a FIFO would
// hang QSettings) nor written through: no place, at once, and it stays.
TEST(WindowPlacesFile, FifosAndLinksAreRefused) {
    const struct {
        const char* name;
        std::function<bool(const QString& outside, const QString& path)> make;
        QString reason;
    } cases[] = {
        {"a FIFO", [](const QString&, const QString& p) { return MakeFifo(p); },
         "The file is a FIFO"},
        {"a link to a file with a place",
         [](const QString& o, const QString& p) {
             // A returned value is a failure, so the case counts as not set up when the target
             // could not be written.
             if (WriteWindowPlace(o + "/target.ini", "main", Wide, {100, 80, 900, 600}))
                 return false;
             // The target holds a place for this very window and screen, so a read that followed
             // the link would return it and fail the test.
             return MakeLink(o + "/target.ini", p);
         },
         "The file is a symbolic link"},
        {"a link to /dev/zero",
         [](const QString&, const QString& p) { return MakeLink("/dev/zero", p); },
         "The file is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir, outside;
        const QString path = dir.filePath("windows.ini");
        ASSERT_TRUE(c.make(outside.path(), path));
        const QByteArray target = QFileInfo::exists(outside.filePath("target.ini"))
                                      ? ReadBytes(outside.filePath("target.ini"))
                                      : QByteArray();
        // Bounds the read and the write together: a FIFO without a writer can block, and /dev/zero
        // has no end.
        const Deadline deadline(std::chrono::seconds(20), c.name);
        EXPECT_EQ(ReadWindowPlace(path, "main", Wide, Frame), std::nullopt);
        EXPECT_EQ(WriteWindowPlace(path, "main", Wide, {1, 2, 300, 400}),
                  (FileFailure{path, c.reason}));
        if (!target.isEmpty()) {
            EXPECT_EQ(ReadBytes(outside.filePath("target.ini")), target);
        }
        // isFile follows links, so a link to target.ini counts as a file as well; a failure here
        // means that a regular file has replaced what stood at the path.
        EXPECT_FALSE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }
}

// Fitting alone: the frame counts, a place that fits stays where it is.
TEST(WindowPlacesFile, FittingKeepsWhatFitsAndMovesTheRestInside) {
    // With the frame taken off, the room is 990 by 660, starting at (100, 30). A 400 by 300 window
    // therefore goes no further than x = 100 + 990 - 400 = 690 and y = 30 + 660 - 300 = 390.
    const QRect area(100, 30, 1000, 700);  // a panel above and one to the left
    const struct {
        QRect kept;
        QRect fitted;
    } cases[] = {
        {{100, 30, 990, 660}, {100, 30, 990, 660}},    // exactly the room
        {{200, 100, 400, 300}, {200, 100, 400, 300}},  // well inside
        {{0, 0, 400, 300}, {100, 30, 400, 300}},       // under the panels
        {{900, 500, 400, 300}, {690, 390, 400, 300}},  // over the far edges
        {{500, 300, 2000, 2000}, {100, 30, 990, 660}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WindowPlaceText(c.kept).toStdString());
        EXPECT_EQ(FittedWindowPlace(c.kept, Frame, area), c.fitted);
    }
}
