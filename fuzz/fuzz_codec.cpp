// Any bytes through the codec: decoded with every code, as a file and as bytes;
// the decoded text written back with every code, plain and appended.
//
// Input: one byte of switches (bit 0 writes marks, bits 1-7 split the rest),
// then the file's bytes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/TextCodec.h"

namespace {

// Atomic replacement syncs to disk; in memory that costs nothing, and the
// fuzzer runs hundreds of times faster.
QString scratchTemplate() {
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isWritable()
               ? memory + QStringLiteral("/tunebook-fuzz-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/tunebook-fuzz-XXXXXX");
}

const int32_t AllCodes[] = {DetectEncoding,  CodePageEncoding, Utf8Encoding,   Utf16LEEncoding,
                            Utf16BEEncoding, Utf32LEEncoding,  Utf32BEEncoding};
const int32_t BadCodes[] = {-2, 6, INT32_MIN, INT32_MAX};

[[noreturn]] void fail(const char* what, int32_t code) {
    std::fprintf(stderr, "fuzz_codec: %s (code %d)\n", what, static_cast<int>(code));
    std::abort();
}

const QString& scratchPath() {
    static QTemporaryDir dir(scratchTemplate());
    static const QString path = dir.filePath(QStringLiteral("text.txt"));
    return path;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot prepare the scratch file", 0);
}

uint32_t leadBytes(const QByteArray& bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return value;
}

QByteArray markBytes(int32_t code) {
    const EncodingMarkValue mark = EncodingMark(code);
    QByteArray bytes;
    for (int i = 0; i < mark.length; ++i)
        bytes.append(static_cast<char>((mark.value >> (8 * i)) & 0xFF));
    return bytes;
}

QByteArray utf16Bytes(const QString& text, bool bigEndian) {
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF);
        const char high = static_cast<char>(c.unicode() >> 8);
        if (bigEndian) {
            bytes.append(high);
            bytes.append(low);
        } else {
            bytes.append(low);
            bytes.append(high);
        }
    }
    return bytes;
}

// The bytes a write without append must leave, or a null array where the
// encoding's output is not ours to predict (the locale's code page, UTF-8 of
// text that is not valid UTF-16).
QByteArray expectedFile(const QString& text, int32_t code, bool writeMark) {
    const QByteArray mark = writeMark ? markBytes(code) : QByteArray("");
    switch (code) {
        case Utf8Encoding:
            if (!QStringView(text).isValidUtf16()) return {};
            return mark + text.toUtf8();
        case Utf16LEEncoding:
            return mark + utf16Bytes(text, false);
        case Utf16BEEncoding:
            return mark + utf16Bytes(text, true);
        case Utf32LEEncoding:
        case Utf32BEEncoding:
            return mark;
        default:
            return {};
    }
}

void checkDecoding(const QByteArray& bytes) {
    writeBytes(scratchPath(), bytes);
    const DetectedEncoding detected = DetectTextEncoding(leadBytes(bytes));
    for (const int32_t given : AllCodes) {
        int32_t byteCode = given;
        const QString fromBytes = DecodeText(bytes, byteCode);
        int32_t fileCode = given;
        const QString fromFile = ReadTextFile(scratchPath(), fileCode);
        if (fromFile != fromBytes || fileCode != byteCode)
            fail("reading the file differs from decoding its bytes", given);
        const int32_t code = given == DetectEncoding ? detected.code : given;
        if (byteCode != code) fail("the detected code is not handed back", given);
        const qsizetype skipped = code == detected.code ? detected.markLength : 0;
        if (code == Utf16LEEncoding || code == Utf16BEEncoding) {
            // Every whole code unit after the mark is one character, as stored;
            // an odd final byte is no character.
            QString units;
            for (qsizetype i = skipped; i + 1 < bytes.size(); i += 2) {
                const auto first = static_cast<uint8_t>(bytes[i]);
                const auto second = static_cast<uint8_t>(bytes[i + 1]);
                units.append(QChar(code == Utf16LEEncoding ? char16_t(first | second << 8)
                                                           : char16_t(second | first << 8)));
            }
            if (fromBytes != units) fail("UTF-16 content not decoded unit by unit", code);
        }
        if ((code == Utf32LEEncoding || code == Utf32BEEncoding) && !fromBytes.isEmpty())
            fail("UTF-32 is not decoded, the text must be empty", code);
    }
    for (const int32_t bad : BadCodes) {
        int32_t code = bad;
        if (!ReadTextFile(scratchPath(), code).isEmpty()) fail("a bad code read something", bad);
    }
}

