#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// Whole text files in one of six encodings, with byte-order marks.
// Codes: -1 detect from the mark, 0 the locale's code page, 1 UTF-8, 2 UTF-16LE,
// 3 UTF-16BE, 4 UTF-32LE, 5 UTF-32BE.
enum TextEncoding : int32_t {
    DetectEncoding = -1,
    CodePageEncoding = 0,
    Utf8Encoding = 1,
    Utf16LEEncoding = 2,
    Utf16BEEncoding = 3,
    Utf32LEEncoding = 4,
    Utf32BEEncoding = 5,
};

// Files this size or larger are refused whole.
inline constexpr qint64 MaxTextFileSize = qint64(2) * 1024 * 1024 * 1024;

// A mark as a little-endian 32-bit value and its length in bytes.
struct EncodingMarkValue {
    uint32_t value = 0;
    int length = 0;
};

struct DetectedEncoding {
    int32_t code = CodePageEncoding;
    int markLength = 0;
};

// leadBytes: the first four bytes of a file as a little-endian value, zero-filled.
DetectedEncoding DetectTextEncoding(uint32_t leadBytes);
EncodingMarkValue EncodingMark(int32_t code);

// Byte-level forms; the path forms below open the file and call these.
// DecodeText: the text of a whole file's bytes, by the rules of ReadTextFile.
QString DecodeText(const QByteArray& bytes, int32_t& code);
// EncodeText: the bytes WriteTextFile puts into a new file (code 0 to 5), the mark
// first when writeMark is set. False for a bad code, UTF-32, or a text that
// converts to no bytes under codes 0 and 1.
bool EncodeText(const QString& text, int32_t code, bool writeMark, QByteArray& out);

// Start-up's conversion of a working copy, as ReadTextFile(path, 1) then
// WriteTextFile(path, text, false, 2, 2, true) would do it, decoded straight into
// the bytes to write: FF FE, then the UTF-16LE code units of the UTF-8 content (a
// UTF-8 mark skipped).
QByteArray Utf8ToMarkedUtf16LE(QByteArrayView utf8);
// The text of such bytes after the mark. On little-endian hosts it is read in
// place, without a copy, and is valid while utf16 lives unchanged.
QString MarkedUtf16LEText(const QByteArray& utf16);

// The whole file's text, or the empty text on any failure. code is in-out: -1
// becomes the detected code.
QString ReadTextFile(const QString& path, int32_t& code);

// True when the text was written. code is in-out (-1 with append on becomes the
// file's detected code, or defaultCode for an empty or new file).
bool WriteTextFile(const QString& path, const QString& text, bool append, int32_t& code,
                   int32_t defaultCode, bool writeMark);
