// Working copies nobody sane would write: huge declared counts, hundreds of
// megabytes of noise, a torn UTF-16 file. Each must end in lists (possibly
// empty) within bounded time and memory, and the files must be writable again.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "FileFixtures.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "support/ResourceBounds.h"
#include "support/TestFiles.h"

using namespace std::chrono_literals;

namespace {

// Counts are 16-bit in the receiver's format; nothing larger is ever loaded.
constexpr int MaxDeclaredRecords = 32767;

// The last line gets its CR LF too, so a caller can append more keys straight after the result, as
// countsFile does behind "[Total]".
QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) text += QByteArray(line) + "\r\n";
    return text;
}

// Brings a book up from whatever its directory holds. A file that does not exist is skipped, so a
// test may write just one of the two. Conversion has to come before LoadAllLists, because the
// tests write plain bytes and the loaders are given UTF-16. The function must return void for
// ASSERT_EQ to compile; a failed conversion leaves it before anything is loaded, and the caller's
// own count checks run next.
void startUp(StationBook& book) {
    for (const QString& path : {book.context().listFilePath, book.context().userFilePath}) {
        if (QFile::exists(path)) {
            ASSERT_EQ(ConvertWorkingCopyToUtf16(path), std::nullopt) << path.toStdString();
        }
    }
    LoadAllLists(book);
}

// Declares the same count for three lists and gives no record section for any of them. The count
// goes in as text, so "nan" or "1e9" reaches the parser exactly as spelled.
QByteArray countsFile(const char* count) {
    const QByteArray value(count);
    return crlf({"[Total]"}) + "drmnumber=" + value + "\r\namnumber=" + value +
           "\r\nfmnumber=" + value + "\r\n";
}

// Pairs the count as spelled in the file with the number of rows the loaders must make of it.
struct DeclaredCountCase {
    const char* count;
    int expectedRows;
};

class DeclaredCountWithoutRecords : public ::testing::TestWithParam<DeclaredCountCase> {};

TEST_P(DeclaredCountWithoutRecords, LoadsBoundedEmptyRowsAndWritesThemBack) {
    const DeclaredCountCase c = GetParam();
    const Deadline deadline(120s, "loading a huge declared count");
    // Reset before the book exists, so that the peak checked at the end covers both loads and the
    // write between them.
    ResetPeakResident();
    QTemporaryDir dir;
    StationBook book(dir.path());
    WriteBytes(book.context().listFilePath, countsFile(c.count));
    // The favourites are counted in the user file, so the fourth list needs its own declaration
    // there.
    WriteBytes(book.context().userFilePath,
               crlf({"[Total]"}) + "favnumber=" + QByteArray(c.count) + "\r\n");

    startUp(book);
    // This has to be an ASSERT: the checks below read row last, which would lie outside a shorter
    // list.
    for (const ListKind kind : AllListKinds)
        ASSERT_EQ(book.list(kind).count(), c.expectedRows) << static_cast<int>(kind);
    // Missing sections give empty rows; an empty AM frequency counts as 0.
    const int last = c.expectedRows - 1;
    // With 32767 rows, last is 32766, the far end of the list. A DRM row without a section equals
    // a default record, while AM and FM rows still get their derived columns.
    EXPECT_EQ(book.list(ListKind::DRM).record(last), StationRecord());
    EXPECT_EQ(book.list(ListKind::AM).text(last, Col::BAND), QStringLiteral("LW"));
    EXPECT_EQ(book.list(ListKind::FM).text(last, Col::FREQ), QStringLiteral("0"));
    EXPECT_EQ(book.list(ListKind::FM).text(last, Col::BAND), QStringLiteral("VHF"));

    ASSERT_TRUE(WriteListFiles(book).isEmpty());
    const QByteArray written = ReadBytes(book.context().listFilePath);
    // The file must declare the rows held, not the text it was loaded from: "1e9" comes back as
    // "drmnumber=32767".
    const QByteArray declared = "drmnumber=" + QByteArray::number(c.expectedRows) + "\r\n";
    EXPECT_TRUE(written.contains(declared));
    // Sections are numbered from 0, so 32767 rows end at [32766FMSchedule], and a
    // [32767FMSchedule] would be one too many.
    EXPECT_TRUE(written.contains("[" + QByteArray::number(last) + "FMSchedule]\r\n"));
    EXPECT_FALSE(written.contains("[" + QByteArray::number(last + 1) + "FMSchedule]"));

    // A second book on the same directory reads what the first one wrote. It goes through startUp
    // again because the written files are plain bytes, not UTF-16.
    StationBook again(dir.path());
    startUp(again);
    for (const ListKind kind : AllListKinds)
        EXPECT_EQ(again.list(kind).records(), book.list(kind).records()) << static_cast<int>(kind);
    // Four lists of 32767 rows are a few megabytes; a gigabyte means the
    // count was trusted somewhere.
    EXPECT_LT(PeakResidentMiB(), 1024);
}

