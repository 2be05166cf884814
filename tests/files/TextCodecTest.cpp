/*
 * Pins the text codec to exact bytes, mostly through tables of cases. Encodings travel as numbers:
 * 1 is UTF-8, 2 and 3 are UTF-16 little and big endian, 4 and 5 go with the two UTF-32 marks, 0 is
 * text without a mark, and -1 asks the codec to find out. The code is passed by reference and may
 * change, so the read and write tables check it after the call as well. The last two tests hold
 * the direct UTF-8 to UTF-16LE conversion to the result of DecodeText followed by EncodeText.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "files/TextCodec.h"
#include "support/TestFiles.h"

using namespace std::literals;

namespace {
// Exactly these code units: no mark handling, nulls kept.
QString Text(std::u16string_view units) {
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}
}  // namespace

TEST(TextCodec, DetectsTheMarkByTheFirstTestThatHolds) {
    // FF FE 00 00 also begins with the UTF-16LE mark FF FE, so the four-byte mark has to win. Two
    // bytes FF FE give the same lead value once the missing ones count as zero, hence code 4 and a
    // mark length of 4.
    const struct {
        const char* bytes;
        int32_t code;
        int length;
    } cases[] = {
        {"FF FE 00 00", 4, 4}, {"00 00 FE FF", 5, 4}, {"FF FE", 4, 4},  // zero-filled: UTF-32LE
        {"FF FE 41 00", 2, 2}, {"FF FE 00 01", 2, 2}, {"FE FF 00 41", 3, 2}, {"EF BB BF 41", 1, 3},
        {"EF BB BF", 1, 3},    {"EF BB 41", 0, 0},    {"41 42 43 44", 0, 0}, {"", 0, 0},
        {"00 00 FF FE", 0, 0},
    };
    for (const auto& c : cases) {
        const QByteArray b = Hex(c.bytes);
        uint32_t lead = 0;
        // The first byte lands in the low eight bits: FF FE 41 00 becomes 0x0041FEFF.
        for (int i = 0; i < b.size() && i < 4; ++i) lead |= uint32_t(uchar(b[i])) << (8 * i);
        const DetectedEncoding d = DetectTextEncoding(lead);
        EXPECT_EQ(d.code, c.code) << c.bytes;
        EXPECT_EQ(d.markLength, c.length) << c.bytes;
    }
}

TEST(TextCodec, MarksAsValueAndLength) {
    // Values hold the mark's first byte lowest, so EF BB BF is 0xBFBBEF. Codes without a mark have
    // length 0, and their value is not compared.
    const struct {
        int32_t code;
        uint32_t value;
        int length;
    } cases[] = {
        {1, 0xBFBBEF, 3},   {2, 0xFEFF, 2}, {3, 0xFFFE, 2}, {4, 0x0000FEFF, 4},
        {5, 0xFFFE0000, 4}, {0, 0, 0},      {-1, 0, 0},     {6, 0, 0},
    };
    for (const auto& c : cases) {
        const EncodingMarkValue m = EncodingMark(c.code);
        EXPECT_EQ(m.length, c.length) << c.code;
        if (c.length > 0) {
            EXPECT_EQ(m.value, c.value) << c.code;
        }
    }
}

TEST(TextCodec, ReadsEachEncodingWithItsExactBytes) {
    // With -1 the mark picks the code, and 0 results when none is found; a given code stays as it
    // is, even 6 or -2, which yield no text. A mark is skipped when it belongs to the code in use:
    // FF FE 41 00 read as code 3 gives the units FFFE and 4100. The UTF-32 marks are recognised,
    // but the text comes back empty.
    const struct {
        const char* bytes;
        int32_t code;
        std::u16string_view text;
        int32_t codeAfter;
    } cases[] = {
        {"FF FE 41 00 42 00", 2, u"AB"sv, 2},
        {"FF FE 41 00 42 00", -1, u"AB"sv, 2},
        {"EF BB BF 41", 1, u"A"sv, 1},
        {"41 42", 1, u"AB"sv, 1},
        {"41 42", -1, u"AB"sv, 0},
        {"41 42", 0, u"AB"sv, 0},
        // A mark of another encoding is content: FF and FE are invalid UTF-8.
        {"FF FE 41 00", 1, u"\uFFFD\uFFFDA\u0000"sv, 1},
        {"FF FE 41 00", 3, u"\uFFFE\u4100"sv, 3},
        {"FF FE", -1, u""sv, 4},
        {"FF FE 00 00 41 00 00 00", -1, u""sv, 4},
        {"00 00 FE FF 00 00 00 41", -1, u""sv, 5},
        {"FE FF 00 41 4E 2D", -1, u"A\u4E2D"sv, 3},
        {"FE FF 00 41", 3, u"A"sv, 3},
        {"FE FF", 3, u""sv, 3},
        {"FF FE 41 00 42", 2, u"A"sv, 2},  // odd final byte dropped
        {"FF FE 2D 4E 87 65", 2, u"\u4E2D\u6587"sv, 2},
        {"EF BB BF E4 B8 AD", -1, u"\u4E2D"sv, 1},
        {"EF BB BF EF BB BF 41", 1, u"\uFEFFA"sv, 1},  // only the first mark is skipped
        {"41 C3 28 42", 1, u"A\uFFFD(B"sv, 1},
        {"E4 B8", 1, u"\uFFFD\uFFFD"sv, 1},  // truncated sequence at the end
        {"", 1, u""sv, 1},
        {"", -1, u""sv, 0},
        {"41", 6, u""sv, 6},
        {"41", -2, u""sv, -2},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    for (const auto& c : cases) {
        WriteBytes(path, Hex(c.bytes));
        int32_t code = c.code;
        EXPECT_EQ(ReadTextFile(path, code), Text(c.text)) << c.bytes << " code " << c.code;
        EXPECT_EQ(code, c.codeAfter) << c.bytes << " code " << c.code;
    }
}

TEST(TextCodec, ReadingAMissingFileGivesNothingAndKeepsTheCode) {
    QTemporaryDir dir;
    int32_t code = -1;
    EXPECT_TRUE(ReadTextFile(dir.filePath("none.txt"), code).isEmpty());
    // An existing empty file differs: there -1 becomes 0, as in the table above.
    EXPECT_EQ(code, -1);
}

TEST(TextCodec, WritesEachEncodingWithItsExactBytes) {
    const char* const Missing = nullptr;
    // When appending with -1, the mark already in the file decides, so FE FF 00 41 turns the code
    // into 3; a missing or empty file falls back to defaultCode. Appending to FF FE 41 00 adds 42
    // 00 without a second mark. Codes 4 and 5 write their mark and then fail, unless the text is
    // empty. Without append, -1 is refused.
    const struct {
        const char* existing;  // nullptr: no file
        std::u16string_view text;
        bool append;
        int32_t code;
        int32_t defaultCode;
        bool writeMark;
        bool result;
        const char* after;
        int32_t codeAfter;
    } cases[] = {
        {Missing, u" ", false, 1, 1, true, true, "EF BB BF 20", 1},
        {Missing, u" ", false, 2, 2, true, true, "FF FE 20 00", 2},
        {Missing, u" ", false, 3, 3, true, true, "FE FF 00 20", 3},
        {Missing, u"\u00E9\u4E2D", false, 1, 1, false, true, "C3 A9 E4 B8 AD", 1},
        {Missing, u"\u4E2D", false, 2, 2, false, true, "2D 4E", 2},
        {Missing, u"A", false, 0, 0, true, true, "41", 0},
        {Missing, u"A", false, 4, 4, true, false, "FF FE 00 00", 4},
        {Missing, u"A", false, 5, 5, true, false, "00 00 FE FF", 5},
        {Missing, u"", false, 4, 4, true, true, "FF FE 00 00", 4},
        {"41 42 43 44", u"", false, 1, 1, false, true, "", 1},
        {"41 42 43 44", u"x", false, 1, 1, false, true, "78", 1},
        {"FF FE 41 00", u"B", true, 2, 2, true, true, "FF FE 41 00 42 00", 2},
        {"FF FE 41 00", u"B", true, -1, 1, true, true, "FF FE 41 00 42 00", 2},
        {"FE FF 00 41", u"B", true, -1, 1, true, true, "FE FF 00 41 00 42", 3},
        {"61 62", u"x", true, 1, 1, true, true, "61 62 78", 1},
        {Missing, u"B", true, -1, 2, true, true, "FF FE 42 00", 2},
        {"", u"B", true, -1, 1, false, true, "42", 1},
        {"", u"B", true, -1, 3, true, true, "FE FF 00 42", 3},
        // Refused: the file is not touched.
        {"41 42", u"x", false, -1, 1, true, false, "41 42", -1},
        {"41 42", u"x", false, 6, 1, true, false, "41 42", 6},
        {"41 42", u"x", true, -2, 1, true, false, "41 42", -2},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    for (const auto& c : cases) {
        // Clears the previous case's file, so that Missing really means no file.
        QFile::remove(path);
        if (c.existing) WriteBytes(path, Hex(c.existing));
        int32_t code = c.code;
        const QString text = Text(c.text);
        const std::string label = QString("%1 '%2' append %3 code %4")
                                      .arg(c.existing ? c.existing : "none", text)
                                      .arg(c.append)
                                      .arg(c.code)
                                      .toStdString();
        EXPECT_EQ(WriteTextFile(path, text, c.append, code, c.defaultCode, c.writeMark), c.result)
            << label;
        EXPECT_EQ(Shown(ReadBytes(path)), Shown(Hex(c.after))) << label;
        EXPECT_EQ(code, c.codeAfter) << label;
    }
}

TEST(TextCodec, RefusedWriteCreatesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    // Replacing needs a definite code. The refusal has to come before the file is opened for
    // writing, or an empty file would be left behind.
    int32_t code = -1;
    EXPECT_FALSE(WriteTextFile(path, "x", false, code, 1, true));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextCodec, WriteIntoAMissingFolderFails) {
    QTemporaryDir dir;
    int32_t code = 1;
    EXPECT_FALSE(WriteTextFile(dir.filePath("no/such/t.txt"), "x", false, code, 1, true));
}

TEST(TextCodec, ConversionsRoundTripEveryPlane) {
    // The characters take one to four bytes in UTF-8; U+1F4FB needs four there and a surrogate
    // pair in UTF-16. The CR LF must come through unchanged.
    const QString text = QString::fromUtf16(u"Radio \u4E2D\u6587 \U0001F4FB \u00E9\r\n[x]=y");
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    for (int32_t code : {1, 2, 3}) {
        int32_t written = code;
        ASSERT_TRUE(WriteTextFile(path, text, false, written, code, true)) << code;
        // Reading starts from -1, so the mark written just before has to identify the encoding.
        int32_t read = -1;
        EXPECT_EQ(ReadTextFile(path, read), text) << code;
        EXPECT_EQ(read, code);
    }
}

// Start-up's conversion in memory gives the bytes of ReadTextFile(path, 1) then
// WriteTextFile(path, text, false, 2, 2, true), and its text reads in place.
TEST(TextCodec, Utf8ToMarkedUtf16LEIsTheConversionOfTheCodes) {
    const QByteArray cases[] = {
        "",
        " ",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "A",  // a second mark is content
        "\xEF\xBB\xBF [Total]\r\n",
        "\xFF\xFE\x41\x00",  // not a UTF-8 mark: content
        "\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x93\xBB",
        "\x80\xC3\xED\xA0\x80\xF4\x90\x80\x80 invalid",
        "ends in a cut sequence \xE4\xB8",
        QByteArray(70000, 'x'),
    };
    for (const QByteArray& utf8 : cases) {
        int32_t code = Utf8Encoding;
        const QString text = DecodeText(utf8, code);
        QByteArray expected;
        EncodeText(text, Utf16LEEncoding, true, expected);
        const QByteArray converted = Utf8ToMarkedUtf16LE(utf8);
        EXPECT_EQ(converted, expected) << Shown(utf8);
        EXPECT_EQ(MarkedUtf16LEText(converted), text) << Shown(utf8);
        // Spare room is limited to a quarter of the size plus 16 bytes: 70000 letters become
        // 140002 bytes, which allows a capacity of 175018.
        EXPECT_LE(converted.capacity(), converted.size() + converted.size() / 4 + 16)
            << "room kept beyond the bytes: " << Shown(utf8);
    }
}

// Working copies of megabytes are decoded in parts at once; the bytes must be
// those of one decoder over the whole, wherever a fault lies.
TEST(TextCodec, Utf8ToMarkedUtf16LEOfMegabytesIsTheWholeConversion) {
    QByteArray lines;
    // The running number makes each section different, so parts joined in the wrong order would
    // show.
    for (int i = 0; lines.size() < 3 * 1024 * 1024; ++i)
        lines += "[" + QByteArray::number(i) +
                 "DRMSchedule]\r\nProgramme=\xC3\x89t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 "
                 "\xF0\x9F\x93\xBB \xEF\xBF\xBE\r\nTarget=Europe\r\n";
    // The place is a fraction of the length in bytes, so it may fall inside a line or a multi-byte
    // character. The insertion works on a copy, leaving lines whole for the next case.
    const auto withAt = [&](double where, QByteArrayView bytes) {
        QByteArray out = lines;
        out.insert(qsizetype(double(out.size()) * where), bytes.data(), bytes.size());
        return out;
    };
    const QByteArray cases[] = {
        "\xEF\xBB\xBF" + lines,
        "\xEF\xBB\xBF\xEF\xBB\xBF" + lines,   // a second mark is content
        withAt(0.5, "\x80"),                  // a lone continuation byte
        withAt(0.25, "\xE4\xB8\n"),           // a sequence cut by a line end
        withAt(0.75, "\xED\xA0\x80"),         // a surrogate
        withAt(0.9, "\xC0\xAF"),              // an overlong form
        lines + "\xF0\x9F",                   // cut at the very end
        QByteArray(3 * 1024 * 1024, '\xA0'),  // no line end, nothing valid
        QByteArray(3 * 1024 * 1024, 'x') + "\n\n",
    };
    for (const QByteArray& utf8 : cases) {
        int32_t code = Utf8Encoding;
        QByteArray expected;
        EncodeText(DecodeText(utf8, code), Utf16LEEncoding, true, expected);
        const QByteArray converted = Utf8ToMarkedUtf16LE(utf8);
        // Sizes are compared first and contents with a plain ==, so a failure does not print
        // megabytes. The label needs at least 40 bytes of input, which each case has.
        ASSERT_EQ(converted.size(), expected.size()) << Shown(utf8.first(40));
        EXPECT_TRUE(converted == expected) << Shown(utf8.first(40));
    }
}
