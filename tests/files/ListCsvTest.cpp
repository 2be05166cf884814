/*
 * Checks the CSV form of the station lists both ways: composing and parsing records, finding and
 * matching the header, and writing one file per list into a folder. Tables of cases carry a name
 * that SCOPED_TRACE prints on failure. The reader is also held against itself: next() gives the
 * fields, skip() and skipRest() only find the records, and they must agree on lines and bytes. The
 * two tests with generated bytes use fixed seeds, so a failure repeats on the next run. The tests
 * that touch the disk share a fixture with a temporary folder and a book.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/AtomicFile.h"
#include "files/ListCsv.h"
#include "support/RuleTestPrinting.h"
#include "support/TestFiles.h"
#include "support/TestText.h"

namespace {

// The expected bytes are spelt out rather than built, so a change to a caption, the quoting or a
// line end shows here. A break inside a cell goes out as it stands, CR LF or LF, while the rows
// themselves end in CR LF.
TEST(ListCsv, ComposesHeaderQuotingAndLineEnds) {
    struct Case {
        const char* name;
        ListKind kind;
        QVector<StationRecord> records;
        QByteArray bytes;
    };
    const QVector<Case> cases = {
        {"empty DRM list: the header alone",
         ListKind::DRM,
         {},
         "Programme,Frequency(kHz),Time(UTC),Target\r\n"},
        {"DRM row as the window shows it",
         ListKind::DRM,
         {{"Radio A", "3995", "06:00-07:00", "Europe"}},
         "Programme,Frequency(kHz),Time(UTC),Target\r\n"
         "Radio A,3995,06:00-07:00,Europe\r\n"},
        {"comma, quote and line breaks quoted; quotes doubled",
         ListKind::AM,
         {{"A, B", "603", "MW"},
          {"Say \"hi\"", "1710", "SW"},
          {"two\r\nlines", "153", "LW"},
          {"lf\nonly", "522", "MW"}},
         "Programme,Frequency(kHz),Band\r\n"
         "\"A, B\",603,MW\r\n"
         "\"Say \"\"hi\"\"\",1710,SW\r\n"
         "\"two\r\nlines\",153,LW\r\n"
         "\"lf\nonly\",522,MW\r\n"},
        {"leading and trailing spaces quoted, inner ones not",
         ListKind::FM,
         {{"  Lead", "88.5", "VHF"}, {"Trail ", "100", "VHF"}, {"In side", "99", "VHF"}},
         "Programme,Frequency(MHz),Band\r\n"
         "\"  Lead\",88.5,VHF\r\n"
         "\"Trail \",100,VHF\r\n"
         "In side,99,VHF\r\n"},
        {"favourites keep their unit; its inner spaces need no quotes",
         ListKind::Favourite,
         {{"FM One", "88.5  MHz", "FM"}, {"", "603  kHz", "AM"}},
         "Programme,Frequency,System\r\n"
         "FM One,88.5  MHz,FM\r\n"
         ",603  kHz,AM\r\n"},
        {"UTF-8 without a mark",
         ListKind::FM,
         {{q(u"中国之声 🎵"), "98", "VHF"}},
         QByteArray("Programme,Frequency(MHz),Band\r\n") + q(u"中国之声 🎵").toUtf8() +
             ",98,VHF\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeListCsv(c.kind, c.records), c.bytes);
    }
}

// One input and what parsing it must give. The three lists run in parallel, one entry per record,
// so a new case needs lines and fields of the same length.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    QVector<int> lines;
    QVector<QStringList> fields;
    QVector<CsvRowFault> faults = {};  // all None when empty
};

TEST(ListCsv, ParsesRecordsWithTheirLines) {
    // A quote opens a quoted field only at the field's start: ab"c stays text, while "ab"cd gives
    // abcd. An empty line gives no record, but a line holding just "" gives one record with one
    // empty field.
    const QVector<ParseCase> cases = {
        {"CR LF", "a,b\r\nc,d\r\n", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"LF only, no final line end", "a,b\nc,d", {1, 2}, {{"a", "b"}, {"c", "d"}}},
        {"lone CR ends a row too", "a\rb\r", {1, 2}, {{"a"}, {"b"}}},
        {"a UTF-8 mark is skipped", "\xEF\xBB\xBFx,y\r\n", {1}, {{"x", "y"}}},
        {"a mark later on is text",
         "x\r\n\xEF\xBB\xBFy\r\n",
         {1, 2},
         {{"x"}, {QString(QChar(0xFEFF)) + "y"}}},
        {"empty lines are no records but count", "\r\n\r\na\r\n\n\nb\r\n", {3, 6}, {{"a"}, {"b"}}},
        {"empty fields", ",,\r\n\"\"\r\n", {1, 2}, {{"", "", ""}, {""}}},
        {"quoted comma and doubled quote",
         "\"a,b\",\"say \"\"x\"\"\"\r\n",
         {1},
         {{"a,b", "say \"x\""}}},
        {"line breaks inside quotes move the next row's line",
         "\"one\r\ntwo\nthree\",x\r\nnext\r\n",
         {1, 4},
         {{"one\r\ntwo\nthree", "x"}, {"next"}}},
        {"spaces kept as they stand", "  a , b  \r\n", {1}, {{"  a ", " b  "}}},
        {"a quote inside an unquoted field is text", "ab\"c,d\r\n", {1}, {{"ab\"c", "d"}}},
        {"text after a closing quote is kept", "\"ab\"cd,e\r\n", {1}, {{"abcd", "e"}}},
        {"a quote left open runs to the end",
         "a\r\n\"open,\r\nstill\r\n",
         {1, 2},
         {{"a"}, {"open,\r\nstill\r\n"}},
         {CsvRowFault::None, CsvRowFault::UnclosedQuote}},
        {"a row that is not UTF-8",
         "ok\r\n\xFF\xFE bad\r\nok2\r\n",
         {1, 2, 3},
         {{"ok"}, {QString(QChar(0xFFFD)) + QChar(0xFFFD) + " bad"}, {"ok2"}},
         {CsvRowFault::None, CsvRowFault::NotUtf8, CsvRowFault::None}},
        {"CJK and emoji", QByteArray("名前,📻\r\n"), {1}, {{q(u"名前"), q(u"📻")}}},
        {"nothing at all", "", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QVector<CsvRow> rows = ParseCsv(c.bytes);
        // Must stop the test when the counts differ, because the loop uses the index of a parsed
        // row to look into the expected lists.
        ASSERT_EQ(rows.size(), c.lines.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].line, c.lines[i]) << "row " << i;
            EXPECT_EQ(rows[i].fields, c.fields[i]) << "row " << i;
            // A case without faults expects None for each of its rows; one with faults has to list
            // them for all its rows, the good ones too.
            const CsvRowFault fault = c.faults.isEmpty() ? CsvRowFault::None : c.faults[i];
            EXPECT_EQ(rows[i].fault, fault) << "row " << i;
        }

        // Skipping finds the same records on the same lines.
        CsvReader reader(c.bytes);
        QVector<int> skipped;
        int line = 0;
        while (reader.skip(line)) skipped.append(line);
        EXPECT_EQ(skipped, c.lines);

        // And so does skipping them all in one pass.
        QVector<int> passed;
        for (const CsvRecordPlace& place : CsvReader(c.bytes).skipRest()) passed.append(place.line);
        EXPECT_EQ(passed, c.lines);
    }
}

TEST(ListCsv, SkippingAndReadingMixStayInStep) {
    const QByteArray bytes = "h\r\n\"q\r\nq\",1\r\nplain,2\r\n\r\n\"x\"\"y\",3\nlast,4";
    CsvReader reader(bytes);
    CsvRow row;
    int line = 0;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.fields, QStringList{"h"});
    ASSERT_TRUE(reader.skip(line));
    EXPECT_EQ(line, 2);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.line, 4);
    EXPECT_EQ(row.fields, (QStringList{"plain", "2"}));
    ASSERT_TRUE(reader.skip(line));
    EXPECT_EQ(line, 6);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.line, 7);
    EXPECT_EQ(row.fields, (QStringList{"last", "4"}));
    // Once the bytes are used up, both ways of moving on must say so, whichever of them reached
    // the end.
    EXPECT_FALSE(reader.next(row));
    EXPECT_FALSE(reader.skip(line));
}

// Skipping reads quotes and line ends alone, reading goes field by field: on
// any bytes and with any delimiter they must see the same records, on the same
// lines and over the same bytes.
TEST(ListCsv, SkippingAgreesWithReadingOnAnyBytes) {
    QRandomGenerator random(16);
    for (char delimiter : CsvDelimiters) {
        // Mostly characters that shape records. The quote stands twice, so a quarter of the draws
        // are quotes, and open, closed and doubled ones all turn up. The comma is plain text
        // whenever the delimiter is another character. The draw below uses bounded(8), which must
        // stay equal to the number of entries.
        const char alphabet[] = {'a', delimiter, '"', '"', '\r', '\n', ' ', ','};
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes;
            const int length = random.bounded(1, 80);
            for (int i = 0; i < length; ++i) bytes.append(alphabet[random.bounded(8)]);
            // Each record is kept as its line and a copy of its bytes, so a skip that ends a
            // record too early or too late is caught even when the line is right.
            QVector<std::pair<int, QByteArray>> read, skipped;
            CsvReader reading(bytes, CsvMaxFieldBytes, delimiter);
            CsvRow row;
            while (reading.next(row)) read.append({row.line, reading.recordBytes().toByteArray()});
            CsvReader skipping(bytes, CsvMaxFieldBytes, delimiter);
            int line = 0;
            // A second reader on the same bytes goes through them by skip() alone. It needs the
            // same delimiter, since a quote opens a field only right after a delimiter or at the
            // start of a row.
            while (skipping.skip(line))
                skipped.append({line, skipping.recordBytes().toByteArray()});
            // Stops at the first bytes that disagree and prints them in hex, where CR, LF and
            // quotes can be told apart as 0d, 0a and 22.
            ASSERT_EQ(skipped, read) << Shown(bytes);
        }
    }
}

// The one pass carries its reading from record to record and block to block:
// rows longer than a block, and a start anywhere in the bytes, must give what
// skipping them one by one gives, and leave the reader at the end.
TEST(ListCsv, SkippingTheRestAtOnceAgreesWithSkippingEach) {
    QRandomGenerator random(64);
    for (char delimiter : CsvDelimiters) {
        // Slots 0 to 6 hold the characters that shape records, with a space and one letter; slots
        // 7 to 9 hold plain letters. The draw below counts on this split, so a new entry means
        // changing its numbers too.
        const char alphabet[] = {'a', delimiter, '"', '"', '\r', '\n', ' ', 'b', 'c', 'd'};
        for (int round = 0; round < 2000; ++round) {
            // Every seventh round, the first included, begins with the UTF-8 mark, so that places
            // are also checked when the first record does not start at offset 0.
            QByteArray bytes = round % 7 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            // Mostly plain letters, so that records run over more than one block.
            const int length = random.bounded(0, 300);
            // Sets how plain the round is, from 2 to 9. A draw from 0 to 7 below plain - 2 picks
            // b, c or d: with 2 that never happens and the bytes are all slots 0 to 6, with 9 it
            // happens seven times in eight and records grow long.
            const int plain = random.bounded(2, 10);
            for (int i = 0; i < length; ++i)
                bytes.append(alphabet[random.bounded(8) < plain - 2 ? 7 + random.bounded(3)
                                                                    : random.bounded(7)]);
            // Up to two records are read by both readers first, so skipRest() starts from the
            // middle of the bytes and not just from their beginning. The results of next() are not
            // looked at: short bytes may hold fewer records, and then both readers stand at the
            // end alike.
            const int readFirst = random.bounded(0, 3);
            CsvReader each(bytes, CsvMaxFieldBytes, delimiter);
            CsvReader once(bytes, CsvMaxFieldBytes, delimiter);
            CsvRow row;
            for (int i = 0; i < readFirst; ++i) {
                each.next(row);
                once.next(row);
            }
            QVector<CsvRecordPlace> skipped;
            int line = 0;
            while (each.skip(line)) {
                const QByteArrayView record = each.recordBytes();
                // The place is an offset from the start of all the bytes, not from where skipping
                // began. The subtraction holds only while recordBytes() points into this same
                // buffer, which constData() leaves undetached.
                skipped.append({record.data() - bytes.constData(), record.size(), line});
            }
            // The argument is drawn from 0 to 3, and the places must come out the same whichever
            // it is.
            const QVector<CsvRecordPlace> passed = once.skipRest(random.bounded(0, 4));
            // Has to be fatal, as the loop below uses one index for both lists.
            ASSERT_EQ(passed.size(), skipped.size()) << Shown(bytes);
            for (qsizetype i = 0; i < passed.size(); ++i) {
                EXPECT_EQ(passed[i].line, skipped[i].line) << Shown(bytes) << " record " << i;
                EXPECT_EQ(passed[i].begin, skipped[i].begin) << Shown(bytes) << " record " << i;
                EXPECT_EQ(passed[i].size, skipped[i].size) << Shown(bytes) << " record " << i;
            }
            // The pass must also leave the reader as the single skips do: nothing remaining, the
            // last record as the current one, and no further record to skip.
            EXPECT_EQ(once.remaining(), 0);
            if (!skipped.isEmpty()) {
                EXPECT_EQ(once.recordBytes(), each.recordBytes());
            }
            EXPECT_FALSE(once.skip(line));
            // The EXPECT checks above let the round go on. This ends the test after the first bad
            // round, so that one set of bytes is reported and not thousands.
            ASSERT_FALSE(testing::Test::HasFailure()) << Shown(bytes);
        }
    }
}

TEST(ListCsv, TheHeaderTellsTheDelimiter) {
    struct Case {
        const char* name;
        ListKind kind;
        QByteArray bytes;
        bool ok;
        // Checked for refused headers as well: there it is the delimiter of the split whose reason
        // is reported.
        char delimiter;
        QStringList secondRow;  // read with the delimiter found
        // Part of the reason expected for a refused header; left out in the cases that are
        // accepted.
        const char* reasonHolds = "";
    };
    // The split that names the most columns wins. "Programme;Frequency(kHz);Target" names three
    // with semicolons and none with commas, so the reason speaks of the missing time.
    // "Programme;x,Frequency(MHz)" names one column either way, and then the comma is kept.
    const QVector<Case> cases = {
        {"comma",
         ListKind::FM,
         "Programme,Frequency(MHz),Band\r\n\"a,b\",88,VHF\r\n",
         true,
         ',',
         {"a,b", "88", "VHF"}},
        {"semicolon, a quoted one inside a field",
         ListKind::FM,
         "Programme;Frequency(MHz);Band\r\n\"a;b\";88,5;VHF\r\n",
         true,
         ';',
         {"a;b", "88,5", "VHF"}},
        {"tab, a quoted one inside a field",
         ListKind::AM,
         "Programme\tFrequency(kHz)\tBand\r\n\"a\tb\"\t603,1\tMW\r\n",
         true,
         '\t',
         {"a\tb", "603,1", "MW"}},
        {"a mark, quoted captions, semicolons",
         ListKind::DRM,
         "\xEF\xBB\xBF\"Programme\";\"Frequency(kHz)\";\"Time(UTC)\";Target\n\"x\";1;2;3\n",
         true,
         ';',
         {"x", "1", "2", "3"}},
        {"a mark and tabs",
         ListKind::Favourite,
         "\xEF\xBB\xBFSystem\tProgramme\tFrequency\r\nAM\tR\t603  kHz\r\n",
         true,
         '\t',
         {"AM", "R", "603  kHz"}},
        {"semicolons in a comma header are text",
         ListKind::FM,
         "Programme;x,Frequency(MHz)\r\n",
         false,
         ',',
         {},
         "lacks the column \"Programme\""},
        {"the split naming most columns gives the reason",
         ListKind::DRM,
         "Programme;Frequency(kHz);Target\r\n",
         false,
         ';',
         {},
         "lacks the column \"Time(UTC)\""},
        {"none names a column: the comma's reason",
         ListKind::FM,
         "a;b\tc,d\r\n",
         false,
         ',',
         {},
         "does not name the columns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvHeaderLine line = FindCsvHeader(c.kind, c.bytes);
        ASSERT_TRUE(line.found);
        EXPECT_EQ(line.header.ok, c.ok) << line.header.reason.toStdString();
        EXPECT_EQ(line.header.delimiter, c.delimiter);
        if (!c.ok) {
            EXPECT_TRUE(line.header.reason.contains(QLatin1String(c.reasonHolds)))
                << line.header.reason.toStdString();
            continue;
        }
        // Reads again from the start with the delimiter found, so the first next() gives the
        // header and the second the row. With the semicolon, "a;b";88,5;VHF is three fields and
        // 88,5 stays whole; a comma would split the number.
        CsvReader reader(c.bytes, CsvMaxFieldBytes, line.header.delimiter);
        CsvRow row;
        ASSERT_TRUE(reader.next(row) && reader.next(row));
        EXPECT_EQ(row.fields, c.secondRow);
    }
    // Empty lines alone are no header, so nothing is found. A first row that is not UTF-8 is told
    // apart from that by its fault.
    EXPECT_FALSE(FindCsvHeader(ListKind::FM, "\r\n\r\n").found);
    EXPECT_EQ(FindCsvHeader(ListKind::FM, "Programme\xFF\r\n").fault, CsvRowFault::NotUtf8);
}

TEST(ListCsv, ComposedBytesParseBackToTheSameCells) {
    const QString longName(300, QChar(u'W'));
    // DRM is used because it has four columns, so each cell here is written and read back. The
    // cells hold what quoting must protect: quotes, commas, lone CR and LF, outer spaces, and a
    // cell made of spaces alone.
    const QVector<StationRecord> records = {
        {"\"quoted\"", "1", "2", "3"},         {"a,b,,c", "", " ", "  "},
        {"cr\rlf\nboth\r\n", "x", "", ""},     {q(u"日本語 ラジオ"), q(u"😀🎶"), "", ""},
        {longName, "  lead", "trail  ", "\t"},
    };
    const QVector<CsvRow> rows = ParseCsv(ComposeListCsv(ListKind::DRM, records));
    // The composed bytes begin with the header, so record i comes back as row i + 1.
    ASSERT_EQ(rows.size(), records.size() + 1);
    for (int i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << records[i].cell(c);
        EXPECT_EQ(rows[i + 1].fields, cells);
        EXPECT_EQ(rows[i + 1].fault, CsvRowFault::None);
    }
}

TEST(ListCsv, MatchesHeaderNames) {
    struct Case {
        const char* name;
        ListKind kind;
        QStringList header;
        bool ok;
        // For each column of the list, the index of the header field that names it, or -1 when
        // none does. The header " target", "TIME(utc)", "programme ", "frequency(KHZ)" gives 2, 3,
        // 1, 0: the programme is in field 2 and the target in field 0.
        std::array<int, MaxColumnCount> fieldOf;
        const char* reasonHolds;
    };
    // AM and FM take a header without the band, while favourites must name their system and DRM
    // its times. Captions are compared without regard to case or outer spaces, which is why
    // "programme" counts as a second "Programme".
    const QVector<Case> cases = {
        {"the export's own",
         ListKind::DRM,
         {"Programme", "Frequency(kHz)", "Time(UTC)", "Target"},
         true,
         {0, 1, 2, 3},
         ""},
        {"any order, any case, spaces around",
         ListKind::DRM,
         {" target", "TIME(utc)", "programme ", "frequency(KHZ)"},
         true,
         {2, 3, 1, 0},
         ""},
        {"unknown columns ignored",
         ListKind::FM,
         {"Notes", "Programme", "Frequency(MHz)"},
         true,
         {1, 2, -1, -1},
         ""},
        {"the band may be left out",
         ListKind::AM,
         {"Programme", "Frequency(kHz)"},
         true,
         {0, 1, -1, -1},
         ""},
        {"the band is matched when there",
         ListKind::AM,
         {"Band", "Programme", "Frequency(kHz)"},
         true,
         {1, 2, 0, -1},
         ""},
        {"favourites",
         ListKind::Favourite,
         {"System", "Frequency", "Programme"},
         true,
         {2, 1, 0, -1},
         ""},
        {"a data row is no header",
         ListKind::DRM,
         {"Radio A", "3995", "06:00-07:00", "Europe"},
         false,
         {-1, -1, -1, -1},
         "does not name the columns"},
        {"an FM file is no AM header",
         ListKind::AM,
         {"Programme", "Frequency(MHz)", "Band"},
         false,
         {-1, -1, -1, -1},
         "lacks the column \"Frequency(kHz)\""},
        {"a DRM file lacking its times",
         ListKind::DRM,
         {"Programme", "Frequency(kHz)", "Target"},
         false,
         {-1, -1, -1, -1},
         "lacks the column \"Time(UTC)\""},
        {"favourites need their system",
         ListKind::Favourite,
         {"Programme", "Frequency"},
         false,
         {-1, -1, -1, -1},
         "\"System\""},
        {"a column named twice",
         ListKind::FM,
         {"Programme", "Frequency(MHz)", "programme"},
         false,
         {-1, -1, -1, -1},
         "named twice"},
        {"an empty first line",
         ListKind::FM,
         {""},
         false,
         {-1, -1, -1, -1},
         "\"Programme\", \"Frequency(MHz)\", \"Band\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CsvHeader header = MatchCsvHeader(c.kind, c.header);
        EXPECT_EQ(header.ok, c.ok);
        // Counts the fields as they stand, unknown ones included, and for a refused header too:
        // "Notes", "Programme", "Frequency(MHz)" gives 3.
        EXPECT_EQ(header.fieldCount, c.header.size());
        if (c.ok) {
            // Only an accepted header has its fields compared; a refused one is judged by its
            // reason. A refused case has to give some text in reasonHolds, since contains() is
            // true for an empty string.
            EXPECT_EQ(header.fieldOf, c.fieldOf);
            EXPECT_TRUE(header.reason.isEmpty());
        } else {
            EXPECT_TRUE(header.reason.contains(QLatin1String(c.reasonHolds)))
                << header.reason.toStdString();
        }
    }
}

// Each test gets its own empty folder, removed with the fixture, and its own book, so the files of
// one test cannot be seen by another.
class ListCsvFiles : public ::testing::Test {
protected:
    QTemporaryDir dir;
    StationBook book;
    // Gives each list one record, so that each file has a row below its header. FM frequencies are
    // bare MHz numbers, while a favourite carries its unit after two spaces.
    void fill() {
        book.list(ListKind::DRM).append({"D", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::AM).append({"A", "603", "MW"});
        book.list(ListKind::FM).append({"F", "88.5", "VHF"});
        book.list(ListKind::Favourite).append({"F", "88.5  MHz", "FM"});
    }
};

TEST_F(ListCsvFiles, WritesOneFilePerList) {
    fill();
    const QVector<FileFailure> failures = WriteAllListsCsv(book, dir.path());
    ASSERT_TRUE(failures.isEmpty()) << failures.value(0).reason.toStdString();
    // Sorting by name heeds case, so FM.csv comes before Favourite.csv: "M" sorts below "a".
    QStringList names = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(names, (QStringList{"AM.csv", "DRM.csv", "FM.csv", "Favourite.csv"}));
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(ReadBytes(dir.filePath(ListCsvFileName(kind))), ComposeListCsv(book.list(kind)));
}

TEST_F(ListCsvFiles, FailureNamesTheFileAndKeepsTheOldOne) {
    fill();
    const QString path = dir.filePath("DRM.csv");
    WriteBytes(path, "old contents");
    // The limit of 10 is less than the DRM header line alone, which takes 43 bytes, so the write
    // must fail the way it does on a full disk.
    const std::optional<FileFailure> failure = WriteListCsv(book.list(ListKind::DRM), path, 10);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, path);
    EXPECT_EQ(failure->reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(ReadBytes(path), QByteArray("old contents"));
}

TEST_F(ListCsvFiles, AFolderThatIsNotThereFailsEveryFile) {
    fill();
    // Two levels are missing, and the last check makes sure that neither a failed export nor its
    // error handling creates them.
    const QString folder = dir.filePath("missing/deeper");
    const QVector<FileFailure> failures = WriteAllListsCsv(book, folder);
    ASSERT_EQ(failures.size(), 4);
    EXPECT_FALSE(failures[0].reason.isEmpty());
    // Looking up a failure by int(kind) works because all four files fail and the failures come in
    // the order of the ListKind values.
    for (ListKind kind : AllListKinds)
        EXPECT_EQ(failures[int(kind)].path, QDir(folder).filePath(ListCsvFileName(kind)));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(ListCsvFiles, OneBlockedFileDoesNotStopTheOthers) {
    fill();
    // A folder standing where AM.csv should go blocks that one file while the folder around it
    // stays writable.
    ASSERT_TRUE(QDir(dir.path()).mkdir("AM.csv"));
    const QVector<FileFailure> failures = WriteAllListsCsv(book, dir.path());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].path, dir.filePath("AM.csv"));
    EXPECT_EQ(failures[0].reason, QStringLiteral("The file is a folder"));
    for (ListKind kind : {ListKind::DRM, ListKind::FM, ListKind::Favourite})
        EXPECT_EQ(ReadBytes(dir.filePath(ListCsvFileName(kind))), ComposeListCsv(book.list(kind)));
    // The folder in the way must be left as it was: neither replaced by a file nor written into.
    EXPECT_TRUE(QFileInfo(dir.filePath("AM.csv")).isDir());
    EXPECT_TRUE(QDir(dir.filePath("AM.csv")).isEmpty());
}

// A field a spreadsheet would run as a formula goes out after one ' and
// comes back exactly; so does one that begins with ' itself.
TEST(ListCsv, FormulaGuardRoundTripsExactly) {
    // A leading ' gets another in front because reading takes one away: '=x written unchanged
    // would come back as =x, so it goes out as ''=x. The guard is put on before the quoting, so in
    // the HYPERLINK case it stands inside the quotes. " =x" begins with a space and is only
    // quoted.
    const struct {
        QString text;
        QByteArray field;  // as written
    } cases[] = {
        {"=1+2", "'=1+2"},
        {"+44 20", "'+44 20"},
        {"-5", "'-5"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"'", "''"},
        {"'quoted", "''quoted"},
        {"'=x", "''=x"},
        {"''=x", "'''=x"},
        {"=", "'="},
        {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"a=b", "a=b"},
        {" =x", "\" =x\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The text goes into two columns, so the guard is seen to work for the programme and the
        // frequency alike.
        const QVector<StationRecord> records = {{c.text, c.text, "MW"}};
        const QByteArray bytes = ComposeListCsv(ListKind::AM, records);
        EXPECT_EQ(bytes, "Programme,Frequency(kHz),Band\r\n" + c.field + "," + c.field + ",MW\r\n");
        const QVector<CsvRow> rows = ParseCsv(bytes);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1].fields, (QStringList{c.text, c.text, "MW"}));
        // The guard and its removal are also checked on their own, without the quoting and parsing
        // around them.
        EXPECT_EQ(UnguardCsvField(GuardCsvField(c.text)), c.text);
    }
    // Read from a file made elsewhere, a ' before one of the five is the
    // spreadsheet's mark of a text and is taken away; before others it stays.
    const QVector<CsvRow> rows = ParseCsv("'=x,'+1,'a,'',x'=\r\n");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].fields, (QStringList{"=x", "+1", "'a", "'", "x'="}));
}

TEST(ListCsv, ReaderCollectsNoFieldPastItsCap) {
    // 3 MiB has to stay above CsvMaxFieldBytes, or the first two fields would not be cut and the
    // test would fail.
    const QByteArray big(3 * 1024 * 1024, 'b');
    const QByteArray atCap(CsvMaxFieldBytes, 'c');
    // Four fields: a quoted one of two big runs joined by a doubled quote, an unquoted big one,
    // one exactly at the cap, and a short one that shows the row goes on after the cuts.
    const QByteArray bytes =
        "\"" + big + "\"\"" + big + "\"," + big + "," + atCap + ",ok\r\nnext\r\n";
    CsvReader reader(bytes);
    CsvRow row;
    ASSERT_TRUE(reader.next(row));
    ASSERT_EQ(row.fields.size(), 4);
    // Holds the indexes of the fields that lost text. Field 2 is exactly at the cap and so is not
    // among them, and a cut is no fault of the row.
    EXPECT_EQ(row.cutFields, (QVector<int>{0, 1}));
    EXPECT_EQ(row.fields[0], QString(big.left(CsvMaxFieldBytes)));
    EXPECT_EQ(row.fields[1].size(), CsvMaxFieldBytes);
    EXPECT_EQ(row.fields[2], QString(atCap));
    EXPECT_EQ(row.fields[3], "ok");
    EXPECT_EQ(row.fault, CsvRowFault::None);
    // The reader must still walk a cut field to its real end, or the rest of it would be taken for
    // further rows. Using the same row again also shows that next() clears the earlier cuts.
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.line, 2);
    EXPECT_EQ(row.fields, QStringList{"next"});
    EXPECT_TRUE(row.cutFields.isEmpty());

    // A cap of its own, for the doubled quotes that join runs.
    CsvReader small("\"ab\"\"cd\",abcd,abc\r\n", 3);
    // With a cap of 3, "ab""cd" stands for ab"cd and is cut to ab", the quote counting as one
    // character. The bare abcd is cut to abc, and abc fits without a cut.
    ASSERT_TRUE(small.next(row));
    EXPECT_EQ(row.fields, (QStringList{"ab\"", "abc", "abc"}));
    EXPECT_EQ(row.cutFields, (QVector<int>{0, 1}));
}

}  // namespace
