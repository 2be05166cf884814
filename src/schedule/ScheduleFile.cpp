#include "schedule/ScheduleFile.h"

#include "files/AnsiCodePage.h"
#include "files/OutsideFile.h"
#include "files/TextCodec.h"
#include "schedule/shortwave/ShortwaveSchedule.h"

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
    // Follow: the listener picked the path (Open or a drop) and it is only
    // read; the door still wants a regular file where the links end.
    const OutsideFileRead read = ReadOutsideFile(path, MaxScheduleFileBytes, OutsideLinks::Follow);
    if (!read.ok) return {false, read.reason, {}};
    // A shortwave schedule is read as its publisher writes it, whatever the
    // code page the DRM schedule is read from.
    if (IsShortwaveBytes(read.bytes)) return {true, {}, DecodeShortwaveBytes(read.bytes)};
    return {true, {}, DecodeScheduleFile(read.bytes, codePage)};
}
