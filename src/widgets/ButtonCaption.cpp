/*
 * Tests the exact captions first, then the contained words, and returns a caption that matches
 * nothing unchanged.
 */
#include "widgets/ButtonCaption.h"

QString TranslateButtonCaption(const QString& caption) {
    if (caption == QStringLiteral("确定")) return QStringLiteral("Ok");
    if (caption == QStringLiteral("取消")) return QStringLiteral("Cancel");
    // right(4) is the whole caption when it is shorter.
    const QString suffix = caption.right(4);
    // A search rather than equality, since the access key follows the word: "中止(&A)" becomes
    // "Abort(&A)".
    if (caption.contains(QStringLiteral("中止")) || caption.contains(QStringLiteral("终止")))
        return QStringLiteral("Abort") + suffix;
    if (caption.contains(QStringLiteral("重试"))) return QStringLiteral("Retry") + suffix;
    if (caption.contains(QStringLiteral("忽略"))) return QStringLiteral("Ignore") + suffix;
    return caption;
}