void checkWriting(const QString& text, const QString& tail, bool writeMark) {
    const QString& path = scratchPath();
    for (const int32_t given : AllCodes) {
        if (given == DetectEncoding) continue;
        int32_t code = given;
        const bool ok = WriteTextFile(path, text, false, code, given, writeMark);
        if (code != given) fail("a plain write changed the code", given);
        const bool encodable = given != Utf32LEEncoding && given != Utf32BEEncoding;
        if (given != CodePageEncoding && ok != (encodable || text.isEmpty()))
            fail("wrong result of a write", given);
        const QByteArray written = readBytes(path);
        const QByteArray expected = expectedFile(text, given, writeMark);
        if (!expected.isNull() && written != expected) fail("written bytes differ", given);

        // Read back as the same code: with its mark the text comes back whole,
        // unless the mark plus the text's first bytes spell another mark.
        int32_t readCode = given;
        const QString back = ReadTextFile(path, readCode);
        const DetectedEncoding detected = DetectTextEncoding(leadBytes(written));
        const bool markFound =
            detected.code == given && detected.markLength == markBytes(given).size();
        if (writeMark && markFound && !expected.isNull() && encodable && back != text)
            fail("text written with its mark does not read back", given);

        // Appending with the file's own code found from its mark.
        if (!writeMark || !markFound || !encodable || given == CodePageEncoding ||
            expected.isNull())
            continue;
        if (!QStringView(tail).isValidUtf16() && given == Utf8Encoding) continue;
        int32_t appendCode = DetectEncoding;
        if (!WriteTextFile(path, tail, true, appendCode, Utf8Encoding, true))
            fail("appending failed", given);
        if (appendCode != given) fail("appending did not find the file's code", given);
        int32_t detect = DetectEncoding;
        if (ReadTextFile(path, detect) != text + tail)
            fail("appended text does not read back", given);
    }

    // Refused writes leave the file as it was.
    const QByteArray before = readBytes(path);
    int32_t detectWithoutAppend = DetectEncoding;
    if (WriteTextFile(path, text, false, detectWithoutAppend, Utf8Encoding, writeMark))
        fail("code -1 without append was accepted", DetectEncoding);
    for (const int32_t bad : BadCodes) {
        int32_t code = bad;
        if (WriteTextFile(path, text, true, code, Utf8Encoding, writeMark))
            fail("a bad code wrote", bad);
    }
    if (readBytes(path) != before) fail("a refused write touched the file", 0);

    // Appending to a missing file writes in the default code.
    QFile::remove(path);
    int32_t fresh = DetectEncoding;
    WriteTextFile(path, text, true, fresh, Utf16LEEncoding, writeMark);
    if (fresh != Utf16LEEncoding) fail("appending to a new file did not take the default", fresh);
    if (readBytes(path) != expectedFile(text, Utf16LEEncoding, writeMark))
        fail("appending to a new file wrote other bytes", fresh);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool writeMark = (data[0] & 1) != 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    checkDecoding(bytes);

    // Texts of any code units, lone surrogates included, and of valid UTF-8.
    int32_t le = Utf16LEEncoding;
    const QString units = DecodeText(bytes, le);
    const qsizetype split = units.size() * (data[0] >> 1) / 128;
    checkWriting(units.left(split), units.mid(split), writeMark);
    const QString utf8 = QString::fromUtf8(bytes);
    checkWriting(utf8, utf8.left(3), writeMark);
    return 0;
}
