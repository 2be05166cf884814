#include "files/WorkingCopy.h"

#include <QFile>
#include <QStringDecoder>
#include <QSysInfo>
#include <QtEndian>

#include "files/AtomicFile.h"
#include "files/ResetFileAttributes.h"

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

    // ReadTextFile(path, 1) then WriteTextFile(path, text, false, 2, 2, true), decoded
    // straight into the bytes written: the working copies may be megabytes.
    const QByteArrayView content =
        bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QByteArray utf16(2 + 2 * decoder.requiredSpace(content.size()), Qt::Uninitialized);
    utf16[0] = char(0xFF);
    utf16[1] = char(0xFE);
    QChar* const units = reinterpret_cast<QChar*>(utf16.data() + 2);
    const qsizetype count = decoder.appendToBuffer(units, content) - units;
    utf16.truncate(2 + 2 * count);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        qToLittleEndian<char16_t>(units, count, units);
    ResetFileAttributes(path);
    // Either form of the copy loads the same lists, so a crash at any point is
    // harmless and the rename need not wait for the disk.
    return ReplaceFileContentsUnsynced(path, utf16).ok;
}
