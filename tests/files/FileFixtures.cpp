/*
 * Builds the byte strings the file tests feed in, and turns bytes, failures and records into text
 * that a failed check can print.
 */
#include "FileFixtures.h"

#include <QtEndian>

#include "support/TestFiles.h"

QByteArray Hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QByteArray Utf16File(const QString& text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        // Low byte first: U+4E2D goes out as 2D 4E. A character beyond U+FFFF is two QChars, and
        // its surrogates are written in the order they stand.
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xFF)).append(char(u >> 8));
    }
    return bytes;
}

void WriteUtf16File(const QString& path, const QString& text) { WriteBytes(path, Utf16File(text)); }

std::string Shown(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

void PrintTo(const FileFailure& failure, std::ostream* out) {
    *out << '"' << failure.path.toStdString() << "\": " << failure.reason.toStdString();
}

void PrintTo(const StationRecord& record, std::ostream* out) {
    *out << "{";
    for (const QString& cell : record.cells) *out << '"' << cell.toStdString() << "\" ";
    *out << "}";
}