// 65537 is 65536 + 1, so a count cut to 16 bits would give 1 row; expecting 32767 shows that it is
// limited instead. Likewise "1e9" must not be read as the 1 before its exponent.
INSTANTIATE_TEST_SUITE_P(Counts, DeclaredCountWithoutRecords,
                         ::testing::Values(DeclaredCountCase{"32767", MaxDeclaredRecords},
                                           DeclaredCountCase{"1e9", MaxDeclaredRecords},
                                           DeclaredCountCase{"1e308", MaxDeclaredRecords},
                                           DeclaredCountCase{"65537", MaxDeclaredRecords}),
                         [](const ::testing::TestParamInfo<DeclaredCountCase>& test) {
                             QByteArray name(test.param.count);
                             // Test names may hold only letters, digits and underscores. The four
                             // counts above need no replacing ("1e9" gives count_1e9), but a case
                             // with a sign or a point would.
                             name.replace('.', 'p').replace('-', 'm').replace('+', 'p');
                             return "count_" + name.toStdString();
                         });

TEST(DeclaredCountWithoutRecords, ImpossibleCountsAreBounded) {
    const Deadline deadline(60s, "loading impossible counts");
    // Negative counts end at 0, and so do the words "nan" and "inf" and the hexadecimal spelling
    // of 32767. "1e99999" is too large for a double yet still a number, so it ends at the upper
    // limit.
    const DeclaredCountCase cases[] = {{"-1e9", 0},
                                       {"-32768", 0},
                                       {"nan", 0},
                                       {"inf", 0},
                                       {"0x7fff", 0},
                                       {"-1e99999", 0},
                                       {"1e99999", MaxDeclaredRecords}};
    for (const DeclaredCountCase& c : cases) {
        // A fresh directory for each case keeps the files of the previous one out. No user file is
        // written here, and startUp skips it.
        QTemporaryDir dir;
        StationBook book(dir.path());
        WriteBytes(book.context().listFilePath, countsFile(c.count));
        startUp(book);
        EXPECT_EQ(book.list(ListKind::DRM).count(), c.expectedRows) << c.count;
        EXPECT_EQ(book.list(ListKind::FM).count(), c.expectedRows) << c.count;
    }
}

// Writes size bytes of noise without holding them in memory at once.
void writeNoise(const QString& path, qint64 size, uint64_t seed) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937_64 random(seed);
    QByteArray chunk(1 << 20, '\0');
    // The last step may take left below zero, so the write is cut to what remains: 1.5 MiB goes
    // out as 1 MiB, then 0.5 MiB.
    for (qint64 left = size; left > 0; left -= chunk.size()) {
        auto* words = reinterpret_cast<uint64_t*>(chunk.data());
        for (qsizetype i = 0; i < chunk.size() / 8; ++i) words[i] = random();
        ASSERT_EQ(file.write(chunk.constData(), std::min<qint64>(left, chunk.size())),
                  std::min<qint64>(left, chunk.size()));
    }
}

TEST(NoiseWorkingCopy, TwoHundredMegabytesLoadNothingAndLeaveTheOtherFileAlone) {
    const Deadline deadline(240s, "loading 200 MB of noise");
    ResetPeakResident();
    constexpr qint64 NoiseSize = 200LL * 1024 * 1024;
    QTemporaryDir dir;
    StationBook book(dir.path());
    writeNoise(book.context().listFilePath, NoiseSize, 20261218);
    // A failed ASSERT inside writeNoise returns only from that function, so the size is checked
    // here; a short file would make the test too easy.
    ASSERT_EQ(QFile(book.context().listFilePath).size(), NoiseSize);
    // A well-formed user file beside the noise: its favourite and its name must load as if the
    // other file were in order.
    WriteBytes(book.context().userFilePath,
               crlf({"[LAST]", "name=Kept", "[Total]", "favnumber=1", "[0FAVSchedule]",
                     "Programme=Fav", "Frequency=603", "TYPE=AM"}));

    startUp(book);
    EXPECT_EQ(book.list(ListKind::DRM).count(), 0);
    EXPECT_EQ(book.list(ListKind::AM).count(), 0);
    EXPECT_EQ(book.list(ListKind::FM).count(), 0);
    ASSERT_EQ(book.list(ListKind::Favourite).count(), 1);
    // The file holds a bare 603; loading adds the unit, hence "603  kHz" with two spaces.
    EXPECT_EQ(
        book.list(ListKind::Favourite).record(0),
        StationRecord(QStringLiteral("Fav"), QStringLiteral("603  kHz"), QStringLiteral("AM")));
    EXPECT_EQ(book.context().lastName, QStringLiteral("Kept"));

    ASSERT_TRUE(WriteListFiles(book).isEmpty());
    EXPECT_EQ(
        ReadBytes(book.context().listFilePath),
        crlf({" ", "[Total]", "drmnumber=0", "amnumber=0", "fmnumber=0", "", "[qlt update end]"}));
    // The noise is read whole, as UTF-8 then as UTF-16: a few times its size
    // (more under the sanitizers), never unbounded.
    std::printf("peak resident size %ld MiB\n", PeakResidentMiB());
    // For 200 MiB of noise the limit is 2000 MiB.
    EXPECT_LT(PeakResidentMiB(), 10 * NoiseSize / (1024 * 1024));
}

