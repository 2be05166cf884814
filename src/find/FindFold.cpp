/*
 * Reduces a text to a form in which letter case and accents no longer differ, so that two folded
 * texts can be compared directly. Plain ASCII takes a short path where the locale allows it; other
 * text is decomposed, stripped of its accents and composed again.
 */
#include "find/FindFold.h"

namespace {

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Combining marks that are accents on their letters: the general diacritics
// blocks, Hebrew points and Arabic vowel marks.
bool isAccent(char16_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Letters whose stroke or bar no decomposition removes, after lower case.
char16_t withoutStroke(char16_t c) {
    switch (c) {
        case 0x00F8:  // ø
            return u'o';
        case 0x0142:  // ł
            return u'l';
        case 0x0111:  // đ
            return u'd';
        case 0x0127:  // ħ
            return u'h';
        case 0x0167:  // ŧ
            return u't';
        default:
            return c;
    }
}

}  // namespace

bool AsciiFoldsPlainly(const QLocale& locale) {
    const QLocale::Language language = locale.language();
    return language != QLocale::Turkish && language != QLocale::Azerbaijani;
}

QString FoldForFind(QStringView text, const QLocale& locale) {
    if (isAscii(text) && AsciiFoldsPlainly(locale)) {
        QString out(text.size(), Qt::Uninitialized);
        char16_t* to = reinterpret_cast<char16_t*>(out.data());
        for (QChar c : text) {
            const char16_t u = c.unicode();
            *to++ = u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
        }
        return out;
    }
    // Decomposition turns é into e and U+0301, so the loop below can drop the accent as a
    // character of its own.
    const QString decomposed =
        locale.toLower(text.toString()).normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const char16_t u = c.unicode();
        if (isAccent(u)) continue;
        // One letter becomes two here, so the result can be longer than the text.
        if (u == 0x00DF) {  // ß
            bare.append(QLatin1String("ss"));
            continue;
        }
        bare.append(QChar(withoutStroke(u)));
    }
    return bare.toCaseFolded().normalized(QString::NormalizationForm_C);
}
