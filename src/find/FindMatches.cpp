#include "find/FindMatches.h"

#include <algorithm>

#include "find/FindFold.h"

namespace {

// The end of the character that starts at `at`: a surrogate pair, and the
// combining marks after it, go with it.
qsizetype characterEnd(QStringView text, qsizetype at) {
    qsizetype end = at + 1;
    if (text[at].isHighSurrogate() && end < text.size() && text[end].isLowSurrogate()) ++end;
    while (end < text.size()) {
        const char32_t next = text[end].isHighSurrogate() && end + 1 < text.size()
                                  ? QChar::surrogateToUcs4(text[end], text[end + 1])
                                  : text[end].unicode();
        if (!QChar::isMark(next)) break;
        end += QChar::requiresSurrogates(next) ? 2 : 1;
    }
    return end;
}

}  // namespace

QVector<TextSpan> FindMatches(QStringView text, const QString& findText, const QLocale& locale) {
    const QString needle = FoldForFind(findText, locale);
    if (needle.isEmpty() || text.isEmpty()) return {};
    // The folded text, and for each of its units the character it came from.
    QString folded;
    QVector<qsizetype> from, to;
    folded.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype end = characterEnd(text, at);
        const QString part = FoldForFind(text.mid(at, end - at), locale);
        folded.append(part);
        for (qsizetype k = 0; k < part.size(); ++k) {
            from.append(at);
            to.append(end);
        }
        at = end;
    }
    QVector<TextSpan> spans;
    qsizetype covered = 0;  // no span starts inside the previous one
    for (qsizetype hit = folded.indexOf(needle); hit >= 0;
         hit = folded.indexOf(needle, hit + needle.size())) {
        const qsizetype start = std::max(from[hit], covered);
        const qsizetype end = to[hit + needle.size() - 1];
        if (end <= start) continue;
        spans.append({start, end - start});
        covered = end;
    }
    return spans;
}
