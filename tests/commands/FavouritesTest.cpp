/*
 * Checks the command that copies the selected rows of the list on view to the end of the
 * favourites. Each test fills a book, sets the page and selection of a fake window, runs the
 * command and reads back the favourites, the focus and the recorded messages. The page decides
 * which list's selection is used, so both must be set to match. The cases cover the changed form
 * of the copied rows, the limit of 256 and the situations in which nothing is added.
 */
#include <gtest/gtest.h>

#include "commands/Favourites.h"
#include "model/StationBook.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/TestCommands.h"

namespace {

const QString FullMessage = QStringLiteral("Max number of each list is 256!");

// Gives five rows named DRM1 to DRM5, so the row at index 1 is DRM2 with 3995. The frequencies are
// not in rising order, which lets a test tell list order from sorted order.
void fillDrm(StationList& list) {
    const char* freqs[] = {"1296", "3995", "5875", "7310", "6095"};
    int i = 1;
    for (const char* f : freqs)
        list.append(StationRecord(QStringLiteral("DRM%1").arg(i++), f, "06:00-07:00", "Europe"));
}

void fillFavourites(StationList& list, int count) {
    for (int i = 0; i < count; ++i)
        list.append(StationRecord(QStringLiteral("F%1").arg(i), "100  kHz", "AM"));
}

// The last n rows, which needs n to be no larger than the count: with 256 rows and n = 1 the copy
// starts at index 255.
QVector<StationRecord> tail(const StationList& list, int n) {
    return list.records().mid(list.count() - n);
}

}  // namespace

TEST(Favourites, SelectedDrmRowsAppendInOrderWithUnitAndSystem) {
    StationBook book;
    fillDrm(book.list(ListKind::DRM));
    book.list(ListKind::Favourite).append(StationRecord("Old", "9999  kHz", "AM"));
    FakeListWindow window(book);
    window.page = 0;
    window.selection[ListKind::DRM] = {1, 4};
    // Held as a separate value, so the later comparison shows that the source rows are copied and
    // neither moved nor altered.
    const QVector<StationRecord> drmBefore = book.list(ListKind::DRM).records();
    MessageRecorder messages;

    TestCommands(book, window).addSelectionToFavourites();

    const StationList& fav = book.list(ListKind::Favourite);
    ASSERT_EQ(fav.count(), 3);
    EXPECT_EQ(fav.record(0), StationRecord("Old", "9999  kHz", "AM"));
    // Two spaces stand between number and unit, and the third cell holds the system's name; the
    // time and target of the DRM row are left behind.
    EXPECT_EQ(fav.record(1), StationRecord("DRM2", "3995  kHz", "DRM"));
    EXPECT_EQ(fav.record(2), StationRecord("DRM5", "6095  kHz", "DRM"));
    EXPECT_EQ(book.list(ListKind::DRM).records(), drmBefore);
    EXPECT_EQ(window.selection[ListKind::DRM], QVector<int>({1, 4}));
    EXPECT_EQ(window.focused, QVector<ListKind>({ListKind::DRM}));
    // The total shown is the one of the page on view, not the favourites'.
    EXPECT_EQ(window.statusTexts, QStringList({"Total Number Of DRM List: 5"}));
    EXPECT_EQ(messages.count(), 0);
}

// The band in the third cell gives way to the system, so VHF becomes FM and MW becomes AM. The
// frequency's text is carried over as it stands: 98.50 keeps its last zero. An empty programme is
// no reason to skip a row.
TEST(Favourites, AmAndFmRowsKeepOnlyProgrammeFrequencyAndSystem) {
    const struct {
        ListKind source;
        StationRecord row;
        StationRecord favourite;
    } cases[] = {
        {ListKind::FM, StationRecord("Radio 1", "98.5", "VHF"),
         StationRecord("Radio 1", "98.5  MHz", "FM")},
        {ListKind::FM, StationRecord("", "98.50", "VHF"), StationRecord("", "98.50  MHz", "FM")},
        {ListKind::AM, StationRecord("Medium", "1296", "MW"),
         StationRecord("Medium", "1296  kHz", "AM")},
    };
    for (const auto& c : cases) {
        StationBook book;
        book.list(c.source).append(c.row);
        FakeListWindow window(book);
        // Pages are numbered like the ListKind values, so the cast brings the source list into
        // view.
        window.page = static_cast<int>(c.source);
        window.selection[c.source] = {0};
        MessageRecorder messages;
        TestCommands(book, window).addSelectionToFavourites();
        ASSERT_EQ(book.list(ListKind::Favourite).count(), 1);
        EXPECT_EQ(book.list(ListKind::Favourite).record(0), c.favourite);
        EXPECT_TRUE(book.list(ListKind::Favourite).record(0).cell(Col::TARG).isEmpty());
        EXPECT_EQ(window.focused, QVector<ListKind>({c.source}));
    }
}

