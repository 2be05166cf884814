/*
 * Checks for a control character first, so that only a text holding one is rewritten, one space
 * per replaced character.
 */
#include "model/PlainListText.h"

namespace {

bool isControl(char16_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

bool HoldsListControl(QStringView text) {
    for (QChar c : text)
        if (isControl(c.unicode())) return true;
    return false;
}

QString PlainListText(QString text) {
    if (!HoldsListControl(text)) return text;
    for (QChar& c : text)
        if (isControl(c.unicode())) c = u' ';
    return text;
}
