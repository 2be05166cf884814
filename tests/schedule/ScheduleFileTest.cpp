/*
 * Checks how a schedule file's bytes become text and which files are read at all. A byte order
 * mark at the start decides the encoding; without one, the code page passed in does. The reading
 * tests then go through real paths, where a refused file must give a reason and no text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QVector>
#include <functional>

#include "files/AnsiCodePage.h"
#include "schedule/ScheduleFile.h"
#include "schedule/drm/ScheduleEntries.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace {

// The encoder writes no byte order mark by default, so callers put the mark in front themselves.
QByteArray utf16Bytes(const QString& text, bool bigEndian) {
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    return encoder.encode(text);
}

const QString FileProgramme = QStringLiteral("Radio H\u00f6rby");

QString programmeOf(const QString& text, int entry) {
    return ParseScheduleEntries(text).entries.value(entry).programme().toString();
}

}  // namespace

TEST(ScheduleFile, ReadByMarkOrFromTheCodePage) {
    const QByteArray ansi = ReadBytes(TestDataPath("schedule/browse.ini"));
    // Makes sure the fixture really is in the ANSI code page: its name has the single byte F6,
    // where UTF-8 would need two bytes.
    ASSERT_TRUE(ansi.contains("H\xf6rby"));
    const QString text = DecodeAnsiText(ansi, 1252);
    ASSERT_EQ(programmeOf(text, 10), FileProgramme);
    const QByteArray utf8 = text.toUtf8();
    const QString shiftJisName = QString::fromUtf8("\xe6\x94\xbe\xe9\x80\x81");  // 放送
    QByteArray shiftJis = "[DRMSchedule]\n";
    shiftJis += "Programme=\x95\xfa\x91\x97\n";

    const struct {
        const char* name;
        QByteArray bytes;
        int codePage;
        QString expected;
    } cases[] = {
        {"no mark: the code page", ansi, 1252, text},
        // Without a mark UTF-8 is read from the code page, as a download is.
        {"UTF-8 without a mark", utf8, 1252, DecodeAnsiText(utf8, 1252)},
        {"UTF-8 mark", "\xEF\xBB\xBF" + utf8, 1252, text},
        {"UTF-8 mark, another code page", "\xEF\xBB\xBF" + utf8, 932, text},
        {"UTF-16LE mark", "\xFF\xFE" + utf16Bytes(text, false), 1252, text},
        {"UTF-16BE mark", "\xFE\xFF" + utf16Bytes(text, true), 1252, text},
        {"UTF-16LE mark, leading null", "\xFF\xFE" + utf16Bytes(QChar(0) + text, false), 1252,
         QChar(0) + text},
        {"Shift-JIS without a mark", shiftJis, 932,
         "[DRMSchedule]\nProgramme=" + shiftJisName + "\n"},
        {"a mark only", "\xEF\xBB\xBF", 1252, ""},
        {"empty", "", 1252, ""},
    };
    // The mark itself never reaches the text, so a file with nothing else decodes as empty. A null
    // right after the mark is content and stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeScheduleFile(c.bytes, c.codePage), c.expected);
    }
    // Without a mark the two UTF-8 bytes of "ö", C3 and B6, are read as two separate characters in
    // code page 1252, so the name no longer matches.
    EXPECT_NE(programmeOf(DecodeScheduleFile(utf8, 1252), 10), FileProgramme);
    EXPECT_EQ(programmeOf(DecodeScheduleFile("\xFE\xFF" + utf16Bytes(text, true), 1252), 10),
              FileProgramme);
}

TEST(ScheduleFile, ReadsWholeFilesThroughLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString marked = dir.filePath("marked.ini");
    const QString text = DecodeAnsiText(ReadBytes(TestDataPath("schedule/browse.ini")), 1252);
    WriteBytes(marked, "\xFF\xFE" + utf16Bytes(text, false));
    const ScheduleFileText read = ReadScheduleFile(marked, 1252);
    EXPECT_TRUE(read.ok) << read.reason.toStdString();
    EXPECT_EQ(read.text, text);

    // The fixture has no mark, so this read depends on the code page argument, while the file
    // above ignores it.
    const ScheduleFileText fixture = ReadScheduleFile(TestDataPath("schedule/browse.ini"), 1252);
    EXPECT_EQ(fixture.text, text);

    // A link the listener picked is theirs: it is followed to the file.
    ASSERT_TRUE(MakeLink(marked, dir.filePath("link.ini")));
    EXPECT_EQ(ReadScheduleFile(dir.filePath("link.ini"), 1252).text, text);
}

TEST(ScheduleFile, RefusesWhatIsNoSmallRegularFileUnread) {
    // Each case gets its own directory, since every one creates its file under the same name.
    for (const HostilePath& c : HostileChosenPaths(MaxScheduleFileBytes)) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("chosen.ini");
        ASSERT_TRUE(c.make(dir.path(), path));
        const ScheduleFileText read = ReadScheduleFile(path, 1252);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.reason, c.reason);
        EXPECT_TRUE(read.text.isEmpty());
    }
    // Reading /dev/zero would never reach an end, and /dev/null would pass for an empty file, so
    // both must be refused as devices.
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        EXPECT_EQ(ReadScheduleFile(device, 1252).reason, QStringLiteral("The file is a device"))
            << device;
    }
}
