/*
 * Hands files to a window as if they came from outside and checks where each one ends up. A
 * station CSV adds rows to the list its contents call for, brings that list's page to the front
 * and shows an import report; a schedule opens the schedule window and leaves the lists alone.
 * Each case has its own book and window, so nothing carries over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include "model/StationBook.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/ImportReport.h"
#include "widgets/ScheduleWindow.h"

namespace {

// Searches the window's children at every depth. A report that exists but is hidden does not
// count.
bool reportShown(QWidget& window) {
    for (ImportReport* report : window.findChildren<ImportReport*>())
        if (report->isVisible()) return true;
    return false;
}

// A file handed over from outside: a CSV is imported into its list, a
// schedule opened in Browse Schedule, and nothing else happens.
TEST(OpenFile, ACsvGoesToItsListsImportAScheduleToBrowse) {
    QTemporaryDir dir;
    const QString am = QDir(dir.path()).filePath(QStringLiteral("AM.csv"));
    WriteBytes(am, "Programme,Frequency(kHz),Band\r\nOne,6000,\r\nTwo,9420,\r\n");
    const QString fm = QDir(dir.path()).filePath(QStringLiteral("exported.txt"));
    WriteBytes(fm, "Programme;Frequency(MHz);Band\r\nLocal;99.5;\r\n");
    // The second file's name says nothing of its list, so its header with MHz has to decide.
    // addedTo is indexed by ListKind: {0, 2, 0, 0} means two rows in the list of value 1 and none
    // elsewhere.
    const struct {
        const char* name;
        QString path;
        int addedTo[ListKindCount];  // rows each list gains
        int page;                    // the page on view afterwards
        const char* scheduleStatus;  // the schedule window's status begins so; empty: not shown
    } cases[] = {
        {"AM export", am, {0, 2, 0, 0}, 1, ""},
        {"FM rows by their header", fm, {0, 0, 1, 0}, 2, ""},
        {"shortwave schedule",
         TestDataPath(QStringLiteral("schedule/sked-t26.csv")),
         {0, 0, 0, 0},
         0,
         "sked-t26.csv: "},
        {"DRM schedule",
         TestDataPath(QStringLiteral("schedule/browse.ini")),
         {0, 0, 0, 0},
         0,
         "browse.ini: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StationBook book;
        book.setProgramFolder(dir.path());
        TestWindow window(book);
        window.show();
        window.openFile(c.path);
        // The book is new in each case, so a list's count is the number of rows it gained.
        for (ListKind kind : AllListKinds)
            EXPECT_EQ(book.list(kind).count(), c.addedTo[static_cast<int>(kind)]);
        EXPECT_EQ(window.tabs()->currentIndex(), c.page);
        // An empty scheduleStatus marks an import; the report and the schedule window must then
        // appear one without the other.
        const bool schedule = *c.scheduleStatus != '\0';
        EXPECT_EQ(reportShown(window), !schedule);
        // Ends the test on a mismatch, as the pointer is used below. After an import it must still
        // be null.
        ASSERT_EQ(window.scheduleWindow() != nullptr, schedule);
        if (schedule) {
            EXPECT_TRUE(window.scheduleWindow()->isVisible());
            // Only the start is compared, the file's name and a colon; what follows is left open.
            EXPECT_TRUE(window.scheduleWindow()->statusText().startsWith(
                QString::fromUtf8(c.scheduleStatus)))
                << window.scheduleWindow()->statusText().toStdString();
        }
    }
}

}  // namespace
