/*
 * Turns text into a form that shows on a terminal without acting on it. TerminalText judges each
 * UTF-16 unit with one test, returns the text as it came if all pass, and otherwise builds a new
 * one in which escaped() or the replacement character stands for each failing unit.
 */
#include "cli/TerminalText.h"

namespace {

bool reorders(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029;
}

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

QString hex(char16_t c, int width) { return QString::number(c, 16).rightJustified(width, u'0'); }

QString escaped(char16_t c) {
    switch (c) {
        case u'\a':
            return QStringLiteral("\\a");
        case u'\b':
            return QStringLiteral("\\b");
        case u'\t':
            return QStringLiteral("\\t");
        case u'\n':
            return QStringLiteral("\\n");
        case u'\v':
            return QStringLiteral("\\v");
        case u'\f':
            return QStringLiteral("\\f");
        case u'\r':
            return QStringLiteral("\\r");
        default:
            break;
    }
    // Controls end at 0x9F, so two digits hold them (0x01 gives \x01); the reordering characters
    // need four.
    if (isControl(c)) return QStringLiteral("\\x") + hex(c, 2);
    return QStringLiteral("\\u") + hex(c, 4);
}

}  // namespace

QString TerminalText(const QString& text, bool keepLineBreaks) {
    // Surrogates are judged by their neighbours, so both halves of a pair pass and a half alone
    // fails.
    const auto plain = [&](qsizetype i) {
        const char16_t c = text[i].unicode();
        // Must come before isControl, which would refuse the line feed.
        if (keepLineBreaks && c == u'\n') return true;
        if (isControl(c) || reorders(c)) return false;
        if (QChar::isHighSurrogate(c))
            return i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode());
        if (QChar::isLowSurrogate(c)) return i > 0 && QChar::isHighSurrogate(text[i - 1].unicode());
        return true;
    };
    qsizetype i = 0;
    while (i < text.size() && plain(i)) ++i;
    if (i == text.size()) return text;
    // For "ab\rc" the scan stops at 2: "ab" is copied whole, and the loop adds \r as two
    // characters, then "c".
    QString out = text.left(i);
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (plain(i))
            out += QChar(c);
        else if (QChar::isSurrogate(c))
            out += QChar(QChar::ReplacementCharacter);
        else
            out += escaped(c);
    }
    return out;
}
