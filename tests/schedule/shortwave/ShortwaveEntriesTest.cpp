/*
 * Checks how schedule text is cut into entries and how those entries keep their text when they are
 * copied, mixed or shown in a table. Most tests put lines after a common header, parse the whole
 * and compare fields, refusals and line numbers with what was written. The lines are chosen to
 * strain the reader: separators at shifting places, very long fields, blank lines and repeated day
 * texts. Two tests also pass entries through ShortwaveEntries and the table model, to see that
 * nothing is lost on the way.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "schedule/shortwave/ShortwaveDays.h"
#include "schedule/shortwave/ShortwaveSchedule.h"
#include "schedule/shortwave/ShortwaveTableModel.h"

namespace {

const QString ShortwaveEntriesHeader =
    QStringLiteral("kHz;Time(UTC);Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\n");

// A field the line leaves out comes as empty text, so even a short line gives eleven parts with
// ten bars between them.
QString joinedFields(const ShortwaveEntry& entry) {
    QStringList fields;
    for (int f = 0; f < ShortwaveFieldCount; ++f)
        fields.append(entry.field(static_cast<ShortwaveField>(f)).toString());
    return fields.join(u'|');
}

}  // namespace

TEST(ShortwaveEntries, ReadsEveryLineWhereverItsMarksFallInTheText) {
    // The reader looks at 64 characters at a time: a line before them of
    // every length moves their marks, quotes and line ends past each place.
    const struct {
        // Blanks around a field are dropped, a doubled quote inside a quoted field stands for one,
        // and a quote further into an unquoted field is plain text. An open quote takes the rest
        // of its line, ";" included, but ends with the line: the one after "Open" is read as
        // usual.
        const char* line;
        const char* fields;
        ShortwaveRefusal refusal;
    } lines[] = {
        {"6070;0100-0200;Mo-Fr;CAN;CFRX;E;NAm;Toronto;1;1101;0331\r",
         "6070|0100-0200|Mo-Fr|CAN|CFRX|E|NAm|Toronto|1|1101|0331", ShortwaveRefusal::None},
        {"  9420 ; 1300-1400 ;Sa,Su;GRC;\"Voice; of \"\"Greece\"\"\";GR;Eu;Avlis;1;;",
         "9420|1300-1400|Sa,Su|GRC|Voice; of \"Greece\"|GR|Eu|Avlis|1||", ShortwaveRefusal::None},
        {"15110;0000-0030;;G;12\" mast;E;Eu;;1;;", "15110|0000-0030||G|12\" mast|E|Eu||1||",
         ShortwaveRefusal::None},
        {"693;2300-0100;;G;\"Open;E;Eu", "693|2300-0100||G|Open;E;Eu||||||",
         ShortwaveRefusal::OddLine},
        {"1215;1800-1900;;G;Six;E", "1215|1800-1900||G|Six|E|||||", ShortwaveRefusal::ShortLine},
    };
    // Going to 70 takes the marks more than one whole block of 64 further on.
    for (int before = 0; before <= 70; ++before) {
        SCOPED_TRACE(before);
        QString text = ShortwaveEntriesHeader;
        // A line of its own that takes up the room before: short, so refused;
        // a blank one (before 1) is no entry but still counts.
        if (before > 0) text += QString(before - 1, u'x') + u'\n';
        for (const auto& l : lines) text += QString::fromUtf8(l.line) + u'\n';
        const ShortwaveSchedule sked = ParseShortwaveText(text);
        // The index and the line number shift at different lengths. With before 1 the blank line
        // adds a line but no entry, so the first line stays at index 0 yet is number 3; with
        // before 2 the line "x" is an entry too, and the first moves to index 1.
        const qsizetype first = before > 1 ? 1 : 0;
        const int lineBefore = before > 0 ? 1 : 0;
        ASSERT_EQ(sked.entries.size(), first + qsizetype(std::size(lines)));
        for (size_t i = 0; i < std::size(lines); ++i) {
            const ShortwaveEntry entry = sked.entries[first + qsizetype(i)];
            EXPECT_EQ(joinedFields(entry), QString::fromUtf8(lines[i].fields)) << i;
            EXPECT_EQ(entry.refusal(), lines[i].refusal) << i;
            // Two more than the index: one for the header, one because lines count from 1.
            EXPECT_EQ(entry.lineNumber(), lineBefore + int(i) + 2) << i;
        }
    }
}

TEST(ShortwaveEntries, GivesTheFieldsOfLongLinesWhole) {
    // Fields longer than most, or far from the line's first one.
    const QString longName(300, u'n');
    // The blanks are trimmed off but still count as distance. After 20 characters of first fields,
    // 240 of station and 7 up to the remarks, these 250 put "far" 517 characters into its line.
    const QString farRemark = QString(250, u' ') + QStringLiteral("far");
    const struct {
        QString line;
        QString station;
        QString remarks;
    } cases[] = {
        {QStringLiteral("6070;0100-0200;;CAN;") + longName + QStringLiteral(";E;NAm;end;1;;"),
         longName, "end"},
        {QStringLiteral("6070;0100-0200;;CAN;") + QString(240, u'x') + QStringLiteral(";E;NAm;") +
             farRemark + QStringLiteral(";1;;"),
         QString(240, u'x'), "far"},
        {QStringLiteral("6070;0100-0200;;CAN;\"") + longName +
             QStringLiteral("\"\"q\";E;NAm;r;1;;"),
         longName + u'"' + u'q', "r"},
        {QStringLiteral("    ") + QString(255, u' ') +
             QStringLiteral("6070;0100-0200;;CAN;S;E;NAm;r;1;;"),
         "S", "r"},
    };
    QString text = ShortwaveEntriesHeader;
    for (const auto& c : cases) text += c.line + u'\n';
    const ShortwaveSchedule sked = ParseShortwaveText(text);
    ASSERT_EQ(sked.entries.size(), qsizetype(std::size(cases)));
    // The same entries are read a second time through the table, which shows the language with its
    // name and 0100 as "01:00".
    ShortwaveTableModel model;
    model.setEntries(sked.entries);
    for (qsizetype i = 0; i < sked.entries.size(); ++i) {
        SCOPED_TRACE(i);
        const ShortwaveEntry entry = sked.entries[i];
        EXPECT_EQ(entry.station().toString(), cases[i].station);
        EXPECT_EQ(entry.remarks().toString(), cases[i].remarks);
        EXPECT_EQ(entry.khzText().toString(), "6070");
        EXPECT_EQ(entry.refusal(), ShortwaveRefusal::None);
        EXPECT_EQ(model.cellText(int(i), ShortwaveTableModel::Station), cases[i].station);
        EXPECT_EQ(model.cellText(int(i), ShortwaveTableModel::Language), "E (English)");
        EXPECT_EQ(model.cellText(int(i), ShortwaveTableModel::Start), "01:00");
    }
    // Kept apart from their schedule and taken again, they stay whole.
    const QVector<ShortwaveEntry> kept = sked.entries;
    // Builds the container anew from loose entries, so it has to gather their text again instead
    // of sharing one schedule's.
    const ShortwaveEntries again(kept);
    for (qsizetype i = 0; i < again.size(); ++i)
        EXPECT_EQ(joinedFields(again[i]), joinedFields(kept[i])) << i;
}

TEST(ShortwaveEntries, KnowsBlankLinesAndTheLastLineWithoutALineFeed) {
    const struct {
        const char* lines;
        QList<int> lineNumbers;
        const char* lastStation;
    } cases[] = {
        // Blanks, a carriage return and two quotes with nothing between are no entry.
        {"\n  \n\r\n\t\r\n\"\"\n6070;0100-0200;;CAN;A;E;NAm", {7}, "A"},
        // A quoted blank is a field, and a lone ";" two fields: short lines.
        {"\" \"\n;\n6070;0100-0200;;CAN;B;E;NAm;;1;;\r", {2, 3, 4}, "B"},
        {"6070;0100-0200;;CAN;C;E;NAm\r\n", {2}, "C"},
        {"6070;0100-0200;;CAN;\"D\";E;NAm", {2}, "D"},
        {"6070;0100-0200;;CAN;\"E", {2}, "E"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const ShortwaveSchedule sked =
            ParseShortwaveText(ShortwaveEntriesHeader + QString::fromUtf8(c.lines));
        QList<int> numbers;
        for (const ShortwaveEntry& entry : sked.entries) numbers.append(entry.lineNumber());
        EXPECT_EQ(numbers, c.lineNumbers);
        // With the header alone there is no last entry to look at.
        if (!sked.entries.isEmpty()) {
            EXPECT_EQ(sked.entries[sked.entries.size() - 1].station().toString(),
                      QString::fromUtf8(c.lastStation));
        }
    }
}

TEST(ShortwaveEntries, ReadsEachDaysTextAsItsOwnHoweverOftenItComes) {
    // Texts alike but for letter case, length or a character past Latin-1,
    // over and over in one schedule.
    const QStringList days = {"Mo-Fr",
                              "mo-fr",
                              "Mo-Fri",
                              "Mo-F",
                              "Sa-Mo",
                              "1245",
                              "12456",
                              "irr",
                              "Irr",
                              "Mo,We,Fr,Sa",
                              QStringLiteral("Mo\u0100"),
                              "",
                              "Tu Th",
                              "tu th"};
    QString text = ShortwaveEntriesHeader;
    // Three rounds, so that from the second on each text has been met before, with its near twins
    // in between.
    for (int round = 0; round < 3; ++round)
        for (const QString& d : days)
            text += QStringLiteral("6070;0100-0200;%1;CAN;S;E;NAm\n").arg(d);
    const ShortwaveSchedule sked = ParseShortwaveText(text);
    ASSERT_EQ(sked.entries.size(), 3 * days.size());
    for (qsizetype i = 0; i < sked.entries.size(); ++i) {
        // The expected days come from parsing the text by itself. With 14 texts, entry 14 is
        // "Mo-Fr" again and entry 15 "mo-fr"; an answer carried over from a text that is only
        // similar, such as "Mo-F" for "Mo-Fri", would show here.
        const ShortwaveDays expected = ParseShortwaveDays(days[i % days.size()]);
        EXPECT_EQ(sked.entries[i].dayMask(), expected.mask) << i;
        EXPECT_EQ(sked.entries[i].daysAreRemark(), expected.remark) << i;
    }
}

TEST(ShortwaveEntries, KeepsEntriesFromSeveralSchedulesApartInOneTable) {
    const ShortwaveSchedule first = ParseShortwaveText(
        ShortwaveEntriesHeader +
        QStringLiteral("6070;0100-0200;;CAN;First;E;NAm;One;1;;\n"
                       "6080;0100-0200;;CAN;\"Say \"\"Hi\"\"\";E;NAm;Two;1;;\n"));
    const ShortwaveSchedule second = ParseShortwaveText(
        ShortwaveEntriesHeader + QStringLiteral("9420;1300-1400;;GRC;Second;GR;Eu;Avlis;1;;\n"));
    // Taken out of order, from two schedules, and with one entry twice: a row's place in the table
    // says nothing about its place in a file.
    QVector<ShortwaveEntry> chosen = {second.entries[0], first.entries[1], first.entries[0],
                                      second.entries[0]};
    // An entry kept after its schedule is gone still has its fields.
    {
        // The schedule is a temporary, destroyed at the end of this statement, so the entry has to
        // keep its text alive by itself.
        chosen.append(
            ParseShortwaveText(ShortwaveEntriesHeader + "603;0000-2400;;F;Kept;F;Eu").entries[0]);
    }

    const ShortwaveEntries entries(chosen);
    ASSERT_EQ(entries.size(), chosen.size());
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        EXPECT_EQ(joinedFields(entries[i]), joinedFields(chosen[i])) << i;
        // Line numbers stay those of the entry's own text (2, 3, 2, 2, 2 here), so they do not
        // tell the rows of a mixed table apart.
        EXPECT_EQ(entries[i].lineNumber(), chosen[i].lineNumber()) << i;
    }
    ShortwaveTableModel model;
    model.setEntries(chosen);
    EXPECT_EQ(model.cellText(1, ShortwaveTableModel::Station), "Say \"Hi\"");
    EXPECT_EQ(model.cellText(4, ShortwaveTableModel::Station), "Kept");
    EXPECT_EQ(model.cellText(0, ShortwaveTableModel::Language), "GR (Greek)");
    EXPECT_EQ(model.cellText(2, ShortwaveTableModel::Remarks), "One");
    // And back again as entries of their own.
    const QVector<ShortwaveEntry> back = model.entries();
    ASSERT_EQ(back.size(), chosen.size());
    for (qsizetype i = 0; i < chosen.size(); ++i)
        EXPECT_EQ(joinedFields(back[i]), joinedFields(chosen[i])) << i;
}
