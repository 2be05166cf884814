/*
 * Checks the INI-style file that stores the list of schedule sources, one section for each source,
 * together with the rules a source must meet. SourcesFileBytes and ParseSourcesFile convert
 * between the list and bytes, while WriteSourcesFile and ReadSourcesFile add the handling of the
 * file on disk. Reading moves a file it cannot use to another name and says so in a note, which
 * leaves the path free for the next write. Writing returns nullopt on success and refuses to go
 * through a link. SourceRefusal and FirstEnabledDrmSource are checked on lists in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "schedule/network/ScheduleSourcesFile.h"
#include "support/HostilePaths.h"
#include "support/TestFiles.h"

namespace sources_file_test {

ScheduleSource source(const char* name, ScheduleSource::Kind kind, const char* address) {
    ScheduleSource s;
    s.name = QString::fromUtf8(name);
    s.kind = kind;
    s.address = QString::fromUtf8(address);
    return s;
}

// The values are picked to strain the format: a name outside ASCII, equals signs in an address and
// in a quoted etag, and a colon in a result. Other tests rely on the order, with the enabled DRM
// source first and the disabled shortwave one second.
ScheduleSources sample() {
    ScheduleSource drm = source("DRM Ä-schedule", ScheduleSource::Kind::Drm,
                                "https://drm.example/cgi-bin/dbgate.pl?htx=drm/scheduleini2");
    drm.lastFetched = QDateTime(QDate(2026, 3, 30), QTime(6, 10), Qt::UTC);
    drm.lastChecked = QDateTime(QDate(2026, 4, 2), QTime(7, 0), Qt::UTC);
    drm.etag = "\"abc=1\"";
    drm.lastModified = "Mon, 30 Mar 2026 06:00:00 GMT";
    drm.size = 123456;
    drm.lastResult = QStringLiteral("unchanged");
    ScheduleSource sw = source("Shortwave schedule", ScheduleSource::Kind::Shortwave,
                               "http://sw.example/sked-{season}.csv");
    sw.enabled = false;
    sw.season = QStringLiteral("b25");
    sw.lastResult = QStringLiteral("https://x: HTTP 404 Not Found");
    return {drm, sw};
}

TEST(ScheduleSourcesFile, WrittenAndReadBack) {
    QTemporaryDir temp;
    const QString path = temp.filePath("config/tunebook/sources.ini");
    // A file that does not exist reads as an empty list without a note, so a first start is not
    // reported as a problem.
    EXPECT_EQ(ReadSourcesFile(path).sources, ScheduleSources());
    EXPECT_TRUE(ReadSourcesFile(path).note.isEmpty());
    // The folders config and tunebook do not exist yet; writing has to create them.
    ASSERT_EQ(WriteSourcesFile(path, sample()), std::nullopt);
    const SourcesFileRead read = ReadSourcesFile(path);
    EXPECT_TRUE(read.note.isEmpty());
    EXPECT_EQ(read.sources, sample());
    // For a good file, peeking gives the same list as the full read.
    EXPECT_EQ(PeekSourcesFile(path), sample());
    // Atomically replaced: nothing but the one file.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("sources.ini")});
}

TEST(ScheduleSourcesFile, ValuesFromServersStayOneLine) {
    ScheduleSources sources = sample();
    sources[0].lastResult = QStringLiteral("bad\r\n[Injected]\nKind=drm");
    sources[0].etag = "\"x\"\n[Other]";
    const std::optional<ScheduleSources> back = ParseSourcesFile(SourcesFileBytes(sources));
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2);
    // A line break kept in the value would cut it to "bad" and open a section [Injected]. CR and
    // LF each become one space, hence the two spaces after "bad".
    EXPECT_EQ((*back)[0].lastResult, QStringLiteral("bad  [Injected] Kind=drm"));
}

TEST(ScheduleSourcesFile, SectionsThatGiveNoSourceAreLeftOut) {
    // Only Good and Size survive. The others lack a known kind, use ftp, repeat the name Good in
    // another case, or put {season} in the address of a DRM source. An unknown key does not cost a
    // section its place.
    const QByteArray bytes =
        "; a comment\n"
        "[Good]\nKind=drm\nAddress=https://a.example/s.ini\n"
        "[No kind]\nAddress=https://b.example/s.ini\n"
        "[Odd kind]\nKind=fm\nAddress=https://b.example/s.ini\n"
        "[Ftp]\nKind=drm\nAddress=ftp://c.example/s.ini\n"
        "[good]\nKind=shortwave\nAddress=https://d.example/s.csv\n"
        "[Season on DRM]\nKind=drm\nAddress=https://d.example/{season}.ini\n"
        "[Size]\nKind=shortwave\nAddress=https://e.example/sked-{season}.csv\nSize=-5\n"
        "Unknown=kept quiet\n";
    const std::optional<ScheduleSources> sources = ParseSourcesFile(bytes);
    ASSERT_TRUE(sources.has_value());
    ASSERT_EQ(sources->size(), 2);
    EXPECT_EQ((*sources)[0].name, QStringLiteral("Good"));
    EXPECT_EQ((*sources)[1].name, QStringLiteral("Size"));
    // A negative size in the file is not taken over: -5 reads as -1.
    EXPECT_EQ((*sources)[1].size, -1);
}

TEST(ScheduleSourcesFile, BytesThatAreNoSourcesFile) {
    // In turn: a key before any section, a header without its closing bracket, a line without an
    // equals sign, bytes that are not UTF-8, and the start of a binary. One such line makes the
    // whole text fail, unlike a section that merely gives no source. The last literal is split so
    // that the E is not read as a further digit of \x7F.
    for (const QByteArray& bytes :
         {QByteArray("Kind=drm\n"), QByteArray("[Open\nKind=drm\n"),
          QByteArray("[A]\njust words\n"), QByteArray("[A]\nKind=drm\n\xFF\xFE\n"),
          QByteArray("\x7F"
                     "ELF\x02\x01\x01",
                     7)})
        EXPECT_FALSE(ParseSourcesFile(bytes).has_value()) << bytes.toStdString();
    // Empty input is a valid file with no sources, which differs from the nullopt above.
    EXPECT_EQ(ParseSourcesFile(""), ScheduleSources());
}

TEST(ScheduleSourcesFile, HostileFilesAreSetAsideWithOneNote) {
    const struct {
        const char* name;
        std::function<bool(const QString& dir, const QString& path)> make;
    } cases[] = {
        {"garbage",
         [](const QString&, const QString& path) {
             // The length is given because the data starts with a zero byte, where a plain C
             // string would end.
             WriteBytes(path, QByteArray("\x00\x01garbage\n", 10));
             return true;
         }},
        {"FIFO", [](const QString&, const QString& path) { return MakeFifo(path); }},
        {"link",
         [](const QString& dir, const QString& path) {
             WriteBytes(dir + "/elsewhere.ini", "[A]\nKind=drm\nAddress=http://a.example/\n");
             return MakeLink(dir + "/elsewhere.ini", path);
         }},
        {"100 MB",
         [](const QString&, const QString& path) { return MakeSparseFile(path, 100'000'000); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temp;
        const QString path = temp.filePath("sources.ini");
        ASSERT_TRUE(c.make(temp.path(), path));
        // A fixed time makes the name of the moved file predictable: 08:00 UTC on 1 April 2026
        // becomes 20260401T080000Z.
        const QDateTime now(QDate(2026, 4, 1), QTime(8, 0), Qt::UTC);
        const SourcesFileRead read = ReadSourcesFile(path, now);
        EXPECT_TRUE(read.sources.isEmpty());
        EXPECT_TRUE(read.writable);
        const QString aside = path + ".unreadable-20260401T080000Z";
        EXPECT_TRUE(read.note.contains(aside)) << read.note.toStdString();
        // exists() follows links and is false for a dangling one, so isSymLink() is asked as well.
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_TRUE(QFileInfo(aside).exists() || QFileInfo(aside).isSymLink());
        // Set aside once: the next read finds nothing and says nothing.
        EXPECT_TRUE(ReadSourcesFile(path, now).note.isEmpty());
        // A link is moved as the link; what it named is left as it was.
        if (QFileInfo(aside).isSymLink()) {
            EXPECT_EQ(ReadBytes(temp.filePath("elsewhere.ini")),
                      "[A]\nKind=drm\nAddress=http://a.example/\n");
        }
        // With the unusable file out of the way, the same path can be written and read as usual.
        ASSERT_EQ(WriteSourcesFile(path, sample()), std::nullopt);
        EXPECT_EQ(ReadSourcesFile(path).sources, sample());
    }
}

TEST(ScheduleSourcesFile, NeverWrittenThroughALink) {
    QTemporaryDir temp;
    const QString path = temp.filePath("sources.ini");
    WriteBytes(temp.filePath("target.ini"), "keep me");
    ASSERT_TRUE(MakeLink(temp.filePath("target.ini"), path));
    // Unlike reading, which moves a link aside, writing leaves it in place and reports an error.
    EXPECT_NE(WriteSourcesFile(path, sample()), std::nullopt);
    EXPECT_EQ(ReadBytes(temp.filePath("target.ini")), "keep me");
}

TEST(ScheduleSource, RefusalsInWords) {
    const ScheduleSources others = sample();
    const struct {
        ScheduleSource source;
        bool refused;
    } cases[] = {
        {source("New", ScheduleSource::Kind::Drm, "https://n.example/s.ini"), false},
        {source("New", ScheduleSource::Kind::Shortwave, "https://n.example/sked-{season}.csv"),
         false},
        {source("", ScheduleSource::Kind::Drm, "https://n.example/s.ini"), true},
        {source(" New", ScheduleSource::Kind::Drm, "https://n.example/s.ini"), true},
        {source("Ne[w]", ScheduleSource::Kind::Drm, "https://n.example/s.ini"), true},
        {source("shortwave SCHEDULE", ScheduleSource::Kind::Drm, "https://n.example/s.ini"), true},
        {source("New", ScheduleSource::Kind::Drm, "file:///etc/passwd"), true},
        {source("New", ScheduleSource::Kind::Drm, "https://"), true},
        {source("New", ScheduleSource::Kind::Drm, "HTTPS://n.example/"), true},
        {source("New", ScheduleSource::Kind::Drm, "https://n.example/{season}.ini"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.name.toStdString() + " " + c.source.address.toStdString());
        EXPECT_EQ(!SourceRefusal(c.source, others).isEmpty(), c.refused);
    }
    // The result points into the list that was passed in, so it is valid only as long as that list
    // is neither changed nor destroyed.
    EXPECT_EQ(FirstEnabledDrmSource(others), &others[0]);
    ScheduleSources none = others;
    none[0].enabled = false;
    // The remaining source is a disabled shortwave one, so none qualifies and the result is null.
    EXPECT_EQ(FirstEnabledDrmSource(none), nullptr);
}

}  // namespace sources_file_test
