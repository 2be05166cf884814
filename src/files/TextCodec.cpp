#include "files/TextCodec.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>
#include <QtEndian>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "files/ParallelParts.h"

namespace {

bool isReadCode(int32_t code) { return code >= DetectEncoding && code <= Utf32BEEncoding; }
bool isWriteCode(int32_t code) { return code >= CodePageEncoding && code <= Utf32BEEncoding; }

uint32_t leadBytesOf(const char* data, qsizetype size) {
    uint32_t lead = 0;
    for (qsizetype i = 0; i < 4 && i < size; ++i) lead |= uint32_t(uchar(data[i])) << (8 * i);
    return lead;
}

// Code 0 is the locale's code page (CodecCodePage is never set). Qt takes that
// to be UTF-8 on every system but Windows, and its UTF-8 converter is the same
// conversion without the detour through the locale's, several times faster.
#ifdef Q_OS_WIN
constexpr QStringConverter::Encoding CodePage = QStringConverter::System;
#else
constexpr QStringConverter::Encoding CodePage = QStringConverter::Utf8;
#endif

QStringConverter::Encoding narrowEncoding(int32_t code) {
    return code == CodePageEncoding ? CodePage : QStringConverter::Utf8;
}

// UTF-16 content: m code units from 2m bytes, an odd final byte dropped.
QString utf16Text(const char* data, qsizetype size, bool bigEndian) {
    const qsizetype units = size / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    if (bigEndian)
        qFromBigEndian<char16_t>(data, units, out);
    else
        qFromLittleEndian<char16_t>(data, units, out);
    return text;
}

void appendUtf16(QByteArray& out, const QString& text, bool bigEndian) {
    const qsizetype start = out.size();
    out.resize(start + text.size() * 2);
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    if (bigEndian)
        qToBigEndian<char16_t>(units, text.size(), out.data() + start);
    else
        qToLittleEndian<char16_t>(units, text.size(), out.data() + start);
}

void appendMark(QByteArray& out, EncodingMarkValue mark) {
    for (int i = 0; i < mark.length; ++i) out.append(char((mark.value >> (8 * i)) & 0xFF));
}

// Converts to the code page or UTF-8 in one call: no null, no mark of its own.
bool appendNarrow(QByteArray& out, const QString& text, int32_t code) {
    // Stateless: a high surrogate at the very end becomes a replacement
    // character instead of being held back for a low one that never comes.
    QStringEncoder encoder(narrowEncoding(code), QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (bytes.isEmpty()) return false;
    out.append(bytes);
    return true;
}

}  // namespace

DetectedEncoding DetectTextEncoding(uint32_t leadBytes) {
    if (leadBytes == 0x0000FEFFu) return {Utf32LEEncoding, 4};
    if (leadBytes == 0xFFFE0000u) return {Utf32BEEncoding, 4};
    if ((leadBytes & 0xFFFFu) == 0xFEFFu) return {Utf16LEEncoding, 2};
    if ((leadBytes & 0xFFFFu) == 0xFFFEu) return {Utf16BEEncoding, 2};
    if ((leadBytes & 0xFFFFFFu) == 0xBFBBEFu) return {Utf8Encoding, 3};
    return {CodePageEncoding, 0};
}

EncodingMarkValue EncodingMark(int32_t code) {
    switch (code) {
        case Utf8Encoding:
            return {0xBFBBEFu, 3};
        case Utf16LEEncoding:
            return {0xFEFFu, 2};
        case Utf16BEEncoding:
            return {0xFFFEu, 2};
        case Utf32LEEncoding:
            return {0x0000FEFFu, 4};
        case Utf32BEEncoding:
            return {0xFFFE0000u, 4};
        default:
            return {};
    }
}

QString DecodeText(const QByteArray& bytes, int32_t& code) {
    if (!isReadCode(code)) return {};
    const DetectedEncoding detected =
        DetectTextEncoding(leadBytesOf(bytes.constData(), bytes.size()));
    int markLength = detected.markLength;
    if (code == DetectEncoding)
        code = detected.code;
    else if (code != detected.code)
        markLength = 0;  // a mark of another encoding is content
    const char* content = bytes.constData() + markLength;
    const qsizetype size = std::max<qsizetype>(0, bytes.size() - markLength);

    switch (code) {
        case CodePageEncoding:
        case Utf8Encoding: {
            if (size == 0) return {};
            // Invalid sequences become replacement characters; a second mark is content.
            QStringDecoder decoder(narrowEncoding(code), QStringConverter::Flag::ConvertInitialBom |
                                                             QStringConverter::Flag::Stateless);
            return decoder.decode(QByteArrayView(content, size));
        }
        case Utf16LEEncoding:
            return utf16Text(content, size, false);
        case Utf16BEEncoding:
            return utf16Text(content, size, true);
        default:
            return {};  // UTF-32 is recognised, not decoded
    }
}

bool EncodeText(const QString& text, int32_t code, bool writeMark, QByteArray& out) {
    out.clear();
    if (!isWriteCode(code)) return false;
    if (writeMark) appendMark(out, EncodingMark(code));
    if (text.isEmpty()) return true;
    switch (code) {
        case CodePageEncoding:
        case Utf8Encoding:
            return appendNarrow(out, text, code);
        case Utf16LEEncoding:
            appendUtf16(out, text, false);
            return true;
        case Utf16BEEncoding:
            appendUtf16(out, text, true);
            return true;
        default:
            return false;
    }
}

namespace {

// The UTF-16 units of well-formed UTF-8 (no overlong form, surrogate or
// value past U+10FFFF, no sequence cut short), or -1 for anything else.
qsizetype wellFormedUtf16Units(QByteArrayView utf8) {
    const auto* s = reinterpret_cast<const uchar*>(utf8.data());
    const qsizetype n = utf8.size();
    qsizetype units = 0;
    for (qsizetype i = 0; i < n;) {
        if (n - i >= 8) {
            quint64 word;
            std::memcpy(&word, s + i, sizeof word);
            if (!(word & 0x8080808080808080u)) {
                i += 8;
                units += 8;
                continue;
            }
        }
        const uchar c = s[i];
        if (c < 0x80) {
            ++i;
            ++units;
            continue;
        }
        const auto continues = [&](qsizetype at, uchar low = 0x80, uchar high = 0xBF) {
            return at < n && s[at] >= low && s[at] <= high;
        };
        if (c >= 0xC2 && c <= 0xDF && continues(i + 1)) {
            i += 2;
            units += 1;
        } else if (c >= 0xE0 && c <= 0xEF &&
                   continues(i + 1, c == 0xE0 ? 0xA0 : 0x80, c == 0xED ? 0x9F : 0xBF) &&
                   continues(i + 2)) {
            i += 3;
            units += 1;
        } else if (c >= 0xF0 && c <= 0xF4 &&
                   continues(i + 1, c == 0xF0 ? 0x90 : 0x80, c == 0xF4 ? 0x8F : 0xBF) &&
                   continues(i + 2) && continues(i + 3)) {
            i += 4;
            units += 2;
        } else {
            return -1;
        }
    }
    return units;
}

constexpr QStringConverter::Flags CopyDecoding =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

// Megabytes of well-formed UTF-8 decoded in parts at once, each part from a line
// start, straight into its place in the result. Empty when the bytes are not
// well formed throughout, which the decoder alone then handles.
QByteArray partsToMarkedUtf16LE(QByteArrayView utf8, int parts) {
    const std::vector<qsizetype> cuts = LineStartCuts(utf8.data(), utf8.size(), parts);
    parts = int(cuts.size()) - 1;
    std::vector<qsizetype> units(size_t(parts) + 1, 0);
    RunParts(parts, [&](int i) {
        units[size_t(i) + 1] = wellFormedUtf16Units(
            utf8.sliced(cuts[size_t(i)], cuts[size_t(i) + 1] - cuts[size_t(i)]));
    });
    for (int i = 0; i < parts; ++i) {
        if (units[size_t(i) + 1] < 0) return {};
        units[size_t(i) + 1] += units[size_t(i)];
    }
    QByteArray utf16(2 + 2 * units.back(), Qt::Uninitialized);
    utf16[0] = char(0xFF);
    utf16[1] = char(0xFE);
    QChar* const all = reinterpret_cast<QChar*>(utf16.data() + 2);
    std::vector<char> exact(size_t(parts), 0);
    RunParts(parts, [&](int i) {
        QStringDecoder decoder(QStringConverter::Utf8, CopyDecoding);
        QChar* const begin = all + units[size_t(i)];
        const QByteArrayView part =
            utf8.sliced(cuts[size_t(i)], cuts[size_t(i) + 1] - cuts[size_t(i)]);
        QChar* const end = decoder.appendToBuffer(begin, part);
        exact[size_t(i)] = !decoder.hasError() && end - all == units[size_t(i) + 1];
        if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            qToLittleEndian<char16_t>(begin, end - begin, begin);
    });
    if (std::find(exact.begin(), exact.end(), 0) != exact.end()) return {};
    return utf16;
}

// Below this a working copy is decoded on one thread.
constexpr qsizetype ConvertPartBytes = 1024 * 1024;

}  // namespace

QByteArray Utf8ToMarkedUtf16LE(QByteArrayView utf8) {
    if (utf8.startsWith("\xEF\xBB\xBF")) utf8 = utf8.sliced(3);
    if (const int parts = ParallelPartCount(utf8.size(), ConvertPartBytes); parts > 1) {
        QByteArray utf16 = partsToMarkedUtf16LE(utf8, parts);
        if (!utf16.isEmpty()) return utf16;
    }
    // Invalid sequences become replacement characters; a second mark is content.
    QStringDecoder decoder(QStringConverter::Utf8, CopyDecoding);
    QByteArray utf16(2 + 2 * decoder.requiredSpace(utf8.size()), Qt::Uninitialized);
    utf16[0] = char(0xFF);
    utf16[1] = char(0xFE);
    QChar* const units = reinterpret_cast<QChar*>(utf16.data() + 2);
    const qsizetype count = decoder.appendToBuffer(units, utf8) - units;
    // The decoder asks for a unit per byte; where the text is much shorter (CJK),
    // the room beyond it is given back rather than kept as long as the bytes.
    utf16.resize(2 + 2 * count);
    if (utf16.capacity() - utf16.size() > utf16.size() / 8) utf16.squeeze();
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        qToLittleEndian<char16_t>(units, count, units);
    return utf16;
}

QString MarkedUtf16LEText(const QByteArray& utf16) {
    const qsizetype units = std::max<qsizetype>(0, (utf16.size() - 2) / 2);
    if (units == 0) return {};
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        return utf16Text(utf16.constData() + 2, units * 2, false);
    return QString::fromRawData(reinterpret_cast<const QChar*>(utf16.constData() + 2), units);
}

QString ReadTextFile(const QString& path, int32_t& code) {
    if (!isReadCode(code)) return {};
    const OutsideFileRead file = ReadOutsideFile(path, MaxTextFileSize - 1, OutsideLinks::Follow);
    if (!file.ok) return {};
    return DecodeText(file.bytes, code);
}

bool WriteTextFile(const QString& path, const QString& text, bool append, int32_t& code,
                   int32_t defaultCode, bool writeMark) {
    if (!(isWriteCode(code) || (code == DetectEncoding && append))) return false;
    if (!append) {
        // A whole new text: replaced as a whole, so a full disk leaves the old file.
        QByteArray bytes;
        const bool converted = EncodeText(text, code, writeMark, bytes);
        return !ReplaceFileContents(path, bytes) && converted;
    }
    QFile file(path);
    // Unbuffered: a full disk fails the write itself instead of a flush at
    // close, whose failure nothing would see.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return false;

    if (file.size() == 0) {
        append = false;
        if (code == DetectEncoding) code = defaultCode;
    }
    if (code == DetectEncoding) {
        // Appending to a file in its own encoding; its mark is not written again.
        const QByteArray lead = file.read(4);
        code = DetectTextEncoding(leadBytesOf(lead.constData(), lead.size())).code;
    }
    if (!isWriteCode(code)) return false;  // a defaultCode outside 0..5

    QByteArray bytes;
    const bool converted = EncodeText(text, code, writeMark && !append, bytes);
    if (append ? !file.seek(file.size()) : !file.seek(0)) return false;
    if (!bytes.isEmpty() && file.write(bytes) != bytes.size()) return false;
    return converted;
}
