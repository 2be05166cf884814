/*
 * Checks how station lists are loaded from INI-style text into a StationBook: a test writes UTF-16
 * text to the path named by the book's context, calls a loader and compares the rows. The count in
 * the Total section sets how many rows a list gets, and the number in a section's name sets which
 * row it fills. The book must know its folder before anything is written, and writing comes before
 * loading. Later tests compare several ways to the same rows: single loaders, LoadAllLists, and
 * text held in memory.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/ListLoaders.h"
#include "files/TextCodec.h"
#include "support/TestFiles.h"
#include "support/TestText.h"

namespace {

// Gives a test its own temporary folder and a book that points into it. m_dir is declared before
// m_book, so the folder exists first and is removed after the book is gone.
class LoadersTest : public ::testing::Test {
protected:
    void SetUp() override { m_book.setProgramFolder(m_dir.path()); }
    void writeList(const QString& text) { WriteUtf16File(m_book.context().listFilePath, text); }
    void writeUser(const QString& text) { WriteUtf16File(m_book.context().userFilePath, text); }
    const StationList& list(ListKind kind) const { return m_book.list(kind); }

    QTemporaryDir m_dir;
    StationBook m_book;
};

// The count text and the number of sections are independent, so a test can make them disagree or
// pass a count that is no number. Section n holds frequency 600 + n and programme Pn.
QString amList(const QString& count, int sections) {
    QString text = " \r\n[Total]\r\namnumber=" + count + "\r\n";
    for (int n = 0; n < sections; ++n)
        text += QString("[%1AMSchedule]\r\nFrequency=%2\r\nProgramme=P%1\r\nUserDef=0\r\n")
                    .arg(n)
                    .arg(600 + n);
    return text;
}

}  // namespace

// Three sections stand in the text but the count is 2, so section 2 stays unread. A DRM frequency
// is kept as text: 0522 keeps its leading zero.
TEST_F(LoadersTest, DrmSectionsCountFromZeroAndStopAtTheCount) {
    writeList(
        " \r\n[Total]\r\ndrmnumber=2\r\n"
        "[0DRMSchedule]\r\nFrequency=3995\r\nProgramme=Radio A\r\nStartStopTimeUTC=06:00-07:00\r\n"
        "Target=Europe\r\nUserDef=0\r\n"
        "[1DRMSchedule]\r\nFrequency=0522\r\nProgramme=Radio B\r\nStartStopTimeUTC=07:00-08:00\r\n"
        "Target=Asia\r\nUserDef=0\r\n"
        "[2DRMSchedule]\r\nFrequency=9999\r\nProgramme=Not read\r\n"
        "\r\n[qlt update end]\r\n");
    LoadDRMList(m_book);
    ASSERT_EQ(list(ListKind::DRM).count(), 2);
    EXPECT_EQ(list(ListKind::DRM).record(0),
              StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    EXPECT_EQ(list(ListKind::DRM).record(1),
              StationRecord("Radio B", "0522", "07:00-08:00", "Asia"));
    EXPECT_EQ(list(ListKind::AM).count(), 0);
}

TEST_F(LoadersTest, NamesMatchWithoutRegardToCase) {
    writeList(
        "[TOTAL]\r\nDRMNUMBER=1\r\nAmNumber=1\r\n[0drmschedule]\r\nPROGRAMME=X\r\nfrequency="
        "6000\r\n"
        "starTstoptimeutc=01:00-02:00\r\ntarget=Y\r\n[0amschedule]\r\nprogramme=Z\r\nFREQUENCY="
        "603\r\n");
    LoadAllLists(m_book);
    ASSERT_EQ(list(ListKind::DRM).count(), 1);
    EXPECT_EQ(list(ListKind::DRM).record(0), StationRecord("X", "6000", "01:00-02:00", "Y"));
    ASSERT_EQ(list(ListKind::AM).count(), 1);
    // MW is not in the file; it is worked out from frequency 603.
    EXPECT_EQ(list(ListKind::AM).record(0), StationRecord("Z", "603", "MW"));
}

// The count is rounded to a whole number, halves going to the even side, and held between 0 and
// 32767: 2.5 gives 2, 3.5 gives 4, and 2.49 lies below the half and gives 2. Text that does not
// start with a number counts as 0, text after a number is ignored, and quotes come off first.
// Exponents too large for a double still end at the nearer bound.
TEST_F(LoadersTest, CountsRoundHalfToEvenAndAreBounded) {
    const struct {
        const char* count;
        int rows;
    } cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"1.5", 2},
        {"0.5", 0},
        {"0", 0},
        {"-3", 0},
        {"abc", 0},
        {"", 0},
        {"  3 rows", 3},
        {"\"2\"", 2},
        {"2.49", 2},
        {"4", 4},
        {"32767", 32767},
        {"32768", 32767},
        {"40000", 32767},
        {"1e300", 32767},
        {"1e999999", 32767},
        {"-1e999999", 0},
        {"-40000", 0},
    };
    for (const auto& c : cases) {
        // A new book for each case starts with empty lists, while the list file at the shared path
        // is overwritten.
        StationBook book(m_dir.path());
        WriteUtf16File(book.context().listFilePath, amList(c.count, 4));
        LoadAMList(book);
        EXPECT_EQ(book.list(ListKind::AM).count(), c.rows) << c.count;
    }
}

// A row without a section is still added, with empty texts, and its derived columns are worked out
// from those. An empty frequency counts as 0, which gives AM the band LW and FM the text 0 with
// VHF.
TEST_F(LoadersTest, ACountBeyondTheSectionsGivesEmptyRows) {
    // A second Total section is not read.
    writeList(amList("3", 1).replace("[Total]\r\n", "[Total]\r\nfmnumber=2\r\ndrmnumber=1\r\n") +
              "[total]\r\nfmnumber=9\r\n");
    LoadAllLists(m_book);
    ASSERT_EQ(list(ListKind::AM).count(), 3);
    EXPECT_EQ(list(ListKind::AM).record(0), StationRecord("P0", "600", "MW"));
    EXPECT_EQ(list(ListKind::AM).record(2), StationRecord("", "", "LW"));
    // The first Total section asks for 2 rows and the second for 9, so nine rows would mean that
    // the sections were merged or the last one won.
    ASSERT_EQ(list(ListKind::FM).count(), 2);
    EXPECT_EQ(list(ListKind::FM).record(1), StationRecord("", "0", "VHF"));
    ASSERT_EQ(list(ListKind::DRM).count(), 1);
    EXPECT_EQ(list(ListKind::DRM).record(0), StationRecord());
}

// Spaces and tabs come off the ends first, then one pair of matching quotes. What stood inside the
// quotes keeps its spaces, so Radio B stays padded and the bare Radio A does not.
TEST_F(LoadersTest, ValuesAreTrimmedUnquotedAndCut) {
    // Two kinds of character tell a limit in characters from one in bytes: the cut at 254 leaves
    // the 150 wide ones and 104 of the letters.
    const QString long300 = QString(150, u'\u4E2D') + QString(150, u'a');
    writeList(
        " \r\n[Total]\r\ndrmnumber=3\r\n"
        "[0DRMSchedule]\r\nProgramme=  Radio A  \r\nFrequency=\t3995\t\r\n"
        "[1DRMSchedule]\r\nProgramme=\"  Radio B \"\r\nTarget='x'\r\n"
        "[2DRMSchedule]\r\nProgramme=" +
        long300 + "\r\nTarget = a=b \r\n");
    LoadDRMList(m_book);
    ASSERT_EQ(list(ListKind::DRM).count(), 3);
    EXPECT_EQ(list(ListKind::DRM).record(0), StationRecord("Radio A", "3995", "", ""));
    EXPECT_EQ(list(ListKind::DRM).record(1), StationRecord("  Radio B ", "", "", "x"));
    EXPECT_EQ(list(ListKind::DRM).text(2, Col::PROG), long300.left(254));
    EXPECT_EQ(list(ListKind::DRM).text(2, Col::TARG), "a=b");
}

// A receiver's file, a backup or Load From Receiver loads controls inside a
// value as they stand (only LF ends a line, and the ends lose spaces and tabs):
// none of them breaks the list's display, and the writer keeps each value on
// its line, so the loaders change nothing the receiver wrote.
TEST_F(LoadersTest, ControlsInsideValuesAreKeptAsRead) {
    // A null inside a C string literal would end the text when converted, so it is joined in as a
    // string of its own.
    const QString nul(QChar(0));
    // The last text begins and ends with a control, which shows that trimming takes spaces and
    // tabs but not these. Its literal is split because a hex escape runs on over following hex
    // digits, so \x01 directly before the letter a would be read as \x01a.
    const QString odd[] = {"a\tb", "a\rb", "a" + nul + "b",
                           "\x01"
                           "a\x1F"
                           "b\x7F"};
    QString text = " \r\n[Total]\r\ndrmnumber=4\r\n";
    for (int n = 0; n < 4; ++n)
        text += QString("[%1DRMSchedule]\r\nProgramme=").arg(n) + odd[n] + "\r\nTarget=" + odd[n] +
                "\r\n";
    writeList(text);
    LoadDRMList(m_book);
    ASSERT_EQ(list(ListKind::DRM).count(), 4);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(list(ListKind::DRM).text(n, Col::PROG), odd[n]) << n;
        EXPECT_EQ(list(ListKind::DRM).text(n, Col::TARG), odd[n]) << n;
    }
}

// The cases sit on both sides of each bound: 288 is LW and 288.5 has no band, 521.9 has none and
// 522 is MW, 1709 is MW and 1710 is SW. Empty, non-numeric and negative frequencies land in LW.
TEST_F(LoadersTest, AmBandsFollowTheFrequency) {
    const struct {
        const char* frequency;
        const char* band;
    } cases[] = {
        {"150", "LW"}, {"288", "LW"},  {"288.5", ""},  {"400", ""},    {"521.9", ""},
        {"522", "MW"}, {"0522", "MW"}, {"1709", "MW"}, {"1710", "SW"}, {"30000", "SW"},
        {"", "LW"},    {"abc", "LW"},  {"-5", "LW"},
    };
    QString text = " \r\n[Total]\r\namnumber=" + QString::number(std::size(cases)) + "\r\n";
    for (size_t n = 0; n < std::size(cases); ++n)
        text += QString("[%1AMSchedule]\r\nFrequency=%2\r\n").arg(n).arg(cases[n].frequency);
    writeList(text);
    LoadAMList(m_book);
    ASSERT_EQ(list(ListKind::AM).count(), int(std::size(cases)));
    for (size_t n = 0; n < std::size(cases); ++n) {
        EXPECT_EQ(list(ListKind::AM).text(int(n), Col::FREQ), cases[n].frequency);
        EXPECT_EQ(list(ListKind::AM).text(int(n), Col::BAND), cases[n].band) << cases[n].frequency;
    }
}

// Stored FM frequencies are shown divided by 1000 without trailing zeros: 88500 becomes 88.5 and
// 100000 becomes 100. A favourite picks its unit by its TYPE, in any case, and carries it in the
// text after two spaces. Its number is rewritten too, so 0603 becomes 603.
TEST_F(LoadersTest, FmAndFavouriteFrequenciesAreConverted) {
    writeList(
        " \r\n[Total]\r\nfmnumber=3\r\n[0FMSchedule]\r\nFrequency=88500\r\nProgramme=FM One\r\n"
        "[1FMSchedule]\r\nFrequency=100000\r\n[2FMSchedule]\r\nFrequency=87650\r\n");
    writeUser(
        " \r\n[Total]\r\nfavnumber=5\r\n"
        "[0FAVSchedule]\r\nProgramme=F\r\nFrequency=98500\r\nTYPE=FM\r\n"
        "[1FAVSchedule]\r\nProgramme=A\r\nFrequency=0603\r\nTYPE=AM\r\n"
        "[2FAVSchedule]\r\nFrequency=100000\r\nTYPE=fm\r\n"
        "[3FAVSchedule]\r\nFrequency=3995\r\nTYPE=DRM\r\n"
        "[4FAVSchedule]\r\nFrequency=88500\r\n");
    LoadAllLists(m_book);
    const StationList& fm = list(ListKind::FM);
    ASSERT_EQ(fm.count(), 3);
    EXPECT_EQ(fm.record(0), StationRecord("FM One", "88.5", "VHF"));
    EXPECT_EQ(fm.record(1), StationRecord("", "100", "VHF"));
    EXPECT_EQ(fm.record(2), StationRecord("", "87.65", "VHF"));
    const StationList& fav = list(ListKind::Favourite);
    ASSERT_EQ(fav.count(), 5);
    EXPECT_EQ(fav.record(0), StationRecord("F", "98.5  MHz", "FM"));
    EXPECT_EQ(fav.record(1), StationRecord("A", "603  kHz", "AM"));
    EXPECT_EQ(fav.record(2), StationRecord("", "100  MHz", "fm"));
    EXPECT_EQ(fav.record(3), StationRecord("", "3995  kHz", "DRM"));
    // Without a TYPE the row falls to the kHz side, so 88500 is not divided.
    EXPECT_EQ(fav.record(4), StationRecord("", "88500  kHz", ""));
}

// Loading favourites also fills the context from the Version and LAST sections. A key that is
// missing, empty or blank leaves the default in place, as name and Station do in the third case.
TEST_F(LoadersTest, FavouritesCarryTheContextValues) {
    const ListFileContext defaults;
    const struct {
        QString user;
        QString major, type, station, name;
    } cases[] = {
        {"[Version]\r\nmajor=3\r\n[LAST]\r\nTYPE=FM\r\nStation=98500\r\nname=\u4E2D\r\nIndex=7\r\n",
         "3", "FM", "98500", q(u"\u4E2D")},
        {"[Version]\r\nmajor=2\r\n", "2", defaults.lastType, defaults.lastStation,
         defaults.lastName},
        {"[LAST]\r\nTYPE=AM\r\nname=\r\nStation=  \r\n", defaults.versionMajor, "AM",
         defaults.lastStation, defaults.lastName},
    };
    for (const auto& c : cases) {
        StationBook book(m_dir.path());
        WriteUtf16File(book.context().userFilePath, c.user);
        LoadFavouriteList(book);
        EXPECT_EQ(book.context().versionMajor, c.major) << c.user.toStdString();
        EXPECT_EQ(book.context().lastType, c.type) << c.user.toStdString();
        EXPECT_EQ(book.context().lastStation, c.station) << c.user.toStdString();
        EXPECT_EQ(book.context().lastName, c.name) << c.user.toStdString();
        EXPECT_EQ(book.context().lastIndex, "1");  // written, never read
    }
}

TEST_F(LoadersTest, MissingFilesLeaveListsAndContextAlone) {
    // The row and the name are set before the load, so a loader that cleared its list or context
    // before finding the file missing would be noticed.
    m_book.list(ListKind::AM).append(StationRecord("kept", "603", "MW"));
    m_book.context().lastName = "mine";
    LoadAllLists(m_book);
    EXPECT_EQ(list(ListKind::AM).count(), 1);
    EXPECT_EQ(list(ListKind::DRM).count(), 0);
    EXPECT_EQ(m_book.context().lastName, "mine");
}

TEST_F(LoadersTest, EachLoaderReadsOnlyItsOwnList) {
    // Counts for three lists stand in one file, so a loader that read more than its own would
    // leave rows elsewhere.
    writeList(amList("2", 2).replace("[Total]\r\n", "[Total]\r\ndrmnumber=1\r\nfmnumber=1\r\n"));
    writeUser("[Total]\r\nfavnumber=1\r\n[0FAVSchedule]\r\nProgramme=F\r\n");
    LoadFMList(m_book);
    EXPECT_EQ(list(ListKind::FM).count(), 1);
    EXPECT_EQ(list(ListKind::DRM).count(), 0);
    EXPECT_EQ(list(ListKind::AM).count(), 0);
    EXPECT_EQ(list(ListKind::Favourite).count(), 0);

    StationBook separately(m_dir.path()), together(m_dir.path());
    LoadDRMList(separately);
    LoadAMList(separately);
    LoadFMList(separately);
    LoadFavouriteList(separately);
    LoadAllLists(together);
    for (ListKind kind : AllListKinds) {
        EXPECT_EQ(together.list(kind).records(), separately.list(kind).records());
        // The count keeps two empty books from passing as equal.
        EXPECT_EQ(together.list(kind).count(), kind == ListKind::AM ? 2 : 1);
    }
}

// The number in the section name places the row, not its position in the file: section 1 comes
// before section 0, yet Y is row 0 and X is row 1. The second section 1, in lower case, counts as
// the same name and is passed over, so Z appears nowhere.
TEST_F(LoadersTest, SectionsInAnyOrderAndTheFirstOfTwoCounts) {
    writeList(
        "[Total]\r\namnumber=3\r\n"
        "[1AMSchedule]\r\nProgramme=X\r\n[0AMSchedule]\r\nProgramme=Y\r\n"
        "[1amschedule]\r\nProgramme=Z\r\n[2AMSchedule]\r\nProgramme=W\r\n");
    LoadAMList(m_book);
    ASSERT_EQ(list(ListKind::AM).count(), 3);
    EXPECT_EQ(list(ListKind::AM).text(0, Col::PROG), "Y");
    EXPECT_EQ(list(ListKind::AM).text(1, Col::PROG), "X");
    EXPECT_EQ(list(ListKind::AM).text(2, Col::PROG), "W");
}

// Start-up's entry points over the text the conversion holds load exactly what
// the loaders read from the converted working copies, and keep nothing of the
// text once they return.
TEST(LoadersFromText, LoadAsTheWorkingCopiesDo) {
    const auto fixture = [](const char* name) {
        QFile file(QStringLiteral(TUNEBOOK_TEST_DATA "/") + QString::fromLatin1(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        QByteArray list, user;
    } cases[] = {
        {fixture("typical/List.ini"), fixture("typical/User.ini")},
        {fixture("quirky-List.ini"), fixture("quirky-User.ini")},
        {fixture("receiver/List.ini"), fixture("receiver/UserNoLast.ini")},
        {"\xEF\xBB\xBF [Total]\r\ndrmnumber=2\r\n[0DRMSchedule]\r\nProgramme= \"A\" \r\n"
         "[1drmschedule]\r\nprogramme=B\r\nTarget=\xE4\xB8\xAD\r\n",
         "[LAST]\r\nname=N\r\n[Total]\r\nfavnumber=1\r\n[0FAVSchedule]\r\nTYPE=fm\r\n"
         "Frequency=98500\r\n"},
        {"", ""},
        {"[Total]\r\nfmnumber=3\r\n[0FMSchedule]\r\nFrequency=88500\r\n[1FMSchedule]\r\n"
         "Frequency=88500\r\nProgramme=Same\r\n[2FMSchedule]\r\nFrequency=x\r\nProgramme=Same\r\n",
         "[Total]\r\nfavnumber=2\r\n[0FAVSchedule]\r\nTYPE=AM\r\nFrequency=603\r\n"
         "[1FAVSchedule]\r\nTYPE=FM\r\nFrequency=603\r\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        StationBook fromFiles(dir.path());
        for (const auto& [path, bytes] : {std::pair{fromFiles.context().listFilePath, c.list},
                                          std::pair{fromFiles.context().userFilePath, c.user}}) {
            // The QFile closes at the end of its loop pass, so both files are complete on disk
            // before LoadAllLists reads them.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Utf8ToMarkedUtf16LE(bytes));
        }
        LoadAllLists(fromFiles);

        StationBook fromText(dir.path());
        {
            QByteArray list = Utf8ToMarkedUtf16LE(c.list);
            QByteArray user = Utf8ToMarkedUtf16LE(c.user);
            LoadListsFromText(fromText, MarkedUtf16LEText(list));
            LoadFavouritesFromText(fromText, MarkedUtf16LEText(user));
            // Overwriting the buffers, and then leaving their scope, would garble any row that
            // still pointed into them when the comparisons below run.
            list.fill('\xFF');
            user.fill('\xFF');
        }
        // Two empty books would compare equal, so the first case must give some rows. This also
        // notices test data that could not be opened, for which fixture returns an empty array.
        if (&c == &cases[0]) {
            EXPECT_GT(fromFiles.list(ListKind::DRM).count(), 0);
        }
        for (ListKind kind : AllListKinds)
            EXPECT_EQ(fromText.list(kind).records(), fromFiles.list(kind).records())
                << Shown(c.list) << " list " << static_cast<int>(kind);
        const ListFileContext& a = fromText.context();
        const ListFileContext& b = fromFiles.context();
        EXPECT_EQ(
            QStringList({a.versionMajor, a.lastType, a.lastStation, a.lastName, a.lastIndex}),
            QStringList({b.versionMajor, b.lastType, b.lastStation, b.lastName, b.lastIndex}));
    }
}

// Equal stored texts share their cell, but each row still converts by its own
// system: the same frequency under FM and AM systems in one list.
TEST_F(LoadersTest, EqualTextsConvertByTheirOwnRow) {
    // A type that contains FM in any case, even within xFMx, means MHz; the rest mean kHz. The
    // text 603 is shared by AM, FM, fm and DRM rows, so a result kept with the shared cell instead
    // of the row would show the wrong unit in some of them. An empty frequency converts as 0.
    const struct {
        const char* type;
        const char* frequency;
        const char* shown;
    } rows[] = {
        {"AM", "603", "603  kHz"},    {"FM", "603", "0.603  MHz"},    {"fm", "603", "0.603  MHz"},
        {"DRM", "603", "603  kHz"},   {"xFMx", "0603", "0.603  MHz"}, {"AM", "0603", "603  kHz"},
        {"FM", "98500", "98.5  MHz"}, {"AM", "98500", "98500  kHz"},  {"FM", "", "0  MHz"},
        {"AM", "", "0  kHz"},
    };
    QString text = " \r\n[Total]\r\nfavnumber=" + QString::number(std::size(rows)) + "\r\n";
    for (size_t n = 0; n < std::size(rows); ++n)
        text += QString("[%1FAVSchedule]\r\nProgramme=Same\r\nFrequency=%2\r\nTYPE=%3\r\n")
                    .arg(n)
                    .arg(rows[n].frequency, rows[n].type);
    writeUser(text);
    LoadFavouriteList(m_book);
    const StationList& fav = list(ListKind::Favourite);
    ASSERT_EQ(fav.count(), int(std::size(rows)));
    for (size_t n = 0; n < std::size(rows); ++n) {
        EXPECT_EQ(fav.text(int(n), Col::FREQ), rows[n].shown) << n;
        EXPECT_EQ(fav.text(int(n), Col::SYST), rows[n].type) << n;
        EXPECT_EQ(fav.text(int(n), Col::PROG), "Same") << n;
    }
}

// Large lists are read side by side: the rows are those each list's own loader
// reads alone, in order, with sections missing, out of order and repeated.
TEST_F(LoadersTest, ListsReadSideBySideLoadAsEachLoaderAlone) {
    // The sizes lie above 4096 so that the special rows below occur in each list: 4095 is
    // repeated, 4096 is missing and 4097 comes late. The DRM list meets them again at 8191, 8192
    // and 8193.
    const struct {
        const char* countKey;
        const char* suffix;
        int count;
    } lists[] = {{"drmnumber", "DRMSchedule", 9000},
                 {"amnumber", "AMSchedule", 5000},
                 {"fmnumber", "FMSchedule", 4100}};
    QString text = " \r\n[Total]\r\n";
    for (const auto& l : lists) text += QString("%1=%2\r\n").arg(l.countKey).arg(l.count);
    for (const auto& l : lists) {
        QString late;
        for (int n = 0; n < l.count; ++n) {
            // The columns repeat with different periods, so a row in the wrong place is likely to
            // differ from the expected one. For the frequency the product is taken before the
            // remainder: row 4097 gives 28679, then 8679, then 96679.
            const QString section =
                QString(
                    "[%1%2]\r\nFrequency=%3\r\nProgramme=P%4\r\nStartStopTimeUTC=0%5:00-\r\n"
                    "Target=T%6\r\n")
                    .arg(n)
                    .arg(l.suffix)
                    .arg(88000 + n * 7 % 20000)
                    .arg(n % 13)
                    .arg(n % 10)
                    .arg(n % 5);
            if (n % 4096 == 0 && n > 0) continue;  // missing
            if (n % 4096 == 1 && n > 1)
                late += section;  // after the others
            else
                text += section;
            // The proper section has already gone into the main text, so this repeat comes second
            // and must lose.
            if (n % 4096 == 4095)
                late += QString("[%1%2]\r\nProgramme=Not read\r\n").arg(n).arg(l.suffix);
        }
        text += late;
    }
    writeList(text);
    LoadAllLists(m_book);

    QTemporaryDir dir;
    StationBook alone(dir.path());
    WriteUtf16File(alone.context().listFilePath, text);
    LoadDRMList(alone);
    LoadAMList(alone);
    LoadFMList(alone);
    for (const auto& [kind, count] : {std::pair{ListKind::DRM, 9000}, std::pair{ListKind::AM, 5000},
                                      std::pair{ListKind::FM, 4100}}) {
        ASSERT_EQ(list(kind).count(), count);
        EXPECT_EQ(list(kind).records(), alone.list(kind).records()) << static_cast<int>(kind);
    }
    // Fixed values, as both ways of loading could be wrong alike: 4097 % 13 is 2, row 4096 has no
    // section, and 4095 % 13 is 0, from the first section and not its repeat.
    EXPECT_EQ(list(ListKind::AM).text(4097, Col::PROG), "P2");
    EXPECT_EQ(list(ListKind::AM).text(4096, Col::PROG), "");
    EXPECT_EQ(list(ListKind::AM).text(4095, Col::PROG), "P0");
}
