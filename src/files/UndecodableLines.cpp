#include "files/UndecodableLines.h"

#include <QStringDecoder>

namespace {

// What a line is in the profile: a section header, or a key and its value.
void place(const QString& text, UndecodableLine& line, QString& section) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        const qsizetype end = trimmed.indexOf(u']');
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
    line.key = text.left(equals).trimmed();
    line.value = text.mid(equals + 1);
}

// The bytes of a UTF-8 line that are no part of a whole UTF-8 sequence.
QByteArray badUtf8(QByteArrayView bytes) {
    QByteArray bad;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar c = uchar(bytes[i]);
        const int length = c < 0x80 ? 1 : c >= 0xC2 && c < 0xE0 ? 2 : c >= 0xE0 && c < 0xF0 ? 3
                                      : c >= 0xF0 && c < 0xF5 ? 4 : 0;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        if (length > 0 && i + length <= bytes.size()) {
            (void)decoder.decode(bytes.sliced(i, length));
            if (!decoder.hasError()) {
                i += length;
                continue;
            }
        }
        bad += char(c);
        ++i;
    }
    return bad;
}

QVector<UndecodableLine> utf8Lines(const QByteArray& file) {
    QVector<UndecodableLine> lines;
    QString section;
    qsizetype from = file.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (int number = 1; from <= file.size(); ++number) {
        qsizetype end = file.indexOf('\n', from);
        if (end < 0) end = file.size();
        QByteArrayView bytes = QByteArrayView(file).sliced(from, end - from);
        if (bytes.endsWith('\r')) bytes.chop(1);
        const QByteArray bad = badUtf8(bytes);
        UndecodableLine line;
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

QString HexBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' '));
}
