/*
 * Finds the lines of a profile whose bytes do not decode, and where each one stands.
 * UndecodableLines picks a scanner by the byte-order mark. The scanner walks the file line by
 * line, gathers the offending bytes, and hands sound and bad lines alike to place, which carries
 * the current section onward. Only lines with offending bytes are returned.
 */
#include "files/UndecodableLines.h"

namespace {

// What a line is in the profile: a section header, or a key and its value.
void place(const QString& text, UndecodableLine& line, QString& section) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype end = trimmed.indexOf(u']');
        // Without a closing bracket the count is -1, which takes the rest of the line; for "[A]"
        // end is 2, so one character is taken.
        section = trimmed.mid(1, end < 0 ? -1 : end - 1);
        line.section = section;
        return;
    }
    line.section = section;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        line.value = text;
        return;
    }
    // Only the key loses its blanks: " a = b" gives the key "a" and the value " b".
    line.key = text.left(equals).trimmed();
    line.value = text.mid(equals + 1);
}

// The bytes of a UTF-8 line that are no part of a whole UTF-8 sequence: no
// overlong forms, no surrogates, nothing past U+10FFFF.
QByteArray badUtf8(QByteArrayView bytes) {
    QByteArray bad;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar c = uchar(bytes[i]);
        int length = 0;
        // The lead byte narrows only the second byte's range: E0 9F BF would be an overlong
        // U+07FF, ED A0 80 the surrogate U+D800.
        uchar low = 0x80;
        uchar high = 0xBF;
        if (c < 0x80) {
            length = 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        }
        bool whole = length > 0 && i + length <= bytes.size();
        for (int k = 1; whole && k < length; ++k) {
            const uchar next = uchar(bytes[i + k]);
            whole = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
        }
        if (whole) {
            i += length;
            continue;
        }
        // Only one byte is given up, so the next is tried as a lead: E2 82 41 yields E2 and 82 as
        // bad, while 41 passes as a letter.
        bad += char(c);
        ++i;
    }
    return bad;
}

QVector<UndecodableLine> utf8Lines(const QByteArray& file) {
    QVector<UndecodableLine> lines;
    QString section;
    qsizetype from = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // Equality lets an empty last line through; from then becomes size + 1, which ends the loop.
    for (int number = 1; from <= file.size(); ++number) {
        qsizetype end = file.indexOf('\n', from);
        if (end < 0) end = file.size();
        QByteArrayView bytes = QByteArrayView(file).sliced(from, end - from);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const QByteArray bad = badUtf8(bytes);
        UndecodableLine line;
        // Sound lines go through too, since a header among them sets the section of later bad
        // lines.
        place(QString::fromUtf8(bytes), line, section);
        if (!bad.isEmpty()) {
            line.line = number;
            line.bytes = bad;
            lines.append(line);
        }
        from = end + 1;
    }
    return lines;
}

QVector<UndecodableLine> utf16Lines(const QByteArray& file, bool bigEndian) {
    QVector<UndecodableLine> lines;
    QString section;
    // The caller has matched the two-byte mark, so this is never negative. Five bytes give one
    // unit and leave an odd byte over.
    const qsizetype units = (file.size() - 2) / 2;
    const auto unit = [&](qsizetype i) -> char16_t {
        const uchar a = uchar(file[2 + 2 * i]);
        const uchar b = uchar(file[2 + 2 * i + 1]);
        return bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    };
    const auto bytesOf = [&](qsizetype i) { return file.mid(2 + 2 * i, 2); };
    qsizetype i = 0;
    for (int number = 1; i <= units; ++number) {
        QString text;
        QByteArray bad;
        for (; i < units && unit(i) != u'\n'; ++i) {
            const char16_t c = unit(i);
            if (QChar::isHighSurrogate(c) && i + 1 < units && QChar::isLowSurrogate(unit(i + 1))) {
                text += QChar(c);
                text += QChar(unit(++i));
            } else if (QChar::isSurrogate(c)) {
                // Kept in file order, whichever byte order the file has.
                bad += bytesOf(i);
                text += QChar(QChar::ReplacementCharacter);
            } else {
                text += QChar(c);
            }
        }
        // An odd byte at the end is half a character.
        if (i == units && (file.size() - 2) % 2 != 0) bad += file.right(1);
        if (text.endsWith(u'\r')) text.chop(1);
        UndecodableLine line;
        place(text, line, section);
        if (!bad.isEmpty()) {
            line.line = number;
            line.bytes = bad;
            lines.append(line);
        }
        // Steps over the newline, or past units after the last line, which ends the loop.
        ++i;
    }
    return lines;
}

}  // namespace

QVector<UndecodableLine> UndecodableLines(const QByteArray& file) {
    if (file.startsWith("\xFF\xFE")) return utf16Lines(file, false);
    if (file.startsWith("\xFE\xFF")) return utf16Lines(file, true);
    return utf8Lines(file);
}

QString HexBytes(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }
