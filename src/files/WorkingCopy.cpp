#include "files/WorkingCopy.h"

#include <QFile>

#include "files/AtomicFile.h"
#include "files/TextCodec.h"
#include "receiver/ResetFileAttributes.h"

bool ConvertWorkingCopyToUtf16(const QString& path) {
    QFile file(path);
    // An unreadable copy is left alone rather than replaced by an empty one.
    if (!file.open(QIODevice::ReadOnly) || file.size() >= qint64(2) * 1024 * 1024 * 1024)
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    // FF FE never begins UTF-8: the copy is still UTF-16LE from a run that did not
    // close normally, and converting it again would garble every key.
    if (bytes.startsWith("\xFF\xFE")) return true;

    int32_t code = Utf8Encoding;
    const QString text = DecodeText(bytes, code);
    QByteArray utf16;
    EncodeText(text, Utf16LEEncoding, true, utf16);
    ResetFileAttributes(path);
    return ReplaceFileContents(path, utf16).ok;
}
