/*
 * Checks the shortwave schedule from raw bytes to the question whether a broadcast is on air.
 * Bytes are recognised by their header, decoded to text and parsed into entries, each holding its
 * fields, times, days, dates and, where something is wrong, a refusal. Most tests parse one line
 * at a time through shortwaveLine and compare it with a row of a table. Others read a whole file,
 * a season of ten thousand lines, or a file through ReadScheduleFile. The language names and the
 * day parser are also checked directly.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

#include "schedule/ScheduleFile.h"
#include "schedule/shortwave/ShortwaveDays.h"
#include "schedule/shortwave/ShortwaveLanguages.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "support/TestFiles.h"

namespace {

const QString ShortwaveHeaderLine =
    QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");

// The one entry a line after the header gives.
ShortwaveEntry shortwaveLine(const QString& line) {
    const ShortwaveSchedule sked = ParseShortwaveText(ShortwaveHeaderLine + line + u'\n');
    // EXPECT and not ASSERT, here and below: ASSERT returns without a value, which a function with
    // a result does not allow.
    EXPECT_TRUE(sked.isShortwave);
    EXPECT_EQ(sked.entries.size(), 1) << line.toStdString();
    return sked.entries.value(0);
}

// Sunday 0 .. Saturday 6.
std::uint8_t shortwaveDaysMask(std::initializer_list<int> days) {
    // One bit a day, so order and repeats make no difference: {6, 0} gives 64 + 1 = 65 and {1, 2,
    // 3, 4, 5} gives 62.
    std::uint8_t mask = 0;
    for (int day : days) mask |= std::uint8_t(1u << day);
    return mask;
}

QDateTime shortwaveUtc(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

}  // namespace

TEST(ShortwaveSchedule, ReadsEachLineIntoFieldsOrARefusal) {
    // A refused entry still gives what could be read of it: "12l5" has no frequency but keeps its
    // times and station. "Open" has only five fields, its quote having taken the rest, yet it
    // counts as an odd line and not as a short one. Dates carry no year, so 0229 is accepted.
    const struct {
        const char* line;
        ShortwaveRefusal refusal;
        // -1 where the text is no number; a number outside the ranges is kept, as 149.9 is.
        double kilohertz;
        // Minutes from 00:00 UTC of the day the broadcast starts: 0100 is 60. A time that fails on
        // one side gives -1 on both, as 1800-2401 does.
        int start;
        // Goes past 1440 when the stop falls on the next day: 2300-0100 runs from 1380 to 1440 +
        // 60 = 1500.
        int end;
        const char* station;
    } cases[] = {
        {"6070;0100-0200;;CAN;CFRX;E;NAm;Toronto;1;;", ShortwaveRefusal::None, 6070, 60, 120,
         "CFRX"},
        {"9420.0;1300-1400;;GRC;Voice;GR;Eu;Avlis;1;;", ShortwaveRefusal::None, 9420, 780, 840,
         "Voice"},
        {"5005.5;1300-1400;;X;Half;E;Eu;;1;;", ShortwaveRefusal::None, 5005.5, 780, 840, "Half"},
        // Over midnight: the stop is on the next day.
        {"693;2300-0100;;G;Night;E;Eu;;1;;", ShortwaveRefusal::None, 693, 1380, 1500, "Night"},
        {"198;0000-2400;;G;All Day;E;Eu;;1;;", ShortwaveRefusal::None, 198, 0, 1440, "All Day"},
        // Spaces around fields, quotes around one with a ";" in it.
        {" 1215 ; 1800-1900 ;; G ; \"Absolute; Radio\" ;E;Eu;;1;;", ShortwaveRefusal::None, 1215,
         1080, 1140, "Absolute; Radio"},
        {"1215;1800-1900;;G;\"Say \"\"Hi\"\"\";E;Eu;;1;;", ShortwaveRefusal::None, 1215, 1080, 1140,
         "Say \"Hi\""},
        // Only kHz up to Target is required.
        {"1215;1800-1900;;G;Seven;E;Eu", ShortwaveRefusal::None, 1215, 1080, 1140, "Seven"},
        {"1215;1800-1900;;G;Six;E", ShortwaveRefusal::ShortLine, 1215, 1080, 1140, "Six"},
        {"1215;1800-1900;;G;Twelve;E;Eu;;1;;;x", ShortwaveRefusal::OddLine, 1215, 1080, 1140,
         "Twelve"},
        {"1215;1800-1900;;G;\"Open;E;Eu;;1;;", ShortwaveRefusal::OddLine, 1215, 1080, 1140,
         "Open;E;Eu;;1;;"},
        {"12l5;1800-1900;;G;Letter;E;Eu;;1;;", ShortwaveRefusal::BadFrequency, -1, 1080, 1140,
         "Letter"},
        {"1.2.3;1800-1900;;G;Points;E;Eu;;1;;", ShortwaveRefusal::BadFrequency, -1, 1080, 1140,
         "Points"},
        {";1800-1900;;G;Empty;E;Eu;;1;;", ShortwaveRefusal::BadFrequency, -1, 1080, 1140, "Empty"},
        // The AM ranges at their edges.
        {"149.9;1800-1900;;G;Low;E;Eu;;1;;", ShortwaveRefusal::OutsideAmRanges, 149.9, 1080, 1140,
         "Low"},
        {"150;1800-1900;;G;LW Edge;E;Eu;;1;;", ShortwaveRefusal::None, 150, 1080, 1140, "LW Edge"},
        {"288;1800-1900;;G;LW Top;E;Eu;;1;;", ShortwaveRefusal::None, 288, 1080, 1140, "LW Top"},
        {"289;1800-1900;;G;Gap;E;Eu;;1;;", ShortwaveRefusal::OutsideAmRanges, 289, 1080, 1140,
         "Gap"},
        {"521;1800-1900;;G;Gap Top;E;Eu;;1;;", ShortwaveRefusal::OutsideAmRanges, 521, 1080, 1140,
         "Gap Top"},
        {"522;1800-1900;;G;MW Edge;E;Eu;;1;;", ShortwaveRefusal::None, 522, 1080, 1140, "MW Edge"},
        {"30000;1800-1900;;G;SW Top;E;Eu;;1;;", ShortwaveRefusal::None, 30000, 1080, 1140,
         "SW Top"},
        {"30001;1800-1900;;G;High;E;Eu;;1;;", ShortwaveRefusal::OutsideAmRanges, 30001, 1080, 1140,
         "High"},
        // Times it cannot read.
        {"1215;18-19;;G;Short;E;Eu;;1;;", ShortwaveRefusal::BadTime, 1215, -1, -1, "Short"},
        {"1215;2400-0100;;G;Hour 24;E;Eu;;1;;", ShortwaveRefusal::BadTime, 1215, -1, -1, "Hour 24"},
        {"1215;1800-2401;;G;Past 24;E;Eu;;1;;", ShortwaveRefusal::BadTime, 1215, -1, -1, "Past 24"},
        {"1215;1860-1900;;G;Minute;E;Eu;;1;;", ShortwaveRefusal::BadTime, 1215, -1, -1, "Minute"},
        {"1215;1800 1900;;G;No Dash;E;Eu;;1;;", ShortwaveRefusal::BadTime, 1215, -1, -1, "No Dash"},
        // Dates it cannot read.
        {"1215;1800-1900;;G;Month;E;Eu;;1;1301;", ShortwaveRefusal::BadDate, 1215, 1080, 1140,
         "Month"},
        {"1215;1800-1900;;G;Day;E;Eu;;1;;0431", ShortwaveRefusal::BadDate, 1215, 1080, 1140, "Day"},
        {"1215;1800-1900;;G;Long;E;Eu;;1;01015;", ShortwaveRefusal::BadDate, 1215, 1080, 1140,
         "Long"},
        {"1215;1800-1900;;G;Leap;E;Eu;;1;0229;0229", ShortwaveRefusal::None, 1215, 1080, 1140,
         "Leap"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ShortwaveEntry entry = shortwaveLine(QString::fromUtf8(c.line));
        EXPECT_EQ(entry.refusal(), c.refusal);
        EXPECT_DOUBLE_EQ(entry.kilohertz(), c.kilohertz);
        EXPECT_EQ(entry.startMinute(), c.start);
        EXPECT_EQ(entry.endMinute(), c.end);
        EXPECT_EQ(entry.station().toString(), QString::fromUtf8(c.station));
        EXPECT_EQ(entry.lineNumber(), 2);
        // The caption is empty for None and for no refusal in the table, so a refused line has
        // words to show for it.
        EXPECT_EQ(ShortwaveRefusalCaption(entry.refusal()).isEmpty(),
                  c.refusal == ShortwaveRefusal::None);
    }
}

namespace {

// Every field of a line, joined by "|", as the entry gives them.
QString shortwaveFields(const ShortwaveEntry& entry) {
    // Missing fields come as empty text, so the result has eleven parts however few the line has.
    QStringList fields;
    for (int f = 0; f < ShortwaveFieldCount; ++f)
        fields.append(entry.field(static_cast<ShortwaveField>(f)).toString());
    return fields.join(u'|');
}

}  // namespace

TEST(ShortwaveSchedule, GivesEveryFieldWhereverQuotesStand) {
    // A field is quoted only when a quote is the first thing in it after blanks. So "Radio 5\""
    // keeps its quote, while "\"E\"\"\"" loses the outer pair and gives E and one quote.
    const struct {
        const char* line;
        const char* fields;
    } cases[] = {
        {"6070;0100-0200;Mo-Fr;CAN;CFRX;E;NAm;Toronto;1;1101;0331",
         "6070|0100-0200|Mo-Fr|CAN|CFRX|E|NAm|Toronto|1|1101|0331"},
        // Blanks and a carriage return around fields.
        {"\t6070 ;0100-0200;  ;CAN; CFRX ;E;NAm;Toronto;1;;0331 \r",
         "6070|0100-0200||CAN|CFRX|E|NAm|Toronto|1||0331"},
        // A quote inside a field that does not begin with one.
        {"6070;0100-0200;;CAN;Radio 5\";E;NAm;12\" mast;1;;",
         "6070|0100-0200||CAN|Radio 5\"|E|NAm|12\" mast|1||"},
        // Doubled quotes in two fields, with fields before, between and after.
        {"6070;0100-0200;;CAN;\"A \"\"B\"\"\";E;NAm;\"x\"\"y\";1;;0331",
         "6070|0100-0200||CAN|A \"B\"|E|NAm|x\"y|1||0331"},
        {"\"6070\";0100-0200;;\"C;A\";S;\"E\"\"\";NAm", "6070|0100-0200||C;A|S|E\"|NAm||||"},
        // Longer than the reader's blocks of 64 characters.
        {"6070;0100-0200;;CAN;A station with a name of some length, longer than most;E;NAm;"
         "Remarks that run on and on past the next block;1;;",
         "6070|0100-0200||CAN|A station with a name of some length, longer than most|E|NAm|"
         "Remarks that run on and on past the next block|1||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(shortwaveFields(shortwaveLine(QString::fromUtf8(c.line))),
                  QString::fromUtf8(c.fields));
    }
    // The same lines one after another, some without a line feed at the end.
    QString text = ShortwaveHeaderLine;
    // Joined into one text, the lines start at other places than when read alone, and what one
    // line leaves open must not reach the next.
    for (const auto& c : cases) text += QString::fromUtf8(c.line) + u'\n';
    // Takes off the last line feed, so the final case ends with the text itself.
    text.chop(1);
    const ShortwaveSchedule sked = ParseShortwaveText(text);
    ASSERT_EQ(sked.entries.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < sked.entries.size(); ++i)
        EXPECT_EQ(shortwaveFields(sked.entries[i]), QString::fromUtf8(cases[i].fields)) << i;
}

TEST(ShortwaveSchedule, GivesEqualLanguageCodesEqualKeys) {
    // Sends the code through a whole line, so the key is made from the field as trimmed: " E " and
    // "E" give the same one.
    const auto key = [](const char* code) {
        return shortwaveLine(
                   QStringLiteral("6070;0100-0200;;CAN;X;%1;NAm").arg(QLatin1StringView(code)))
            .languageKey();
    };
    EXPECT_EQ(key("E"), key(" E "));
    EXPECT_EQ(key("-TS"), key("-TS"));
    // Codes of one to three characters, close enough to be mixed up: prefixes, and "E" beside "e",
    // since letter case counts. The last is read as Latin-1, which makes its two bytes two
    // characters past ASCII.
    const char* const distinct[] = {"E", "EN", "ENG", "e", "F", "FE", "\xC3\xA9"};
    for (const char* a : distinct) {
        EXPECT_NE(key(a), 0u) << a;
        // Compares pointers, not text: it leaves out only the pairing of an element with itself.
        for (const char* b : distinct)
            if (a != b) {
                EXPECT_NE(key(a), key(b)) << a << " " << b;
            }
    }
    // None for no code or a longer one: the table reads those texts.
    EXPECT_EQ(key(""), 0u);
    // Three characters still have a key, as "ENG" above; four have none, so a key of 0 does not
    // tell two codes apart.
    EXPECT_EQ(key("ENGL"), 0u);
}

TEST(ShortwaveSchedule, ShowsTimesAsTheFileMeantThem) {
    // The stop cannot be shown from its minute alone. 2300-0000 and 2200-2400 both end at minute
    // 1440, but one shows "00:00" and the other "24:00". An unreadable time is cut at its first
    // dash, so "1300-1400-1500" leaves "1400-1500" as the stop; without a dash all of it is the
    // start.
    const struct {
        const char* time;
        const char* start;
        const char* stop;
    } cases[] = {
        {"2300-0000", "23:00", "00:00"},
        {"2200-2400", "22:00", "24:00"},
        {"0005-0130", "00:05", "01:30"},
        // Unreadable: the file's characters either side of the dash.
        {"25:0-1", "25:0", "1"},
        {"13-14", "13", "14"},
        {"1300", "1300", ""},
        {"1300-1400-1500", "1300", "1400-1500"},
    };
    for (const auto& c : cases) {
        const ShortwaveEntry entry =
            shortwaveLine(QStringLiteral("1215;%1;;G;T;E;Eu;;1;;").arg(QLatin1String(c.time)));
        EXPECT_EQ(entry.startText(), QLatin1String(c.start)) << c.time;
        EXPECT_EQ(entry.stopText(), QLatin1String(c.stop)) << c.time;
    }
}

TEST(ShortwaveSchedule, ReadsDaysAsNamesNumbersOrARemark) {
    // The file numbers days from Monday 1 to Sunday 7, the mask from Sunday 0, so "7" sets bit 0
    // and "67" bits 6 and 0. A range runs forward and wraps: Fr-Tu is 5, 6, 0, 1, 2. One part that
    // cannot be read makes the whole text a remark with no days, so "1238" does not give 1, 2 and
    // 3.
    const struct {
        const char* days;
        std::uint8_t mask;
        bool remark;
    } cases[] = {
        {"", ShortwaveEntry::EveryDay, false},
        {"  ", ShortwaveEntry::EveryDay, false},
        {"daily", ShortwaveEntry::EveryDay, false},
        {"Mo-Fr", shortwaveDaysMask({1, 2, 3, 4, 5}), false},
        {"Sa,Su", shortwaveDaysMask({6, 0}), false},
        {"Tu", shortwaveDaysMask({2}), false},
        {"tu,TH", shortwaveDaysMask({2, 4}), false},
        {"Mon-Wed", shortwaveDaysMask({1, 2, 3}), false},
        // Over the week end.
        {"Sa-Mo", shortwaveDaysMask({6, 0, 1}), false},
        {"Fr-Tu", shortwaveDaysMask({5, 6, 0, 1, 2}), false},
        {"Mo-Mo", shortwaveDaysMask({1}), false},
        {"Mo-We,Sa", shortwaveDaysMask({1, 2, 3, 6}), false},
        {"1245", shortwaveDaysMask({1, 2, 4, 5}), false},
        {"7", shortwaveDaysMask({0}), false},
        {"67", shortwaveDaysMask({6, 0}), false},
        {"1234567", ShortwaveEntry::EveryDay, false},
        {"irr", 0, true},
        {"alt", 0, true},
        {"1238", 0, true},
        {"0", 0, true},
        {"Mo-", 0, true},
        {"Mo-Xx", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const ShortwaveDays days = ParseShortwaveDays(QString::fromUtf8(c.days));
        EXPECT_EQ(days.mask, c.mask);
        EXPECT_EQ(days.remark, c.remark);
        // The same text inside a line, to see that the entry agrees with the day parser called by
        // itself.
        const ShortwaveEntry entry = shortwaveLine(
            QStringLiteral("1215;1800-1900;%1;G;T;E;Eu;;1;;").arg(QLatin1String(c.days)));
        EXPECT_EQ(entry.dayMask(), c.mask);
        EXPECT_EQ(entry.daysAreRemark(), c.remark);
        // A remark about the days refuses nothing.
        EXPECT_EQ(entry.refusal(), ShortwaveRefusal::None);
        // The entry keeps the file's own spelling of the days, without the blanks around it.
        EXPECT_EQ(entry.days().toString(), QString::fromUtf8(c.days).trimmed());
    }
}

TEST(ShortwaveSchedule, OnAirByWeekdayAndDatesOnBothSidesOfMidnight) {
    // 2026-12-19 is a Saturday, 2026-12-21 a Monday.
    const struct {
        // Days and dates are those of the start. For 2300-0100 on Saturday, Sunday 00:30 is minute
        // 1440 + 30 = 1470 counted from Saturday, between 1380 and 1500, so it is on; Sunday 01:00
        // is minute 1500, the stop, so it is off. In the same way a last date of 1231 still covers
        // 1 January at 00:30, and a first date of 0101 does not yet.
        const char* line;
        // The year matters only for finding the weekday and for placing the moment; the entry's
        // dates have none. From 1101 to 0331 the first is the later in the year, so the span runs
        // over the year end and holds 5 January but not 1 April.
        QDateTime moment;
        bool onAir;
    } cases[] = {
        {"1215;2300-0100;Sa;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 23, 30), true},
        // After midnight the Saturday broadcast still runs, on Sunday.
        {"1215;2300-0100;Sa;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 20, 0, 30), true},
        {"1215;2300-0100;Sa;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 20, 1, 0), false},
        // Saturday just after midnight belongs to Friday's broadcast, which is not on.
        {"1215;2300-0100;Sa;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 0, 30), false},
        {"1215;2300-0100;Sa;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 20, 23, 30), false},
        // Day numbers: 7 is Sunday.
        {"1215;2300-0100;7;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 21, 0, 59), true},
        {"1215;2300-0100;7;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 20, 0, 30), false},
        // Up to, not including, the stop; 24:00 is off at 00:00.
        {"1215;1300-1400;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 13, 0), true},
        {"1215;1300-1400;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 14, 0), false},
        {"1215;2200-2400;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 23, 59), true},
        {"1215;2200-2400;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 20, 0, 0), false},
        {"1215;1300-1300;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 13, 0), false},
        // Across the week end.
        {"1215;1300-1400;Sa-Mo;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 21, 13, 30), true},
        {"1215;1300-1400;Sa-Mo;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 22, 13, 30), false},
        {"1215;1300-1400;Mo-Fr;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 13, 30), false},
        // Dates: both included, over the year end, by the day the broadcast starts.
        {"1215;1300-1400;;G;T;E;Eu;;1;1219;1219", shortwaveUtc(2026, 12, 19, 13, 30), true},
        {"1215;1300-1400;;G;T;E;Eu;;1;1220;", shortwaveUtc(2026, 12, 19, 13, 30), false},
        {"1215;1300-1400;;G;T;E;Eu;;1;;1218", shortwaveUtc(2026, 12, 19, 13, 30), false},
        {"1215;1300-1400;;G;T;E;Eu;;1;1101;0331", shortwaveUtc(2027, 1, 5, 13, 30), true},
        {"1215;1300-1400;;G;T;E;Eu;;1;1101;0331", shortwaveUtc(2027, 4, 1, 13, 30), false},
        {"1215;2300-0100;;G;T;E;Eu;;1;;1231", shortwaveUtc(2027, 1, 1, 0, 30), true},
        {"1215;2300-0100;;G;T;E;Eu;;1;0101;", shortwaveUtc(2027, 1, 1, 0, 30), false},
        // A date alone holds for the season it begins or ends.
        {"1215;1300-1400;;G;T;E;Eu;;1;0101;", shortwaveUtc(2027, 3, 15, 13, 30), true},
        {"1215;1300-1400;;G;T;E;Eu;;1;;0331", shortwaveUtc(2026, 11, 1, 13, 30), true},
        {"1215;1300-1400;;G;T;E;Eu;;1;;0331", shortwaveUtc(2027, 6, 1, 13, 30), false},
        // A remark names no day; a refused entry is never on air.
        {"1215;1300-1400;irr;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 13, 30), false},
        {"100;1300-1400;;G;T;E;Eu;;1;;", shortwaveUtc(2026, 12, 19, 13, 30), false},
        // Any zone is taken as UTC: 14:30 in Paris is 13:30 UTC.
        {"1215;1300-1400;Sa;G;T;E;Eu;;1;;",
         QDateTime(QDate(2026, 12, 19), QTime(14, 30), QTimeZone(3600)), true},
    };
    for (const auto& c : cases) {
        // The moment is part of the trace because several cases share one line.
        SCOPED_TRACE(std::string(c.line) + " at " + c.moment.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ShortwaveOnAir(shortwaveLine(QString::fromUtf8(c.line)), c.moment), c.onAir);
    }
}

TEST(ShortwaveSchedule, KnowsItsHeaderAndNothingElse) {
    // The beginning is enough, in either letter case and after blanks or a UTF-8 mark, but it has
    // to be on the first line: a line feed or a section name before it is not passed over. "Time"
    // without "(UTC)" does not do.
    const struct {
        QByteArray bytes;
        bool sked;
    } cases[] = {
        {"kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n198;", true},
        {"KHZ;TIME(UTC);DAYS;ITU\n", true},
        {"\xEF\xBB\xBFkHz;Time(UTC);Days;ITU;Station\n", true},
        {"  kHz;Time(UTC);Days;", true},
        {"kHz;Time;Days;ITU\n", false},
        {"\n kHz;Time(UTC);Days;ITU\n", false},
        {"[DRMSchedule]\nkHz;Time(UTC);Days;\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        // Bytes, decoded text and the full read are asked in turn and have to agree, or a file
        // taken for a shortwave schedule by one could be turned away by the next.
        EXPECT_EQ(IsShortwaveBytes(c.bytes), c.sked);
        const QString text = DecodeShortwaveBytes(c.bytes);
        EXPECT_EQ(IsShortwaveText(text), c.sked);
        EXPECT_EQ(ReadShortwaveSchedule(c.bytes).isShortwave, c.sked);
    }
}

TEST(ShortwaveSchedule, DecodesUtf8MarkedOrNotAndOlderSeasonsAsWindows1252) {
    // The euro sign tells Windows-1252 from Latin-1: byte 80 is the sign in the first and a
    // control character in the second.
    const QString station = QStringLiteral("R\u00E1dio Ni\u00F1o \u20AC");
    const QString text =
        ShortwaveHeaderLine + QStringLiteral("6070;0100-0200;;B;%1;P;SAm;;1;;\n").arg(station);
    const QByteArray utf8 = text.toUtf8();
    // The literal is broken after E1 because a hex escape takes in as many hex digits as follow,
    // and the "d" of "dio" is one.
    QByteArray latin = ShortwaveHeaderLine.toLatin1() +
                       "6070;0100-0200;;B;R\xE1"
                       "dio Ni\xF1o \x80;P;SAm;;1;;\n";
    // The mark FF FE says that the low byte comes first. The text's units are appended as they lie
    // in memory, so the two match on a little-endian machine.
    QByteArray utf16("\xFF\xFE");
    // The size is in UTF-16 units of two bytes each, hence the doubling.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    for (const QByteArray& bytes : {utf8, QByteArray("\xEF\xBB\xBF") + utf8, latin, utf16}) {
        const ShortwaveSchedule sked = ReadShortwaveSchedule(bytes);
        ASSERT_TRUE(sked.isShortwave);
        ASSERT_EQ(sked.entries.size(), 1);
        EXPECT_EQ(sked.entries[0].station().toString(), station);
    }
}

TEST(ShortwaveSchedule, TheTestFileGivesItsEntriesAndTheirRefusals) {
    // The numbers below, from the count of entries to their places, belong to this file's lines; a
    // line added to it or moved in it changes them.
    QFile file(TestDataPath("schedule/sked-t26.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ShortwaveSchedule sked = ReadShortwaveSchedule(file.readAll());
    ASSERT_TRUE(sked.isShortwave);
    ASSERT_EQ(sked.entries.size(), 15);
    using R = ShortwaveSchedule::LineRefusal;
    // Only the refused lines, each with its number in the file and in that order. All 15 stay in
    // entries, so 8 of them are usable.
    EXPECT_EQ(sked.refusals(), (QVector<R>{{9, ShortwaveRefusal::OutsideAmRanges},
                                           {10, ShortwaveRefusal::OutsideAmRanges},
                                           {11, ShortwaveRefusal::OutsideAmRanges},
                                           {12, ShortwaveRefusal::BadTime},
                                           {13, ShortwaveRefusal::ShortLine},
                                           {14, ShortwaveRefusal::BadDate},
                                           {15, ShortwaveRefusal::OddLine}}));
    EXPECT_EQ(sked.entries[5].station().toString(), "China; Radio");
    // The text of the frequency stays as written, ".0" included, apart from the number read from
    // it.
    EXPECT_EQ(sked.entries[2].khzText().toString(), "9420.0");
    // The dates of Sa-Mo's entry run over the year end.
    EXPECT_EQ(sked.entries[6].firstDate(), 1101);
    // Dates are month times 100 plus day, so 0331 becomes 331. A first date greater than the last,
    // 1101 against 331, is what a span over the year end looks like.
    EXPECT_EQ(sked.entries[6].lastDate(), 331);

    // The moment is a Saturday in December. The list follows the order of the file, and refused
    // entries do not appear in it.
    QStringList onAir;
    for (const ShortwaveEntry& entry : sked.entries)
        if (ShortwaveOnAir(entry, shortwaveUtc(2026, 12, 19, 13, 30)))
            onAir << entry.station().toString();
    EXPECT_EQ(onAir, (QStringList{"Long Wave One", "Voice Weekend", "Weekend Wrap"}));
}

TEST(ShortwaveSchedule, SkipsEmptyLinesButCountsThem) {
    const ShortwaveSchedule sked = ParseShortwaveText(
        ShortwaveHeaderLine + QStringLiteral("\r\n   \n6070;0100-0200;;CAN;A;E;NAm;;1;;\r\n\n"
                                             "6080;0100-0200;;CAN;B;E;NAm;;1;;"));
    ASSERT_EQ(sked.entries.size(), 2);
    EXPECT_EQ(sked.entries[0].lineNumber(), 4);
    // The last line needs no line end, and a CR is no part of a field.
    EXPECT_EQ(sked.entries[1].lineNumber(), 6);
    // The stop date is the last field of the line, the one where a carriage return left in place
    // would turn up.
    EXPECT_EQ(sked.entries[0].stopDateText().toString(), "");
    EXPECT_EQ(sked.entries[1].station().toString(), "B");
}

TEST(ShortwaveSchedule, NamesTheCommonLanguagesAndLeavesOthersAsTheyStand) {
    // The code is kept in front of its name. One without a name is shown alone, "e" among them
    // since case counts, and an empty code stays empty with no brackets.
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {
        {"E", "E (English)"},
        {"F", "F (French)"},
        {"D", "D (German)"},
        {"S", "S (Spanish)"},
        {"A", "A (Arabic)"},
        {"R", "R (Russian)"},
        {"M", "M (Mandarin)"},
        {"C", "C (Chinese)"},
        {"HI", "HI (Hindi)"},
        {"VN", "VN (Vietnamese)"},
        {"e", "e"},
        {"XYZ", "XYZ"},
        {"-TS", "-TS"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortwaveLanguageText(QString::fromUtf8(c.code)), QString::fromUtf8(c.shown))
            << c.code;
}

TEST(ShortwaveSchedule, ReadsATenThousandLineSeason) {
    QString text = ShortwaveHeaderLine;
    const char* const days[] = {"", "Mo-Fr", "Sa,Su", "1245", "irr"};
    // Each line's values follow from i, so the checks below can be worked out: i = 22 starts at 22
    // * 100 = 2200 and stops at 24 % 24 * 100 = 0000. The stop is two hours after the start, so
    // none is empty.
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("%1;%2-%3;%4;D;Station %5;E;Eu;Site;1;;\r\n")
                    .arg(i % 10 == 9 ? 100 : 1000 + i)  // every tenth out of range
                    .arg(i % 24 * 100, 4, 10, QChar(u'0'))
                    .arg((i + 2) % 24 * 100, 4, 10, QChar(u'0'))
                    .arg(QLatin1String(days[i % 5]))
                    .arg(i);
    const ShortwaveSchedule sked = ParseShortwaveText(text);
    ASSERT_EQ(sked.entries.size(), 10000);
    // One line in ten is at 100 kHz, below the ranges. The "irr" lines add nothing to the count: i
    // = 4 has that remark and is accepted.
    EXPECT_EQ(sked.refusals().size(), 1000);
    // Index 9999 is the ten thousandth entry, one line further down because of the header.
    EXPECT_EQ(sked.entries[9999].lineNumber(), 10001);
    EXPECT_EQ(sked.entries[9998].station().toString(), "Station 9998");
    EXPECT_EQ(sked.entries[22].endMinute(), 1440 + 0);  // 2200-0000 over midnight
}

TEST(ShortwaveSchedule, TheWindowsFileDoorReadsItAsItsPublisherWroteIt) {
    // The code page the DRM schedule is read from does not apply to it.
    QTemporaryDir dir;
    const QString station = QStringLiteral("R\u00E1dio Ni\u00F1o");
    // Lies in the temporary directory, which is removed with its contents when dir goes out of
    // scope.
    const QString path = dir.filePath(QStringLiteral("sked-b26.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        (ShortwaveHeaderLine + QStringLiteral("6070;0100-0200;;B;%1;P;SAm;;1;;\n").arg(station))
            .toUtf8());
    // Closing writes out what is still buffered; without it the read below could find the file
    // empty.
    file.close();
    // The file is UTF-8 and has to be read so under each of these. Read by code page 1252, for
    // one, the two bytes of the accented "a" would come out as two characters.
    for (int codePage : {1251, 1252, 932}) {
        const ScheduleFileText read = ReadScheduleFile(path, codePage);
        ASSERT_TRUE(read.ok);
        const ShortwaveSchedule sked = ParseShortwaveText(read.text);
        ASSERT_EQ(sked.entries.size(), 1);
        EXPECT_EQ(sked.entries[0].station().toString(), station) << codePage;
    }
}

TEST(ShortwaveSchedule, NamesEveryLanguageOfThePublishersList) {
    // Across the list: one-letter codes, two and three letters, the codes
    // written in mixed case, and those with a hyphen inside.
    const struct {
        // Matched exactly as the list writes it: "KiR" has a name, "kir" and "KIR" have none.
        // Blanks are not trimmed here either, so "E " stays bare; an entry's own language field
        // has lost them before it gets this far.
        const char* code;
        const char* shown;
    } cases[] = {
        {"AF", "AF (Afrikaans)"},
        {"AH", "AH (Amharic)"},
        {"AM", "AM (Amoy)"},
        {"AZ", "AZ (Azeri)"},
        {"BE", "BE (Bengali)"},
        {"BR", "BR (Burmese)"},
        {"CA", "CA (Cantonese)"},
        {"CT", "CT (Catalan)"},
        {"D-P", "D-P (Low German)"},
        {"DR", "DR (Dari)"},
        {"EO", "EO (Esperanto)"},
        {"FA", "FA (Faroese)"},
        {"FS", "FS (Farsi)"},
        {"GE", "GE (Georgian)"},
        {"HB", "HB (Hebrew)"},
        {"HK", "HK (Hakka)"},
        {"K-S", "K-S (Karen-Sgaw)"},
        {"KiR", "KiR (Kirundi)"},
        {"KUs", "KUs (Sorani Kurdish)"},
        {"L", "L (Latin)"},
        {"MAL", "MAL (Malayalam)"},
        {"NL", "NL (Dutch)"},
        {"OO", "OO (Oromo)"},
        {"PS", "PS (Pashto)"},
        {"Q", "Q (Quechua)"},
        {"SHk", "SHk (Shan-Khamti)"},
        {"SWA", "SWA (Swahili)"},
        {"TB", "TB (Tibetan)"},
        {"TIG", "TIG (Tigrinya)"},
        {"UZ", "UZ (Uzbek)"},
        {"V", "V (Basque)"},
        {"Ves", "Ves (Vespers)"},
        {"W", "W (Wolof)"},
        {"YO", "YO (Yoruba)"},
        {"Z", "Z (Zulu)"},
        {"ZH", "ZH (Zhuang)"},
        // Not on the list, or not as written: as they stand.
        {"kir", "kir"},
        {"KIR", "KIR"},
        {"-TY", "-TY"},
        {"ZZZ", "ZZZ"},
        {"E ", "E "},
    };
    // No trace is set up here, so the code is added to the message to show which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(ShortwaveLanguageText(QString::fromUtf8(c.code)), QString::fromUtf8(c.shown))
            << c.code;
}
