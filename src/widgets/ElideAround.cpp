#include "widgets/ElideAround.h"

#include <algorithm>

namespace {

constexpr QChar Ellipsis(0x2026);
// How much of the faulty field must show for a cut at one end to do, and how
// much of what stands before it is kept as context.
constexpr qsizetype ShownOfField = 8;
constexpr qsizetype ContextBefore = 2;

}  // namespace

QString ElideAround(const QString& text, qsizetype fault, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    if (fault < 0) return metrics.elidedText(text, Qt::ElideMiddle, width);
    // An empty last field begins where the text ends.
    fault = std::min(fault, text.size());
    const qsizetype needed = std::min(text.size(), fault + ShownOfField);
    const QString right = metrics.elidedText(text, Qt::ElideRight, width);
    if (right.size() - 1 >= needed) return right;
    const QString left = metrics.elidedText(text, Qt::ElideLeft, width);
    if (text.size() - (left.size() - 1) <= fault) return left;
    qsizetype from = std::max<qsizetype>(0, fault - ContextBefore);
    if (from > 0 && text[from].isLowSurrogate()) --from;
    return metrics.elidedText(Ellipsis + text.mid(from), Qt::ElideRight, width);
}
