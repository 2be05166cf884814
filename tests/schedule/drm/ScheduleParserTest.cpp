/*
 * Fixes how schedule text becomes DRM rows, from single lines up to the message the user sees. The
 * helpers build entries and run the whole sync on a small book, with a fake window and a message
 * recorder to catch what is shown. Other tests call the rebuild, the line parser or the record
 * check directly, where only rows and counts matter. The expected messages are spelled out in
 * full, so a change of wording in the program has to be made here too.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "commands/SyncCommand.h"
#include "model/StationBook.h"
#include "schedule/drm/ScheduleParser.h"
#include "schedule/drm/ScheduleSync.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"

namespace {

// One schedule entry as the service writes it: nine lines, the four used keys at
// positions 0, 2, 3 and 5.
QString entry(const QString& time, const QString& freq, const QString& target, const QString& prog,
              const QString& eol = "\n") {
    // Only positions 0, 2, 3 and 5 reach the row. The others are there because an entry is counted
    // by lines, and leaving one out puts the rest out of step.
    const QStringList lines = {"StartStopTimeUTC=" + time,
                               "Days=1234567",
                               "Frequency=" + freq,
                               "Target=" + target,
                               "Language=English",
                               "Programme=" + prog,
                               "Power=100",
                               "Site=Somewhere",
                               "Azimuth=0"};
    // The last line needs its own ending as well, since an entry whose final line has no line feed
    // is not accepted.
    return lines.join(eol) + eol;
}

QString header(const QString& eol = "\n") { return "[DRMSchedule]" + eol; }

struct Rows {
    QVector<StationRecord> records;
    QString message;
};

struct Outcome {
    QVector<StationRecord> drm;
    int amCount = 0;
    QStringList messages;
    QString status;
};

// Rebuilds the DRM list of a book whose DRM and AM lists already hold one row,
// and shows the outcome as Sync From Internet does.
Outcome apply(const QString& text) {
    // The book is declared first so that it outlives the tester and the window, which refer to it.
    StationBook book;
    book.list(ListKind::DRM).append(StationRecord("Old", "1000", "00:00-01:00", "Here"));
    book.list(ListKind::AM).append(StationRecord("AM", "999", "MW"));
    // Attached before the sync so that it watches the list while its rows are replaced. In fatal
    // mode an inconsistent model signal ends the run at once instead of failing one check.
    QAbstractItemModelTester tester(&book.list(ListKind::DRM),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    FakeListWindow window(book);
    MessageRecorder recorder;
    const ScheduleSync sync = SyncScheduleText(text);
    // The list is changed before the outcome is shown, because the status line is expected to give
    // the new number of rows.
    ApplyScheduleSync(sync, book.list(ListKind::DRM));
    ShowScheduleRebuild(sync, window, recorder);
    Outcome out;
    out.drm = book.list(ListKind::DRM).records();
    out.amCount = book.list(ListKind::AM).count();
    for (const auto& box : recorder.shown()) {
        EXPECT_EQ(box.title, ProgramTitle);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        out.messages << box.text;
    }
    out.status = window.statusText();
    return out;
}

// The row that an entry with 0600-0700, 3995, Europe and Test should become: programme first, and
// the time with colons added.
const StationRecord TestRow("Test", "3995", "06:00-07:00", "Europe");
const QString One = "The number of new station is: 1";
const QString Two = "The number of new station is: 2";
const QString None = "No new station";
const QString Illegal = "Illegal file,sync failed";

}  // namespace

TEST(RebuildFromSchedule, TextsToRowsAndMessage) {
    const QString good = entry("0600-0700", "3995", "Europe", "Test");
    const QString goodCrLf = entry("0600-0700", "3995", "Europe", "Test", "\r\n");
    QString blankCrLf = goodCrLf;
    // The blank line keeps its CR and so fills position 3, where Target is expected, and the entry
    // is lost.
    blankCrLf.insert(goodCrLf.indexOf("Target="), "\r\n");
    QString blankLf = good;
    blankLf.insert(good.indexOf("Target="), "\n");
    QString unterminated = good;
    unterminated.chop(1);
    QString spaced = good;
    spaced.replace("Frequency=", "Frequency = ");
    QString lower = good;
    lower.replace("Frequency=", "frequency=");
    // A first entry that lacks its second line falls out of step and is dropped;
    // the entry after it is read from its own first line.
    QString shortEntry = entry("0500-0600", "4000", "Asia", "Short");
    // With Days gone, Target moves up to position 2, where only a Frequency line gives a value.
    shortEntry.remove("Days=1234567\n");

    // A text with the header replaces the old rows even when no entry is accepted, so the list
    // ends up empty with "No new station". A text without it leaves the old row in place and
    // reports an illegal file. The header may stand anywhere, even after the entries, and its case
    // matters.
    const struct {
        const char* name;
        QString text;
        QVector<StationRecord> rows;
        QString message;
    } cases[] = {
        {"one entry, LF", header() + good, {TestRow}, One},
        {"one entry, CR LF", header("\r\n") + goodCrLf, {TestRow}, One},
        {"blank CR LF line drops the entry", header("\r\n") + blankCrLf, {}, None},
        {"blank LF line is skipped", header() + blankLf, {TestRow}, One},
        {"last line without line feed", header() + unterminated, {}, None},
        {"spaces around the sign", header() + spaced, {}, None},
        {"lower-case key", header() + lower, {}, None},
        {"identical entries kept twice", header() + good + good, {TestRow, TestRow}, Two},
        {"sections and notes between entries",
         "; notes\n[DRMSchedule]\n[0]\nrandom=1\n\n" + good + "[1]\n",
         {TestRow},
         One},
        {"entry out of step", header() + shortEntry + good, {TestRow}, One},
        {"header anywhere in the text", good + header(), {TestRow}, One},
        {"header only", header(), {}, None},
        {"empty text", "", {StationRecord("Old", "1000", "00:00-01:00", "Here")}, Illegal},
        {"no header", good, {StationRecord("Old", "1000", "00:00-01:00", "Here")}, Illegal},
        {"header in lower case",
         "[drmschedule]\n" + good,
         {StationRecord("Old", "1000", "00:00-01:00", "Here")},
         Illegal},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = apply(c.text);
        EXPECT_EQ(out.drm, c.rows);
        EXPECT_EQ(out.messages, QStringList{c.message});
        EXPECT_EQ(out.status, "Total Number Of DRM List: " + QString::number(c.rows.size()));
        // The sync must leave the AM list alone, whatever the text holds.
        EXPECT_EQ(out.amCount, 1);
    }
}

TEST(RebuildFromSchedule, FieldChecks) {
    // The start is the first four characters and the stop the last four, so 0600 to 0700 passes,
    // while 06:00-07:00 fails on its colons. Minutes end at 59, a start at 2359 and a stop at
    // 2459. A frequency is digits only and at most 30000 by value, so leading zeros do no harm at
    // any length.
    const struct {
        const char* time;
        const char* freq;
        const char* storedTime;  // nullptr: the entry is refused
    } cases[] = {
        {"0600-0700", "0", "06:00-07:00"},
        {"0600-0700", "00150", "06:00-07:00"},
        {"0600-0700", "30000", "06:00-07:00"},
        {"0600-0700", "000000000000000000030000", "06:00-07:00"},
        {"0600-0700", "30001", nullptr},
        {"0600-0700", "15a", nullptr},
        {"0600-0700", "", nullptr},
        {"0600-0700", " 3995", nullptr},
        {"0600-0700", "-1", nullptr},
        {"0600-0700", "4294967296", nullptr},  // would wrap to 0 in 32 bits
        {"0600-0700", "99999999999999999999", nullptr},
        {"2300-0100", "3995", nullptr},
        {"0600-0600", "3995", nullptr},
        {"0000-2400", "3995", "00:00-24:00"},
        {"2359-2459", "3995", "23:59-24:59"},
        {"0600X0700", "3995", "06:00-07:00"},
        {"06000700", "3995", "06:00-07:00"},
        {"0600 to 0700", "3995", "06:00-07:00"},
        {"2400-2401", "3995", nullptr},
        {"0660-0700", "3995", nullptr},
        {"0600-2500", "3995", nullptr},
        {"0600-0760", "3995", nullptr},
        {"06:00-07:00", "3995", nullptr},
        {"0600", "3995", nullptr},
        {"060", "3995", nullptr},
        {"", "3995", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " / " + c.freq);
        StationList drm(ListKind::DRM);
        const int n = RebuildFromSchedule(header() + entry(c.time, c.freq, "Europe", "Test"), drm);
        if (!c.storedTime) {
            EXPECT_EQ(n, 0);
            EXPECT_EQ(drm.count(), 0);
            continue;
        }
        ASSERT_EQ(n, 1);
        ASSERT_EQ(drm.count(), 1);
        // The frequency is kept as written and not as a number: 00150 keeps its zeros.
        EXPECT_EQ(drm.record(0), StationRecord("Test", c.freq, c.storedTime, "Europe"));
    }
}

TEST(RebuildFromSchedule, EmptyTargetOrProgrammeRefused) {
    StationList drm(ListKind::DRM);
    // Nothing is trimmed, so two spaces count as a target and are stored with the spaces around
    // the programme. Only a field with no characters refuses the entry, which leaves one of the
    // three.
    EXPECT_EQ(RebuildFromSchedule(header() + entry("0600-0700", "3995", "", "Test") +
                                      entry("0600-0700", "3995", "Europe", "") +
                                      entry("0600-0700", "3995", "  ", "  Spaced "),
                                  drm),
              1);
    ASSERT_EQ(drm.count(), 1);
    EXPECT_EQ(drm.record(0), StationRecord("  Spaced ", "3995", "06:00-07:00", "  "));
}

TEST(RebuildFromSchedule, StopsAt256InFileOrder) {
    QString text = header();
    for (int i = 0; i < 300; ++i)
        text += entry("0600-0700", QString::number(i), "T", "R" + QString::number(i));
    const Outcome out = apply(text);
    ASSERT_EQ(out.drm.size(), 256);
    // Each programme carries its index, so this shows both the file order and that the entries
    // dropped are the last 44.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(out.drm[i].cell(0), "R" + QString::number(i));
    EXPECT_EQ(out.messages, QStringList{"The number of new station is: 256"});
    EXPECT_EQ(out.status, "Total Number Of DRM List: 256");
}

TEST(RebuildFromSchedule, RefusedEntriesDoNotCountTowardTheLimit) {
    QString text = header();
    for (int i = 0; i < 300; ++i)
        text += entry(i % 2 ? "0600-0700" : "2300-0100", "3995", "T", "R" + QString::number(i));
    StationList drm(ListKind::DRM);
    // The even entries run over midnight and are refused, leaving the 150 odd ones. Row 149 is
    // R299, so reading went on past the 256th entry of the file.
    EXPECT_EQ(RebuildFromSchedule(text, drm), 150);
    EXPECT_EQ(drm.record(149).cell(0), "R299");
}

TEST(RebuildFromSchedule, ReadsTextsLongerThan16BitIndex) {
    // A real schedule of a few hundred entries passes 32,767 characters easily.
    const QString filler = "Remarks=" + QString(1000, 'x');
    QString text = header();
    for (int i = 0; i < 40; ++i) text += filler + "\n";
    text += entry("0600-0700", "3995", "Europe", "Test");
    ASSERT_GT(text.size(), 40000);
    const Outcome out = apply(text);
    EXPECT_EQ(out.drm, QVector<StationRecord>{TestRow});
    EXPECT_EQ(out.messages, QStringList{One});

    QString many = header("\r\n");
    // The long target brings each entry to at least 264 characters, so 256 of them pass 65,536.
    // The last programme then proves that the end of the text was read.
    for (int i = 0; i < 256; ++i)
        many += entry("0600-0700", "3995", "Europe " + QString(120, 'e'), "P" + QString::number(i),
                      "\r\n");
    ASSERT_GT(many.size(), 65536);
    StationList drm(ListKind::DRM);
    EXPECT_EQ(RebuildFromSchedule(many, drm), 256);
    EXPECT_EQ(drm.record(255).cell(0), "P255");
}

TEST(ParseScheduleLine, FieldPerPosition) {
    // At positions 0, 2, 3 and 5 the line must begin with that position's exact key, and what
    // follows the first equals sign is returned untrimmed. A wrong key and an empty value both
    // give an empty text, which the record check later refuses. The other positions return the
    // whole line. One CR at the end is cut off everywhere, but not a second one.
    const struct {
        const char* line;
        int position;
        const char* field;
    } cases[] = {
        {"StartStopTimeUTC=0600-0700", 0, "0600-0700"},
        {"Frequency=3995", 2, "3995"},
        {"Frequency=3995\r", 2, "3995"},
        {"Target=Europe ", 3, "Europe "},
        {"Programme=Radio  One", 5, "Radio  One"},
        {"Programme==x", 5, "=x"},
        {"Frequency=", 2, ""},
        {"Frequency=\r", 2, ""},
        {"frequency=3995", 2, ""},
        {"Frequency = 3995", 2, ""},
        {" Frequency=3995", 2, ""},
        {"Frequency=3995", 0, ""},
        {"Frequency=3995", 3, ""},
        {"Target=Europe", 5, ""},
        {"Days=1234567", 1, "Days=1234567"},
        {"Target=Europe", 4, "Target=Europe"},
        {"anything\r", 8, "anything"},
        {"x\r\r", 6, "x\r"},
        {"\r", 7, ""},
        {"\r", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " @" + std::to_string(c.position));
        EXPECT_EQ(ParseScheduleLine(QString::fromLatin1(c.line), c.position),
                  QString::fromLatin1(c.field));
    }
}

TEST(AcceptScheduleRecord, AppendsAtTheEndOnlyWhenValid) {
    StationList drm(ListKind::DRM);
    drm.append(StationRecord("First", "100", "01:00-02:00", "X"));
    ScheduleRecord rec;
    // The record holds bare values, as the line parser returns them, with the keys already
    // removed. Each f fills a position the row does not use.
    rec.lines = {"0600-0700", "f", "3995", "Europe", "f", "Test", "f", "f", "f"};
    EXPECT_TRUE(AcceptScheduleRecord(rec, drm));
    // Only the time changes, to a stop before the start, so the refusal has one cause, and the
    // count below shows that nothing was appended.
    rec.lines[0] = "0700-0600";
    EXPECT_FALSE(AcceptScheduleRecord(rec, drm));
    ASSERT_EQ(drm.count(), 2);
    EXPECT_EQ(drm.record(1), TestRow);
}
