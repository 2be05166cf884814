/*
 * Prepares text for an iCalendar file in two steps: CalendarEscaped works on a single value, and
 * CalendarContentLine then folds the finished line, counting UTF-8 octets rather than characters.
 */
#include "schedule/calendar/CalendarText.h"

QString CalendarEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            out += u'\\';
            out += c;
        } else if (c == u'\r' || c == u'\n') {
            out += QStringLiteral("\\n");
            // Skips the LF of a CR LF pair, which would otherwise become a second break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

constexpr qsizetype MaxOctets = 75;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

QByteArray CalendarContentLine(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 70 * 3 + 2);
    qsizetype at = 0;
    bool first = true;
    while (at < utf8.size()) {
        // A continuation line begins with a space, which takes one octet.
        const qsizetype room = first ? MaxOctets : MaxOctets - 1;
        // A line of 100 ASCII characters is cut into 75 octets and then a space with the other 25.
        qsizetype end = std::min(utf8.size(), at + room);
        // Back to the start of a character when the cut would split one.
        while (end < utf8.size() && end > at && isContinuationByte(utf8.at(end))) --end;
        if (!first) out += ' ';
        out += utf8.mid(at, end - at);
        out += "\r\n";
        at = end;
        first = false;
    }
    // The loop writes nothing for an empty text, so its line end is added here.
    if (utf8.isEmpty()) out += "\r\n";
    return out;
}
