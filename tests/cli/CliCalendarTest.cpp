// on-air --within and calendar through the real program: what starts soon
// around midnight and across the week, and the calendar file read back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CliProcess.h"
#include "files/ListCsv.h"
#include "model/StationBook.h"
#include "schedule/calendar/CalendarReader.h"
#include "session/WorkingCopies.h"
#include "support/TestFiles.h"

namespace {

// Runs on-air --within and calendar in the real program on two schedule fixtures, and on a DRM
// list saved into a temporary folder. Where a result depends on the current time, --at sets it, so
// the expected minutes and dates stay true on any day. CSV output is read back with ParseCsv and
// calendars with ReadCalendar, so the expectations are about fields and events, while messages are
// compared as text. Status 1 stands for a well-formed request that fails, 2 for wrong usage.
const QString Browse = TestDataPath("schedule/browse.ini");
const QString Sked = TestDataPath("schedule/sked-t26.csv");

QString utf8Text(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

// One run and the entries it must list. An empty starting means that the header row comes alone,
// which is still a success.
struct WithinCase {
    QString schedule;
    const char* at;
    const char* within;
    QStringList starting;  // "minutes name", soonest first
};

class CliWithin : public ::testing::TestWithParam<WithinCase> {};

TEST_P(CliWithin, GivesTheEntriesThatStartSoonWithTheirMinutes) {
    const WithinCase& c = GetParam();
    const CliResult run = RunCli({"on-air", "--schedule", c.schedule, "--at", c.at, "--within",
                                  c.within, "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QVector<CsvRow> rows = ParseCsv(run.out);
    ASSERT_GE(rows.size(), 1);
    // Only the first two captions are fixed here; the name's column is looked up by its caption,
    // so other columns may move.
    EXPECT_EQ(rows[0].fields.mid(0, 2), (QStringList{"starts_in_minutes", "frequency_khz"}));
    const qsizetype name = rows[0].fields.indexOf(QStringLiteral("name"));
    QStringList starting;
    // Row 0 is the header. An entry without a programme gives its minutes and a trailing space, as
    // in "180 ".
    for (qsizetype i = 1; i < rows.size(); ++i)
        starting << rows[i].fields[0] + u' ' + rows[i].fields[name];
    // Order and repeats count, so two entries of one name at one time both appear. The end of the
    // window belongs to it: at 22:45 with 15m, an entry 15 minutes away is listed. At 23:50, 30m
    // reaches 00:20 of the next day and finds the start at midnight, 10 minutes away, while 5m
    // ends at 23:55 and finds nothing.
    EXPECT_EQ(starting, c.starting) << c.at << " " << c.within;
}

// 2026-12-18 is a Friday.
INSTANTIATE_TEST_SUITE_P(
    Table, CliWithin,
    ::testing::Values(
        WithinCase{Browse, "2026-12-18T05:50:00Z", "15m", {"10 Radio Alpha", "10 Radio Alpha"}},
        // Radio Bravo starts on Fridays and Saturdays only.
        WithinCase{
            Browse, "2026-12-18T21:50:00Z", "15m", {"10 Radio Bravo", "10 Charlie International"}},
        WithinCase{
            Browse, "2026-12-19T21:30:00Z", "1h", {"30 Radio Bravo", "30 Charlie International"}},
        WithinCase{Browse, "2026-12-20T21:50:00Z", "15m", {"10 Charlie International"}},
        // Over midnight into the next day's start; within 5 minutes nothing.
        WithinCase{Browse, "2026-12-18T23:50:00Z", "30m", {"10 Foxtrot"}},
        WithinCase{Browse, "2026-12-18T23:50:00Z", "5m", {}},
        // Echo LW starts on Saturdays and Sundays.
        WithinCase{Browse, "2026-12-19T11:30:00Z", "30m", {"30 Echo LW"}},
        WithinCase{Browse, "2026-12-18T11:30:00Z", "30m", {}},
        // The soonest first (the one at 15:00 has no programme).
        WithinCase{Browse, "2026-12-18T12:00:00Z", "3h", {"60 Radio H\u00f6rby", "180 "}},
        WithinCase{Sked, "2026-12-18T22:45:00Z", "15m", {"15 Medium Night"}},
        WithinCase{Sked, "2026-12-19T22:45:00Z", "15m", {}},
        WithinCase{Sked, "2026-12-19T12:30:00Z", "30m", {"30 Voice Weekend", "30 Weekend Wrap"}},
        WithinCase{Sked, "2026-12-21T12:30:00Z", "30m", {"30 Weekend Wrap"}}));

TEST(CliWithinUsage, TakesMinutesOrHoursUpToADay) {
    // Both ends of the range in both units: 1440m is the same day as 24h.
    for (const char* good : {"1m", "15m", "30m", "1h", "24h", "1440m"}) {
        const CliResult run = RunCli({"on-air", "--schedule", Browse, "--at",
                                      "2026-12-18T00:00:00Z", "--within", good, "--format", "csv"});
        EXPECT_EQ(run.status, 0) << good << ": " << run.err.toStdString();
    }
    // The first three are well formed but just outside the range; the others have a missing or
    // unknown unit, no number, a space, a fraction or a sign.
    for (const char* bad : {"0m", "25h", "1441m", "15", "m", "15 m", "1.5h", "-5m", "15min"}) {
        const CliResult run = RunCli({"on-air", "--schedule", Browse, "--within", bad});
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_TRUE(run.out.isEmpty()) << bad;
        // The value comes back in the message as it was typed. That -5m is among them shows that
        // it is taken as the option's value and not as an option of its own.
        EXPECT_EQ(utf8Text(run.err),
                  QStringLiteral("--within takes minutes or hours up to 24h, such "
                                 "as 15m, 30m or 1h: %1\nTry 'tunebook-cli on-air "
                                 "--help'.\n")
                      .arg(QLatin1String(bad)));
    }
}

// Keeps the order of the file and any repeated names, so that a comparison also checks the order
// of the events.
QStringList summaries(const CalendarRead& read) {
    QStringList names;
    for (const CalendarEvent& event : read.events) names << event.value("SUMMARY");
    return names;
}

TEST(CliCalendar, WritesTheSchedulesEntriesAsWeeklyEvents) {
    QTemporaryDir dir;
    const QString ics = dir.filePath("browse.ics");
    // The time given is early on a Friday, before that day's 22:00 start of Radio Bravo, so its
    // first event can fall on the same date.
    const CliResult run = RunCli({"calendar", "--schedule", Browse, "--output", ics, "--at",
                                  "2026-12-18T05:00:00Z", "--folder", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    // Hotel (25:00) and India (starts as it stops) have no time on air; one
    // without a programme is named by its frequency.
    EXPECT_EQ(utf8Text(run.err),
              QStringLiteral("2 entries made no event: they have no time on air, or "
                             "no day left in their season.\n"));
    const CalendarRead read = ReadCalendar(ReadBytes(ics));
    EXPECT_EQ(read.faults, QStringList());
    // Radio Alpha stands twice because entries that share a name stay separate events.
    EXPECT_EQ(summaries(read), (QStringList{"Radio Alpha", "Radio Bravo", "Charlie International",
                                            "Delta MW", "Echo LW", "Foxtrot", "11620 kHz", "Golf",
                                            "Radio H\u00f6rby", "Radio Alpha"}));
    // On air from 22:00 to 03:00, so the end carries the next date. BYDAY names the days on which
    // it starts, Friday and Saturday, though the second half of each broadcast falls on the day
    // after.
    const CalendarEvent& bravo = read.events[1];
    EXPECT_EQ(bravo.value("DTSTART"), QStringLiteral("20261218T220000Z"));
    EXPECT_EQ(bravo.value("DTEND"), QStringLiteral("20261219T030000Z"));
    EXPECT_EQ(bravo.value("RRULE"),
              QStringLiteral("FREQ=WEEKLY;BYDAY=FR,SA;UNTIL=20270327T235959Z"));
    EXPECT_EQ(bravo.value("DESCRIPTION"), QStringLiteral("3965 kHz, Europe"));
    // Standard output on "-", the same bytes.
    const CliResult out = RunCli({"calendar", "--schedule", Browse, "--output", "-", "--at",
                                  "2026-12-18T05:00:00Z", "--folder", dir.path()});
    ASSERT_EQ(out.status, 0);
    EXPECT_EQ(ReadCalendar(out.out).events.size(), read.events.size());
}

TEST(CliCalendar, WritesTheDrmListAsDailyEventsAndTheShortwaveScheduleInItsSeason) {
    QTemporaryDir dir;
    {
        // The block ends the book's life once its lists are saved, before the program reads the
        // same folder.
        StationBook book(dir.path());
        book.list(ListKind::DRM).append({"Morning", "3995", "06:00-07:00", "Europe"});
        // The comma tests the escaping that calendar text needs: the name must come back whole.
        // The empty target does not keep the record from making an event.
        book.list(ListKind::DRM).append({"Late, late", "7325", "23:00-01:30", ""});
        // "soon" gives no start and stop, so this record is the one entry counted in the message
        // below, which must then use the singular.
        book.list(ListKind::DRM).append({"No time", "6000", "soon", ""});
        ASSERT_TRUE(SaveWorkingCopies(book).isEmpty());
    }
    const QString ics = dir.filePath("drm.ics");
    const CliResult run = RunCli({"calendar", "--list", "drm", "--output", ics, "--at",
                                  "2026-12-19T01:00:00Z", "--folder", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(utf8Text(run.err),
              QStringLiteral("1 entry made no event: it has no time on air, or no "
                             "day left in its season.\n"));
    const CalendarRead read = ReadCalendar(ReadBytes(ics));
    EXPECT_EQ(read.faults, QStringList());
    EXPECT_EQ(summaries(read), (QStringList{"Morning", "Late, late"}));
    ASSERT_EQ(read.events.size(), 2);
    // At 01:00 on the 19th the broadcast that began the evening before is still running until
    // 01:30. The event does not go back to it but begins with the next start, 23:00 on the 19th,
    // and ends on the 20th.
    EXPECT_EQ(read.events[1].value("DTSTART"), QStringLiteral("20261219T230000Z"));
    EXPECT_EQ(read.events[1].value("DTEND"), QStringLiteral("20261220T013000Z"));
    // Records of the DRM list carry no weekdays, so the rule is daily and has no BYDAY.
    EXPECT_EQ(read.events[1].value("RRULE"), QStringLiteral("FREQ=DAILY;UNTIL=20270327T235959Z"));

    const QString sked = dir.filePath("sked.ics");
    const CliResult shortwave = RunCli({"calendar", "--schedule", Sked, "--output", sked, "--at",
                                        "2026-12-19T01:00:00Z", "--folder", dir.path()});
    ASSERT_EQ(shortwave.status, 0) << shortwave.err.toStdString();
    const CalendarRead skedRead = ReadCalendar(ReadBytes(sked));
    EXPECT_EQ(skedRead.faults, QStringList());
    // Only two of the events have values to compare; the trace tells which one failed.
    for (const CalendarEvent& event : skedRead.events) {
        SCOPED_TRACE(event.value("SUMMARY").toStdString());
        if (event.value("SUMMARY") == u"China; Radio") {
            // Its January dates: from the first of January on.
            EXPECT_EQ(event.value("DTSTART"), QStringLiteral("20270101T130000Z"));
            // The entry's own last day ends the rule, earlier than the 27 March of the events
            // above.
            EXPECT_EQ(event.rule().value("UNTIL"), QStringLiteral("20270131T235959Z"));
        }
        if (event.value("SUMMARY") == u"Medium Night") {
            // The days agree with the on-air table, where this entry starts on a Friday evening
            // but not on the Saturday.
            EXPECT_EQ(event.rule().value("BYDAY"), QStringLiteral("MO,TU,WE,TH,FR"));
        }
    }
    // Without this, a calendar that lacked the entry would pass the loop above with its dates
    // never compared.
    EXPECT_TRUE(summaries(skedRead).contains(QStringLiteral("China; Radio")));
    EXPECT_FALSE(summaries(skedRead).contains(QStringLiteral("Irregular Time")));
}

TEST(CliCalendar, RefusesASourceThatIsNotThereWritingNothing) {
    QTemporaryDir dir;
    const QString ics = dir.filePath("source.ics");
    const CliResult run = RunCli(
        {"calendar", "--source", "Evening Service", "--output", ics, "--folder", dir.path()});
    // The arguments are in order and only the named source is absent, hence 1 and a message
    // without the hint to --help.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(utf8Text(run.err), QStringLiteral("There is no source named Evening Service.\n"));
    EXPECT_FALSE(QFileInfo::exists(ics));
}

TEST(CliCalendar, UsageErrorsEndWithStatusTwoAndWriteNothing) {
    QTemporaryDir dir;
    const QString ics = dir.filePath("x.ics");
    // Each row has one thing wrong. Naming two sources is refused with the same words as naming
    // none, and an empty --output differs from one left out.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--output", ics}, "Give one of --list drm, --schedule FILE or --source NAME"},
        {{"--list", "drm", "--schedule", Browse, "--output", ics},
         "Give one of --list drm, --schedule FILE or --source NAME"},
        {{"--list", "am", "--output", ics}, "--list takes drm: only the DRM list has times: am"},
        {{"--list", "drm"}, "calendar needs --output FILE"},
        {{"--list", "drm", "--output", ""},
         "--output needs the name of a file, or - for standard output"},
        {{"--list", "drm", "--output", ics, "--at", "noon"}, "--at takes an ISO 8601 time: noon"},
        {{"--schedule", Browse, "--output", ics, "extra"}, "calendar takes no arguments: extra"},
    };
    for (const auto& c : cases) {
        // The command goes first and --folder last, so in the last row the stray word stands
        // between options and must still be found.
        QStringList arguments = QStringList{"calendar"} + c.arguments;
        arguments << "--folder" << dir.path();
        const CliResult run = RunCli(arguments);
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(utf8Text(run.err), QString::fromUtf8(c.message) +
                                         QStringLiteral("\nTry 'tunebook-cli calendar --help'.\n"));
        // Most rows name a usable output file, so a program that opened it before checking its
        // arguments would leave it behind.
        EXPECT_FALSE(QFileInfo::exists(ics));
    }
}

TEST(CliCalendar, AFileThatCannotBeWrittenFails) {
    QTemporaryDir dir;
    // Neither of the two folders exists, and the program is expected to fail rather than create
    // them.
    const QString ics = dir.filePath("missing/folder/x.ics");
    const CliResult run =
        RunCli({"calendar", "--schedule", Browse, "--output", ics, "--folder", dir.path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(utf8Text(run.err).contains(ics)) << run.err.toStdString();
}

// The new messages in German, as the program's others.
TEST(CliCalendar, SpeaksGermanUnderAGermanLocale) {
    // Each of these can choose the language, and LC_ALL or LANGUAGE would win over LANG. All are
    // cleared so that the LANG set below decides.
    const char* const names[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    QList<QPair<QByteArray, bool>> saved;
    for (const char* name : names) {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // the flag is kept beside the value.
        saved.append({qgetenv(name), qEnvironmentVariableIsSet(name)});
        qunsetenv(name);
    }
    qputenv("LANG", "de_DE.UTF-8");
    QTemporaryDir dir;
    const CliResult source = RunCli({"calendar", "--source", "Abend", "--output",
                                     dir.filePath("x.ics"), "--folder", dir.path()});
    const CliResult within = RunCli({"on-air", "--schedule", Browse, "--within", "2d"});
    // The environment belongs to the whole test process. It is put back before the first
    // expectation, and variables that were unset are unset again rather than left empty.
    for (int i = 0; i < 4; ++i) {
        if (saved[i].second)
            qputenv(names[i], saved[i].first);
        else
            qunsetenv(names[i]);
    }
    EXPECT_EQ(source.status, 1);
    // Only the sentence is translated; the name, like the option and its value in the next
    // message, stays as typed.
    EXPECT_EQ(utf8Text(source.err), QStringLiteral("Es gibt keine Quelle namens Abend.\n"));
    EXPECT_EQ(within.status, 2);
    EXPECT_EQ(utf8Text(within.err),
              QStringLiteral("--within nimmt Minuten oder Stunden bis 24h, etwa 15m, 30m oder 1h: "
                             "2d\nSiehe 'tunebook-cli on-air --help'.\n"));
}

}  // namespace
