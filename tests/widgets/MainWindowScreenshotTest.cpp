/*
 * Fills the lists with invented stations, shows the window at a set size, grabs it and writes the
 * picture as a PNG. The file is read back, so the last checks look at what was stored and not at
 * the pixmap in memory. Comparing two of its pixels shows that the selection was really painted.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QItemSelectionModel>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include "model/StationBook.h"
#include "support/widgets/TestWindow.h"
#include "widgets/MainWindow.h"

// Renders the window over sample lists into the build folder; README's
// screenshot is a copy of it.
TEST(MainWindowScreenshot, RendersSampleListsToPng) {
    StationBook book;
    auto& drm = book.list(ListKind::DRM);
    drm.append({"Radio Kestrel", "3955", "06:00-07:00", "Europe"});
    drm.append({"Voice of Lumen", "7325", "12:00-13:00", "Asia"});
    drm.append({"Harbour Int.", "9620", "18:30-19:30", "Africa"});
    drm.append({"Northern Sky", "11690", "21:00-22:00", "N. America"});
    drm.append({"Pacific Wave", "13590", "08:00-09:00", "Oceania"});
    book.list(ListKind::AM).append({"Lowland", "198", "LW"});
    book.list(ListKind::FM).append({"FM One", "88.5", "VHF"});
    book.list(ListKind::Favourite).append({"FM One", "88.5  MHz", "FM"});

    TestWindow window(book);
    window.resize(820, 420);
    window.show();
    // The tool bar's icons come after the first frame.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window's own icon is the sign waited for, for up to 3 seconds; a grab before that could
    // show the tool bar without its icons.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowIcon().isNull(); }, 3000));
    QTableView* view = window.listView(ListKind::DRM);
    view->selectionModel()->select(drm.index(1, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Puts the total of the list on view into the status bar, so the picture shows it.
    window.showListTotal();

    const QPixmap shot = window.grab();
    ASSERT_FALSE(shot.isNull());
    // On a screen with a pixel ratio of 2 the 820 by 420 window gives 1640 by 840 pixels.
    EXPECT_EQ(shot.size(), window.size() * shot.devicePixelRatio());
    const QString file = QDir(QStringLiteral(TUNEBOOK_BINARY_DIR)).filePath("screenshot.png");
    ASSERT_TRUE(shot.save(file, "PNG"));
    const QImage written(file);
    ASSERT_FALSE(written.isNull());
    // Something was drawn: the selected row's highlight differs from the plain rows.
    const QRect selected = view->visualRect(drm.index(1, 0));
    // visualRect counts from the corner of the list's viewport and the picture from the window's,
    // so the offset is added to both points.
    const QPoint offset = view->viewport()->mapTo(&window, QPoint(0, 0));
    // Two pixels from the cell's left edge there is background rather than text. The plain point
    // lies two rows lower, in row 3; with alternating colours that row has the same base colour as
    // row 1, so a difference comes from the highlight.
    const QPoint inSelected = offset + QPoint(selected.left() + 2, selected.center().y());
    const QPoint inPlain =
        offset + QPoint(selected.left() + 2, selected.center().y() + 2 * selected.height());
    EXPECT_NE(written.pixel(inSelected), written.pixel(inPlain));
}
