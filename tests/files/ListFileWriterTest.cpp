/*
 * Checks how a station book is saved to its two files: the list file with DRM, AM and FM, and the
 * user file with the last station and the favourites. The expected bytes are spelt out, taken from
 * data files, or rebuilt key by key through the profile functions. Saved files are also loaded
 * again, which needs ConvertWorkingCopyToUtf16 on each before LoadAllLists, since the writer
 * leaves UTF-8 without a mark. The remaining tests make a save fail, by a write limit or a folder
 * that refuses files, and look at what is reported and what is left on disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/AtomicFile.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/ProfileFile.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/UnitConversions.h"
#include "support/TestFiles.h"
#include "support/TestText.h"

namespace {

// Each line gets its CR LF, the last one too, and an empty string gives an empty line.
QByteArray Lines(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines) bytes.append(line).append("\r\n");
    return bytes;
}

// A value as the writer puts it on its line: CR, LF and NUL as spaces.
QString OnOneLine(QString value) {
    // A break left in a value would start a new line of the file: "x\r\n[Total]" would open a
    // section. Each character is replaced by itself, so CR LF becomes two spaces.
    for (QChar& c : value)
        if (c == u'\r' || c == u'\n' || c == QChar(0)) c = u' ';
    return value;
}

// The files rebuilt key by key in a seeded UTF-16LE file, then closed as UTF-8
// with the marker: the steps the composed bytes must equal.
QByteArray KeyByKey(const QString& path, const QVector<std::array<QString, 3>>& writes) {
    // Both rebuilds in one test use the same path. Sections left from the first would otherwise
    // turn up in the second.
    QFile::remove(path);
    int32_t code = 2;
    // The single space of the seed is why the finished files begin with a line holding just a
    // space.
    WriteTextFile(path, " ", false, code, 2, true);
    // The order of the writes sets the order in the file: a new section goes to the end, and a new
    // key goes to the end of its section.
    for (const auto& w : writes) WriteProfileKey(path, w[0], w[1], OnOneLine(w[2]));
    code = 2;
    // The text already ends its last line, so the added line end makes the empty line that stands
    // before the marker.
    const QString text = ReadTextFile(path, code) + "\r\n" + UpdateEndMarker + "\r\n";
    code = 1;
    WriteTextFile(path, text, false, code, 1, false);
    return ReadBytes(path);
}

QByteArray ListFileKeyByKey(const StationBook& book, const QString& path) {
    QVector<std::array<QString, 3>> w;
    // Adds the writes for one list: its count under Total, then a section for each record, named
    // by its index from 0 and the suffix, such as 0DRMSchedule.
    const auto list = [&](ListKind kind, const char* countKey, const char* suffix) {
        const StationList& l = book.list(kind);
        // The counts for AM and FM are written after the sections of earlier lists, but they join
        // the [Total] section that is already there. That is why all three stand together at the
        // top of the file.
        w.append({"Total", countKey, QString::number(l.count())});
        for (int i = 0; i < l.count(); ++i) {
            const QString s = QString::number(i) + suffix;
            const StationRecord& r = l.record(i);
            // DRM has its own key for the times and one for the target. AM and FM write no band,
            // and FM alone has its number converted, from 88.5 to 88500.
            if (kind == ListKind::DRM) {
                w.append({s, "Frequency", r.cell(Col::FREQ)});
                w.append({s, "Programme", r.cell(Col::PROG)});
                w.append({s, "StartStopTimeUTC", r.cell(Col::TIME)});
                w.append({s, "Target", r.cell(Col::TARG)});
            } else {
                w.append(
                    {s, "Frequency",
                     kind == ListKind::FM ? FmRecordToFile(r.cell(Col::FREQ)) : r.cell(Col::FREQ)});
                w.append({s, "Programme", r.cell(Col::PROG)});
            }
            w.append({s, "UserDef", "0"});
        }
    };
    list(ListKind::DRM, "drmnumber", "DRMSchedule");
    list(ListKind::AM, "amnumber", "AMSchedule");
    list(ListKind::FM, "fmnumber", "FMSchedule");
    return KeyByKey(path, w);
}

QByteArray UserFileKeyByKey(const StationBook& book, const QString& path) {
    // The context supplies the version and the last station, which come before the favourites in
    // the file.
    const ListFileContext& c = book.context();
    QVector<std::array<QString, 3>> w{{"Version", "major", c.versionMajor},
                                      {"LAST", "TYPE", c.lastType},
                                      {"LAST", "Station", c.lastStation},
                                      {"LAST", "name", c.lastName},
                                      {"LAST", "Index", c.lastIndex}};
    const StationList& fav = book.list(ListKind::Favourite);
    w.append({"Total", "favnumber", QString::number(fav.count())});
    for (int i = 0; i < fav.count(); ++i) {
        const QString s = QString::number(i) + "FAVSchedule";
        const StationRecord& r = fav.record(i);
        // Favourites put the programme before the frequency, the other way round from the list
        // file.
        w.append({s, "Programme", r.cell(Col::PROG)});
        // The conversion needs the system as well as the text: "88.5  MHz" with FM becomes 88500,
        // while "603  kHz" with AM becomes 603.
        w.append({s, "Frequency", FavouriteRecordToFile(r.cell(Col::FREQ), r.cell(Col::SYST))});
        w.append({s, "TYPE", r.cell(Col::SYST)});
        w.append({s, "UserDef", "0"});
    }
    return KeyByKey(path, w);
}

class WriterTest : public ::testing::Test {
protected:
    // Points both file paths into the temporary folder, so a save never leaves it unless a test
    // sets a path of its own.
    void SetUp() override { m_book.setProgramFolder(m_dir.path()); }
    // Takes the path from the context at each call, so it still reads the right file after a test
    // has moved the book to another folder.
    QByteArray listBytes() const { return ReadBytes(m_book.context().listFilePath); }
    QByteArray userBytes() const { return ReadBytes(m_book.context().userFilePath); }

    QTemporaryDir m_dir;
    StationBook m_book;
};

}  // namespace

TEST_F(WriterTest, WorkedExampleOfTheListFile) {
    m_book.list(ListKind::DRM).append(StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    // The band has no key in the file, so VHF does not show in the expected bytes. The empty AM
    // list gives a count of 0 and no section.
    m_book.list(ListKind::FM).append(StationRecord("FM One", "88.5", "VHF"));
    const QVector<FileFailure> failures = WriteListFiles(m_book);
    EXPECT_TRUE(failures.isEmpty()) << failures.value(0).reason.toStdString();
    EXPECT_EQ(listBytes(),
              Lines({" ", "[Total]", "drmnumber=1", "amnumber=0", "fmnumber=1", "[0DRMSchedule]",
                     "Frequency=3995", "Programme=Radio A", "StartStopTimeUTC=06:00-07:00",
                     "Target=Europe", "UserDef=0", "[0FMSchedule]", "Frequency=88500",
                     "Programme=FM One", "UserDef=0", "", "[qlt update end]"}));
}

TEST_F(WriterTest, WorkedExampleOfTheUserFile) {
    m_book.list(ListKind::Favourite).append(StationRecord("FM One", "88.5" + MhzSuffix, "FM"));
    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());
    // The version and the [LAST] values are those a fresh book holds, as the test sets none of
    // them.
    EXPECT_EQ(userBytes(),
              Lines({" ", "[Version]", "major=1", "[LAST]", "TYPE=DRM", "Station=21000",
                     "name=QUELT TEST", "Index=1", "[Total]", "favnumber=1", "[0FAVSchedule]",
                     "Programme=FM One", "Frequency=88500", "TYPE=FM", "UserDef=0", "",
                     "[qlt update end]"}));
}

// Empty lists still give two complete files, with their counts at 0 and the end marker in place.
TEST_F(WriterTest, EmptyLists) {
    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());
    EXPECT_EQ(listBytes(), Lines({" ", "[Total]", "drmnumber=0", "amnumber=0", "fmnumber=0", "",
                                  "[qlt update end]"}));
    EXPECT_EQ(userBytes(), Lines({" ", "[Version]", "major=1", "[LAST]", "TYPE=DRM",
                                  "Station=21000", "name=QUELT TEST", "Index=1", "[Total]",
                                  "favnumber=0", "", "[qlt update end]"}));
}

TEST_F(WriterTest, ComposedBytesEqualTheKeyByKeyRebuild) {
    const QString chinese = q(u"\u4E2D\u56FD\u56FD\u9645\u5E7F\u64AD\u7535\u53F0");
    // Texts that could be taken for the file's own syntax, or that are hard to encode: sections
    // and keys inside a value, quotes, outer spaces, line breaks and NUL. The two lone surrogates
    // have no UTF-8 form, so both ways must put out the same bytes for them.
    const QString odd[] = {
        "",
        "  spaced  ",
        "\"quoted\"",
        "a=b",
        "[Total]",
        "drmnumber=9",
        q(u"\u00E9\u00E8 \U0001F4FB"),
        chinese,
        "tab\tin",
        "'single'",
        "=",
        "x\ry",
        "a\nb",
        "x\r\n[Total]\r\ndrmnumber=0",
        QString("nul") + QChar(0) + "in",
        "\n",
        q(u"lone \xD800 high"),
        q(u"\xDC00 low"),
    };
    int n = 0;
    // Hands out the texts in turn and starts over after the last. Six rounds take eight each, 48
    // in all, so each of the 18 texts is used at least twice.
    const auto next = [&] { return odd[n++ % std::size(odd)]; };
    for (int i = 0; i < 6; ++i) {
        // C++ does not fix the order in which these arguments are evaluated, so which cell gets
        // which text may vary. The comparison still holds, because both sides are made from the
        // same book.
        m_book.list(ListKind::DRM).append(StationRecord(next(), next(), next(), next()));
        m_book.list(ListKind::AM).append(StationRecord(next(), next(), "MW"));
        m_book.list(ListKind::FM)
            .append(StationRecord(next(), QString::number(88 + i * 0.35), "VHF"));
        m_book.list(ListKind::Favourite)
            .append(
                StationRecord(next(), QString::number(600 + i) + KhzSuffix, i % 2 ? "AM" : "fm"));
    }
    m_book.list(ListKind::Favourite).append(StationRecord(chinese, "", "DRM"));
    m_book.context().lastName = chinese;
    m_book.context().versionMajor = "  2 ";

    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());
    const QString reference = QDir(m_dir.path()).filePath("reference.ini");
    // Compared as hex, so that a difference in spaces, line ends or encoding can be read in the
    // failure message.
    EXPECT_EQ(Shown(listBytes()), Shown(ListFileKeyByKey(m_book, reference)));
    EXPECT_EQ(Shown(userBytes()), Shown(UserFileKeyByKey(m_book, reference)));
    // What is on disk must be exactly what the compose functions return, with nothing added or
    // changed on the way.
    EXPECT_EQ(listBytes(), ComposeListFile(m_book));
    EXPECT_EQ(userBytes(), ComposeUserFile(m_book));
    // The bytes keep little room beyond the file.
    for (const QByteArray& bytes : {ComposeListFile(m_book), ComposeUserFile(m_book)})
        EXPECT_LE(bytes.capacity(), bytes.size() + bytes.size() / 8 + 64);
}

TEST_F(WriterTest, ConversionsAndSectionNumbers) {
    StationList& drm = m_book.list(ListKind::DRM);
    // 256 is the first count that no longer fits in eight bits. The sections run from 0 to 255,
    // and the last one has the frequency 3000 + 255 = 3255.
    for (int i = 0; i < 256; ++i)
        drm.append(
            StationRecord(QString("D%1").arg(i), QString::number(3000 + i), "00:00-01:00", "T"));
    m_book.list(ListKind::FM).append(StationRecord("F", "100", "VHF"));
    m_book.list(ListKind::FM).append(StationRecord("G", "87.65", "VHF"));
    StationList& fav = m_book.list(ListKind::Favourite);
    fav.append(StationRecord("a", "603" + KhzSuffix, "AM"));
    fav.append(StationRecord("b", "98.5" + MhzSuffix, "FM"));
    // "Fm" is treated as FM when the number is converted, 98.5 to 98500, but the file keeps the
    // spelling of the cell.
    fav.append(StationRecord("c", "98.5" + MhzSuffix, "Fm"));
    fav.append(StationRecord("d", "", "DRM"));
    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());

    const QByteArray list = listBytes();
    EXPECT_TRUE(list.contains("drmnumber=256\r\n"));
    EXPECT_TRUE(list.contains("[255DRMSchedule]\r\nFrequency=3255\r\nProgramme=D255\r\n"));
    EXPECT_FALSE(list.contains("[256DRMSchedule]"));
    EXPECT_TRUE(list.contains("[0FMSchedule]\r\nFrequency=100000\r\n"));
    EXPECT_TRUE(list.contains("[1FMSchedule]\r\nFrequency=87650\r\n"));
    const QByteArray user = userBytes();
    EXPECT_TRUE(user.contains("[0FAVSchedule]\r\nProgramme=a\r\nFrequency=603\r\nTYPE=AM\r\n"));
    EXPECT_TRUE(user.contains("[1FAVSchedule]\r\nProgramme=b\r\nFrequency=98500\r\nTYPE=FM\r\n"));
    EXPECT_TRUE(user.contains("[2FAVSchedule]\r\nProgramme=c\r\nFrequency=98500\r\nTYPE=Fm\r\n"));
    EXPECT_TRUE(user.contains("[3FAVSchedule]\r\nProgramme=d\r\nFrequency=\r\nTYPE=DRM\r\n"));
    for (const QByteArray& bytes : {list, user}) {
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(bytes.startsWith(" \r\n["));
        EXPECT_TRUE(bytes.endsWith("\r\n\r\n[qlt update end]\r\n"));
    }

    // What was written loads back as it was.
    StationBook again(m_dir.path());
    ASSERT_EQ(ConvertWorkingCopyToUtf16(again.context().listFilePath), std::nullopt);
    ASSERT_EQ(ConvertWorkingCopyToUtf16(again.context().userFilePath), std::nullopt);
    LoadAllLists(again);
    // AM is left out because this book has no AM records. The files carry no band, so for the FM
    // records to be equal the loader has to supply VHF itself.
    for (ListKind kind : {ListKind::DRM, ListKind::FM})
        EXPECT_EQ(again.list(kind).records(), m_book.list(kind).records()) << int(kind);
    ASSERT_EQ(again.list(ListKind::Favourite).count(), 4);
    // The units are not in the file either: 98500 with "Fm" has to come back as 98.5 with its MHz
    // suffix, and 603 with AM as kHz.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(again.list(ListKind::Favourite).record(i), fav.record(i));
    // An empty number reads back as 0.
    EXPECT_EQ(again.list(ListKind::Favourite).record(3),
              StationRecord("d", "0" + KhzSuffix, "DRM"));
}

TEST_F(WriterTest, CountsStopAtTheSixteenBitLimit) {
    // Two records more than the 32767 a signed 16-bit number can hold. Sections 0 to 32766 are
    // written, and the rows at index 32767 and 32768 are left out.
    QVector<StationRecord> rows(32769, StationRecord("p", "603", "MW"));
    // The last row gets a name of its own, so finding "last" in the bytes would show that rows
    // beyond the limit were written.
    rows.last() = StationRecord("last", "999", "MW");
    m_book.list(ListKind::AM).appendRecords(rows);
    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());
    const QByteArray list = listBytes();
    EXPECT_TRUE(list.contains("amnumber=32767\r\n"));
    EXPECT_TRUE(list.contains("[32766AMSchedule]"));
    EXPECT_FALSE(list.contains("[32767AMSchedule]"));
    EXPECT_FALSE(list.contains("last"));
}

TEST_F(WriterTest, AReadOnlyWorkingCopyIsRewrittenAndLeftWritable) {
    const QString path = m_book.context().listFilePath;
    WriteBytes(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    m_book.list(ListKind::AM).append(StationRecord("A", "603", "MW"));
    ASSERT_TRUE(WriteListFiles(m_book).isEmpty());
    EXPECT_TRUE(listBytes().contains("[0AMSchedule]\r\nFrequency=603\r\nProgramme=A\r\n"));
    // Looks at the permission bits rather than trying another write, so the check means the same
    // when the tests run as root.
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(WriterTest, AFullDiskLeavesThePreviousFileWholeAndIsReported) {
    WriteBytes(m_book.context().listFilePath, "previous list");
    WriteBytes(m_book.context().userFilePath, "previous user");
    m_book.list(ListKind::DRM).append(StationRecord("Radio A", "3995", "06:00-07:00", "Europe"));
    // The limit lies in the context and so applies to both files, which is why both must keep
    // their previous contents.
    m_book.context().writeLimit = 10;
    const QVector<FileFailure> failures = WriteListFiles(m_book);
    ASSERT_FALSE(failures.isEmpty());
    EXPECT_EQ(failures[0].path, m_book.context().listFilePath);
    EXPECT_FALSE(failures[0].reason.isEmpty());
    EXPECT_EQ(listBytes(), "previous list");
    EXPECT_EQ(userBytes(), "previous user");
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

TEST_F(WriterTest, AFolderThatRefusesTheFileIsReported) {
    // A regular file where the folder should be refuses every file, root or not.
    WriteBytes(QDir(m_dir.path()).filePath("blocker"), "x");
    // Only the list file's path leads through the blocker. The user file keeps its place in the
    // folder, so exactly one failure is expected.
    m_book.context().listFilePath = QDir(m_dir.path()).filePath("blocker/List.ini");
    const QVector<FileFailure> failures = WriteListFiles(m_book);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].path, m_book.context().listFilePath);
    EXPECT_FALSE(failures[0].reason.isEmpty());
    // The other file is still saved.
    EXPECT_TRUE(userBytes().endsWith("[qlt update end]\r\n"));
    // The regular file in the way must not have been replaced by a folder to make room for the
    // list.
    EXPECT_EQ(ReadBytes(QDir(m_dir.path()).filePath("blocker")), "x");
}

TEST_F(WriterTest, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
    const QString folder = QDir(m_dir.path()).filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_book.setProgramFolder(folder);
    WriteBytes(m_book.context().userFilePath, "previous user");
    // Without write permission on the folder no file can be created, renamed or removed in it,
    // though the old user file itself stays writable.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QVector<FileFailure> failures = WriteListFiles(m_book);
    // Given back before the first check, so that the temporary folder can be removed whatever the
    // checks find.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(failures.isEmpty());
    EXPECT_EQ(userBytes(), "previous user");
}

TEST(WorkingCopyRoundTrip, ChineseNamesSurviveLoadAndSaveUnchanged) {
    QTemporaryDir dir;
    StationBook book(dir.path());
    const QByteArray list = ReadBytes(TestDataPath("roundtrip-List.ini"));
    const QByteArray user = ReadBytes(TestDataPath("roundtrip-User.ini"));
    // Ends the test early when the data could not be read, rather than comparing empty files.
    ASSERT_FALSE(list.isEmpty());
    WriteBytes(book.context().listFilePath, list);
    WriteBytes(book.context().userFilePath, user);
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().listFilePath), std::nullopt);
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().userFilePath), std::nullopt);
    LoadAllLists(book);
    // Equal bytes alone would not prove the names were decoded properly, since a mistake in
    // loading could be undone in saving. So two of them are checked in the loaded book.
    EXPECT_EQ(book.list(ListKind::DRM).record(0).cell(Col::PROG), q(u"\u4E2D\u56FD\u4E4B\u58F0"));
    EXPECT_EQ(book.context().lastName, q(u"\u6536\u97F3\u673A"));
    ASSERT_TRUE(WriteListFiles(book).isEmpty());
    // Holds only because the data files are already in the writer's own form; input spelt
    // otherwise needs a separate expected file, as in the next test.
    EXPECT_EQ(ReadBytes(book.context().listFilePath), list);
    EXPECT_EQ(ReadBytes(book.context().userFilePath), user);
}

TEST(WorkingCopyRoundTrip, QuirkySpellingsLoadAndAreWrittenInTheReceiversForm) {
    QTemporaryDir dir;
    StationBook book(dir.path());
    WriteBytes(book.context().listFilePath, ReadBytes(TestDataPath("quirky-List.ini")));
    WriteBytes(book.context().userFilePath, ReadBytes(TestDataPath("quirky-User.ini")));
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().listFilePath), std::nullopt);
    ASSERT_EQ(ConvertWorkingCopyToUtf16(book.context().userFilePath), std::nullopt);
    LoadAllLists(book);
    ASSERT_EQ(book.list(ListKind::DRM).count(), 2);
    // The frequency is kept as text, so the leading zero of 05955 stays.
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord(q(u"\u6587\u827A \u53F0"), "05955", "18:00-19:00", "Far East"));
    EXPECT_EQ(book.list(ListKind::DRM).record(1), StationRecord("Voice 'B'", "7325", "", ""));
    ASSERT_EQ(book.list(ListKind::AM).count(), 1);
    EXPECT_EQ(book.list(ListKind::AM).record(0), StationRecord("Long Wave", "198", "LW"));
    ASSERT_EQ(book.list(ListKind::FM).count(), 1);
    EXPECT_EQ(book.list(ListKind::FM).record(0), StationRecord(q(u"\u97F3\u4E50"), "107.9", "VHF"));
    ASSERT_EQ(book.list(ListKind::Favourite).count(), 2);
    EXPECT_EQ(book.context().lastType, "FM");
    EXPECT_EQ(book.context().lastName, "QUELT TEST");
    ASSERT_TRUE(WriteListFiles(book).isEmpty());
    // The output is compared with files of their own, because saving changes the spelling of what
    // was loaded and the input bytes do not come back.
    EXPECT_EQ(ReadBytes(book.context().listFilePath),
              ReadBytes(TestDataPath("quirky-List.expected.ini")));
    EXPECT_EQ(ReadBytes(book.context().userFilePath),
              ReadBytes(TestDataPath("quirky-User.expected.ini")));
}