TEST(Favourites, RunningTwiceAddsDuplicates) {
    StationBook book;
    fillDrm(book.list(ListKind::DRM));
    FakeListWindow window(book);
    window.selection[ListKind::DRM] = {0, 2};
    MessageRecorder messages;
    // Both runs work on the same book and window, and the selection outlives the first. The
    // favourites then hold DRM1, DRM3, DRM1, DRM3, which is why index 0 is compared with 2 and 1
    // with 3.
    TestCommands(book, window).addSelectionToFavourites();
    TestCommands(book, window).addSelectionToFavourites();
    const StationList& fav = book.list(ListKind::Favourite);
    ASSERT_EQ(fav.count(), 4);
    EXPECT_EQ(fav.record(0), fav.record(2));
    EXPECT_EQ(fav.record(1), fav.record(3));
    EXPECT_EQ(fav.record(1).cell(Col::FREQ), "5875  kHz");
    EXPECT_EQ(messages.count(), 0);
}

TEST(Favourites, LimitReachedDuringTheVisitKeepsRowsBeforeIt) {
    StationBook book;
    fillDrm(book.list(ListKind::DRM));
    // One place is left for three selected rows: DRM1 fills it as number 256 and DRM2 meets the
    // limit.
    fillFavourites(book.list(ListKind::Favourite), 255);
    FakeListWindow window(book);
    window.selection[ListKind::DRM] = {0, 1, 3};
    MessageRecorder messages;

    TestCommands(book, window).addSelectionToFavourites();

    EXPECT_EQ(book.list(ListKind::Favourite).count(), 256);
    EXPECT_EQ(tail(book.list(ListKind::Favourite), 1),
              QVector<StationRecord>({StationRecord("DRM1", "1296  kHz", "DRM")}));
    // One box although two rows found no place: the visit ends at the first row that doesn't fit.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastText(), FullMessage);
    EXPECT_EQ(messages.lastTitle(), "Tunebook_Veltro-60");
    EXPECT_EQ(messages.shown().last().buttons, MessageButtons::Ok);
    EXPECT_EQ(window.focused, QVector<ListKind>({ListKind::DRM}));
}

// A full list is reported before page or selection are looked at. Page 3 shows this: it gives the
// message here, but stays silent in the next test, where the favourites have room.
TEST(Favourites, FullListShowsTheMessageAtOnceOnEveryPage) {
    for (int page : {0, 2, 3}) {
        StationBook book;
        fillDrm(book.list(ListKind::DRM));
        fillFavourites(book.list(ListKind::Favourite), 256);
        FakeListWindow window(book);
        window.page = page;  // nothing selected anywhere
        MessageRecorder messages;
        TestCommands(book, window).addSelectionToFavourites();
        EXPECT_EQ(book.list(ListKind::Favourite).count(), 256);
        ASSERT_EQ(messages.count(), 1) << page;
        EXPECT_EQ(messages.lastText(), FullMessage);
        // Refused at once, the command leaves the focus alone, unlike a run that meets the limit
        // on its way.
        EXPECT_TRUE(window.focused.isEmpty());
    }
}

TEST(Favourites, NothingHappensWithoutSelectionOrSourceList) {
    const struct {
        const char* name;
        int page;
        QVector<int> drmSelection;
        bool focusesDrm;
    } cases[] = {
        {"no selection", 0, {}, true},
        {"favourite page", 3, {0, 1}, false},
        {"page outside the lists", 7, {0, 1}, false},
    };
    for (const auto& c : cases) {
        StationBook book;
        fillDrm(book.list(ListKind::DRM));
        book.list(ListKind::Favourite).append(StationRecord("Old", "9999  kHz", "AM"));
        FakeListWindow window(book);
        window.page = c.page;
        window.selection[ListKind::DRM] = c.drmSelection;
        // Gives the favourite page a selection of its own, so that copying the favourites into
        // themselves would raise the count.
        window.selection[ListKind::Favourite] = {0};
        MessageRecorder messages;
        TestCommands(book, window).addSelectionToFavourites();
        EXPECT_EQ(book.list(ListKind::Favourite).count(), 1) << c.name;
        EXPECT_EQ(messages.count(), 0) << c.name;
        // An empty selection on a source page still moves the focus to that list; a page without a
        // source list moves nothing.
        EXPECT_EQ(window.focused.contains(ListKind::DRM), c.focusesDrm) << c.name;
    }
}

TEST(Favourites, EmptySourceListAddsNothing) {
    StationBook book;
    FakeListWindow window(book);
    window.page = 1;
    window.selection[ListKind::AM] = {0};  // a stale selection must not reach a missing row
    MessageRecorder messages;
    TestCommands(book, window).addSelectionToFavourites();
    EXPECT_EQ(book.list(ListKind::Favourite).count(), 0);
    EXPECT_EQ(messages.count(), 0);
}
