// Torn and half-formed text at the codec: an odd final byte of UTF-16 and half
// a surrogate pair must lose no more than the torn unit.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/TextCodec.h"
#include "support/TestFiles.h"

namespace {

// The code goes in by reference, and expectedCode is what it must hold afterwards; the two differ
// where detection is asked for.
struct OddByteCase {
    const char* name;
    QByteArray bytes;
    int32_t code;
    int32_t expectedCode;
    QString expectedText;
};

TEST(OddFinalByte, Utf16TextEndsAtTheLastWholeUnit) {
    // Lengths are given because the bytes hold nulls, and literals are split where a following A
    // would be read as part of the hex escape. In "LE marked" the 7 bytes are a two-byte mark, the
    // units 41 00 and 42 00, and a lone 43, which is dropped. In the surrogate case 3D D8 is a
    // whole unit, D83D, and stays; just A9 goes.
    const OddByteCase cases[] = {
        {"LE marked",
         QByteArray("\xFF\xFE"
                    "A\0B\0C",
                    7),
         Utf16LEEncoding, Utf16LEEncoding, QStringLiteral("AB")},
        {"LE detected",
         QByteArray("\xFF\xFE"
                    "A\0B\0C",
                    7),
         DetectEncoding, Utf16LEEncoding, QStringLiteral("AB")},
        {"BE marked", QByteArray("\xFE\xFF\0A\0B\0", 7), Utf16BEEncoding, Utf16BEEncoding,
         QStringLiteral("AB")},
        {"LE mark and one byte",
         QByteArray("\xFF\xFE"
                    "A",
                    3),
         Utf16LEEncoding, Utf16LEEncoding, QString()},
        {"LE unmarked", QByteArray("A\0B", 3), Utf16LEEncoding, Utf16LEEncoding,
         QStringLiteral("A")},
        {"half a surrogate pair",
         QByteArray("\xFF\xFE"
                    "A\0\x3D\xD8\xA9",
                    7),
         Utf16LEEncoding, Utf16LEEncoding, QStringLiteral("A") + QChar(0xD83D)},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.txt"));
    for (const OddByteCase& c : cases) {
        WriteBytes(path, c.bytes);
        // Each call gets its own copy because it may change the code, and the file and in-memory
        // routes must agree.
        int32_t fileCode = c.code;
        EXPECT_EQ(ReadTextFile(path, fileCode), c.expectedText) << c.name;
        EXPECT_EQ(fileCode, c.expectedCode) << c.name;
        int32_t byteCode = c.code;
        EXPECT_EQ(DecodeText(c.bytes, byteCode), c.expectedText) << c.name;
    }
}

// The expected bytes are the whole file; U+FFFD in UTF-8 is EF BF BD.
struct HalfPairCase {
    const char* name;
    QString text;
    QByteArray expected;
};

TEST(HalfSurrogatePair, IsWrittenAsAReplacementCharacterNotDropped) {
    // Half a pair can reach the writer when a long value is cut at 254 units.
    const HalfPairCase cases[] = {
        {"high at the end", QStringLiteral("AB") + QChar(0xD83D), QByteArray("AB\xEF\xBF\xBD")},
        {"high alone", QString(QChar(0xD83D)), QByteArray("\xEF\xBF\xBD")},
        {"low in the middle", QStringLiteral("A") + QChar(0xDE00) + QStringLiteral("B"),
         QByteArray("A\xEF\xBF\xBD"
                    "B")},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("half.txt"));
    for (const HalfPairCase& c : cases) {
        int32_t code = Utf8Encoding;
        // No mark is asked for, so the file begins with the text itself: "high alone" yields just
        // three bytes.
        EXPECT_TRUE(WriteTextFile(path, c.text, false, code, Utf8Encoding, false)) << c.name;
        EXPECT_EQ(ReadBytes(path), c.expected) << c.name;
    }
}

}  // namespace
