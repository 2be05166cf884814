#include "schedule/ScheduleFile.h"

#include <QFile>

#include "files/TextCodec.h"
#include "schedule/AnsiCodePage.h"

QString DecodeScheduleFile(const QByteArray& bytes, int codePage) {
    uint32_t lead = 0;
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        lead |= uint32_t(uchar(bytes[i])) << (8 * i);
    int32_t code = DetectTextEncoding(lead).code;
    if (code == Utf8Encoding || code == Utf16LEEncoding || code == Utf16BEEncoding)
        return DecodeText(bytes, code);
    // Only UTF-8 and UTF-16 marks count: FF FE 00 00 is UTF-16LE with a leading
    // null, 00 00 FE FF is unmarked.
    if (code == Utf32LEEncoding) {
        code = Utf16LEEncoding;
        return DecodeText(bytes.mid(2), code);
    }
    return DecodeAnsiText(bytes, codePage);
}

ScheduleFileText ReadScheduleFile(const QString& path, int codePage) {
    ScheduleFileText out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.failure = ScheduleFileText::Failure::CannotOpen;
        return out;
    }
    if (file.size() > MaxScheduleFileBytes) {
        out.failure = ScheduleFileText::Failure::TooLarge;
        return out;
    }
    // A pipe or special file reports no size: read one byte past the limit.
    const QByteArray bytes =
        file.isSequential() ? file.read(MaxScheduleFileBytes + 1) : file.readAll();
    if (bytes.size() > MaxScheduleFileBytes) {
        out.failure = ScheduleFileText::Failure::TooLarge;
        return out;
    }
    out.text = DecodeScheduleFile(bytes, codePage);
    return out;
}