TEST(OddFinalByte, WorkingCopyStillLoadsItsRecords) {
    QTemporaryDir dir;
    StationBook book(dir.path());
    // No CR LF follows the last value, so the stray byte added below comes directly after 3995 and
    // must not end up in the frequency.
    const QString text = QStringLiteral(
        " \r\n[Total]\r\ndrmnumber=1\r\n[0DRMSchedule]\r\nProgramme=Radio A\r\n"
        "StartStopTimeUTC=06:00-07:00\r\nTarget=Europe\r\nFrequency=3995");
    // FF FE is the byte order mark of little-endian UTF-16.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append('\x0D');  // a torn final unit
    WriteBytes(book.context().listFilePath, bytes);

    // The bytes are UTF-16 already, so the loaders are called directly, without the conversion in
    // startUp.
    LoadAllLists(book);
    ASSERT_EQ(book.list(ListKind::DRM).count(), 1);
    EXPECT_EQ(book.list(ListKind::DRM).record(0),
              StationRecord(QStringLiteral("Radio A"), QStringLiteral("3995"),
                            QStringLiteral("06:00-07:00"), QStringLiteral("Europe")));
}

// A value holding line breaks or NULs, however it reached a list, stays inside
// its own key: the files keep one [Total] and no NUL, and the next start reads
// every record whole.
TEST(LineBreaksInValues, RecordsKeepTheirKeysAcrossAClose) {
    // Each CR, LF or NUL becomes one space, so "x\r\n[Total]" is read back with two spaces
    // between. Spaces at the ends are trimmed on reading: "\r\nRadio\n" comes back as "Radio". The
    // NUL is added as a QChar because a plain literal would end there.
    const struct {
        const char* name;
        QString value;
        QString loaded;  // as the next start reads it
    } cases[] = {
        {"CR LF and a section", "x\r\n[Total]\r\ndrmnumber=0", "x  [Total]  drmnumber=0"},
        {"lone LF", "a\nb", "a b"},
        {"lone CR", "a\rb", "a b"},
        {"NUL", QString("a") + QChar(0) + "b", "a b"},
        {"breaks at the ends", "\r\nRadio\n", "Radio"},
        {"a header alone", "\n[0DRMSchedule]", "[0DRMSchedule]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        StationBook book(dir.path());
        book.list(ListKind::DRM).append(StationRecord(c.value, "5990", "08:00-09:00", c.value));
        // An ordinary record behind the odd one shows whether the value spilled into its
        // neighbour.
        book.list(ListKind::DRM).append(StationRecord("Next", "6000", "09:00-10:00", "Asia"));
        book.list(ListKind::Favourite).append(StationRecord(c.value, "603  kHz", "AM"));
        book.context().lastName = c.value;
        ASSERT_TRUE(WriteListFiles(book).isEmpty());
        for (const QString& path : {book.context().listFilePath, book.context().userFilePath}) {
            const QByteArray bytes = ReadBytes(path);
            EXPECT_FALSE(bytes.contains('\0'));
            // The line break in front restricts the count to real header lines; a "[Total]" inside
            // a value follows other text on its line and does not match.
            EXPECT_EQ(bytes.count("\n[Total]\r\n"), 1);
        }

        StationBook again(dir.path());
        startUp(again);
        ASSERT_EQ(again.list(ListKind::DRM).count(), 2);
        EXPECT_EQ(again.list(ListKind::DRM).record(0),
                  StationRecord(c.loaded, "5990", "08:00-09:00", c.loaded));
        EXPECT_EQ(again.list(ListKind::DRM).record(1),
                  StationRecord("Next", "6000", "09:00-10:00", "Asia"));
        ASSERT_EQ(again.list(ListKind::Favourite).count(), 1);
        EXPECT_EQ(again.list(ListKind::Favourite).record(0),
                  StationRecord(c.loaded, "603  kHz", "AM"));
        EXPECT_EQ(again.context().lastName, c.loaded);
    }
}

}  // namespace
