/*
 * Triggers the main window's About action and compares the title and the full text of the one box
 * it shows with the expected lines.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/widgets/TestWindow.h"

TEST(AboutBox, NamesTheVersionLicenceQtAddressAndFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StationBook book(folder.path());
    TestWindow window(book);
    // It catches the box although the window was made first, because the newest recorder is looked
    // up when a box is shown.
    MessageRecorder boxes;
    window.barAction(QStringLiteral("About"))->trigger();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.lastTitle(), QStringLiteral("About Tunebook"));
    const QStringList lines = boxes.lastText().split(QLatin1Char('\n'));
    const QStringList expected = {
        QStringLiteral("Tunebook %1").arg(QCoreApplication::applicationVersion()),
        QStringLiteral("Station lists for the Veltro-60 DRM/AM/FM receiver."),
        QString(),
        QStringLiteral("Licence: GNU General Public License, version 3 or later"),
        QStringLiteral("Qt %1").arg(QLatin1String(qVersion())),
        QStringLiteral("https://github.com/tunebook/tunebook"),
        QStringLiteral("Folder in use: %1").arg(QDir::toNativeSeparators(folder.path())),
    };
    // Comparing the whole lists also catches a line that is missing, added or out of order, the
    // blank one included.
    EXPECT_EQ(lines, expected);
}
