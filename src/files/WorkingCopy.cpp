#include "files/WorkingCopy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "files/ParallelParts.h"
#include "files/ResetFileAttributes.h"
#include "files/TextCodec.h"

namespace {

constexpr qint64 MaxCopySize = qint64(2) * 1024 * 1024 * 1024;

// Below this a copy is read in one piece.
constexpr qint64 ReadPartBytes = 2 * 1024 * 1024;

// The whole of a regular file of that size read in parts at once: the first
// touch of a new buffer of megabytes costs more than the copy, and the cores
// share it. Empty when any part comes short (the file changed meanwhile).
QByteArray readInParts(int fd, qint64 size, int parts) {
    QByteArray bytes(size, Qt::Uninitialized);
    char* const data = bytes.data();
    std::atomic<bool> whole = true;
    RunParts(parts, [&](int i) {
        const qint64 begin = size * i / parts;
        const qint64 end = size * (i + 1) / parts;
        for (qint64 at = begin; at < end && whole;) {
            const ssize_t got = ::pread(fd, data + at, size_t(end - at), at);
            if (got > 0)
                at += got;
            else if (!(got < 0 && errno == EINTR))
                whole = false;
        }
    });
    return whole ? bytes : QByteArray();
}

}  // namespace

std::optional<FileFailure> ReadWorkingCopy(const QString& path, QByteArray& bytes) {
    const auto failure = [&path](const QString& reason) {
        if (reason == OutsideFileTooLargeReason(MaxCopySize - 1))
            return FileFailure{path,
                               QCoreApplication::translate("WorkingCopy", "The file is too large")};
        return FileFailure{path, reason};
    };
    // Through the door: a FIFO would block the start, a device never end.
    const OutsideFileOpening file = OpenOutsideFile(path, MaxCopySize - 1, OutsideLinks::Follow);
    if (!file.ok()) return failure(file.reason);
    const qint64 size = file.size;
    if (const int parts = ParallelPartCount(size, ReadPartBytes); parts > 1) {
        bytes = readInParts(file.fd->get(), size, parts);
        // Shorter than it was, or longer now: read again as a stream.
        struct stat now {};
        if (!bytes.isEmpty() && ::fstat(file.fd->get(), &now) == 0 && qint64(now.st_size) == size)
            return std::nullopt;
        ::lseek(file.fd->get(), 0, SEEK_SET);
    }
    OutsideFileRead whole = ReadOpenedOutsideFile(file, MaxCopySize - 1);
    if (!whole.ok) return failure(whole.reason);
    bytes = std::move(whole.bytes);
    return std::nullopt;
}

namespace {

// The units of the text the conversion would make of the bytes, without
// decoding all of it: the mark decides, as in the conversion.
struct CopyUnits {
    const char* data;
    qsizetype count;
    int width;  // 1 for UTF-8, 2 for UTF-16
    bool bigEndian;

    char16_t at(qsizetype i) const {
        if (width == 1) return char16_t(uchar(data[i]));
        const char* unit = data + 2 * i;
        return bigEndian ? qFromBigEndian<char16_t>(unit) : qFromLittleEndian<char16_t>(unit);
    }
    QString text(qsizetype begin, qsizetype end) const {
        if (width == 1) return QString::fromUtf8(data + begin, end - begin);
        QString out;
        for (qsizetype i = begin; i < end; ++i) out.append(QChar(at(i)));
        return out;
    }
};

CopyUnits unitsOf(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return {bytes.constData() + 2, (bytes.size() - 2) / 2, 2, false};
    if (bytes.startsWith("\xFE\xFF"))
        return {bytes.constData() + 2, (bytes.size() - 2) / 2, 2, true};
    const qsizetype mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return {bytes.constData() + mark, bytes.size() - mark, 1, false};
}

bool blank(char16_t c) { return c == u' ' || c == u'\t'; }
bool lineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// A section header as the profile rules see one: "[" first on its line after
// blanks, the name up to "]" or the line's end, without surrounding blanks.
bool holdsSection(const CopyUnits& units, const QStringList& sections, bool& onlyBlanks) {
    onlyBlanks = true;
    qsizetype i = 0;
    while (i < units.count) {
        while (i < units.count && blank(units.at(i))) ++i;
        if (i < units.count && !lineEnd(units.at(i))) onlyBlanks = false;
        if (i < units.count && units.at(i) == u'[') {
            qsizetype begin = ++i;
            while (i < units.count && units.at(i) != u']' && !lineEnd(units.at(i))) ++i;
            qsizetype end = i;
            while (begin < end && blank(units.at(begin))) ++begin;
            while (end > begin && blank(units.at(end - 1))) --end;
            const QString name = units.text(begin, end);
            for (const QString& section : sections)
                if (name.compare(section, Qt::CaseInsensitive) == 0) return true;
        }
        while (i < units.count && !lineEnd(units.at(i))) ++i;
        while (i < units.count && lineEnd(units.at(i))) ++i;
    }
    return false;
}

}  // namespace

QStringList ListFileSections() { return {QStringLiteral("Total")}; }

QStringList UserFileSections() {
    return {QStringLiteral("Total"), QStringLiteral("LAST"), QStringLiteral("Version")};
}

bool WorkingCopyReadable(const QString& path, const QStringList& sections) {
    QByteArray bytes;
    return ReadWorkingCopy(path, bytes) == std::nullopt &&
           WorkingCopyBytesReadable(bytes, sections);
}

bool WorkingCopyBytesReadable(const QByteArray& bytes, const QStringList& sections) {
    bool onlyBlanks = true;
    if (holdsSection(unitsOf(bytes), sections, onlyBlanks)) return true;
    return onlyBlanks;
}

KeptWorkingCopy KeepUnreadableWorkingCopy(const QString& path, const QDateTime& nowUtc) {
    const ResolvedLink resolved = ResolveLinkChain(path);
    if (resolved.failure) return {{}, resolved.failure};
    // A chain that leads out of the copy's folder is set aside as the link
    // itself: nothing outside the program folder is renamed.
    const bool outside = QFileInfo(QFileInfo(resolved.target).absolutePath()).canonicalFilePath() !=
                         QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString& target = outside ? path : resolved.target;
    const QString stem = target + QStringLiteral(".unreadable-") +
                         nowUtc.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ"));
    QString aside = stem;
    struct stat info {};
    // rename(2) would silently replace an earlier copy of the same second.
    for (int n = 2; ::lstat(QFile::encodeName(aside).constData(), &info) == 0; ++n)
        aside = stem + QLatin1Char('-') + QString::number(n);
    if (std::rename(QFile::encodeName(target).constData(), QFile::encodeName(aside).constData()) !=
        0)
        return {{}, FileFailure{path, ErrnoText(errno)}};
    return {aside, std::nullopt};
}

bool IsWorkingCopyUtf16(const QByteArray& bytes) {
    // FF FE never begins UTF-8: the copy is still UTF-16LE from a run that did not
    // close normally, and converting it again would garble every key.
    return bytes.startsWith("\xFF\xFE");
}

QByteArray WorkingCopyUtf16(const QByteArray& bytes) {
    if (IsWorkingCopyUtf16(bytes)) return bytes;
    if (bytes.startsWith("\xFE\xFF")) {
        // UTF-16 the other way round, left by another program: the same text.
        int32_t code = Utf16BEEncoding;
        QByteArray utf16;
        EncodeText(DecodeText(bytes, code), Utf16LEEncoding, true, utf16);
        return utf16;
    }
    // ReadTextFile(path, 1) then WriteTextFile(path, text, false, 2, 2, true), decoded
    // straight into the bytes written: the working copies may be megabytes.
    return Utf8ToMarkedUtf16LE(bytes);
}

std::optional<FileFailure> ConvertWorkingCopyToUtf16(const QString& path, QByteArray* converted,
                                                     WriteLimit limit) {
    QByteArray bytes;
    // An unreadable copy is left alone rather than replaced by an empty one.
    if (std::optional<FileFailure> failure = ReadWorkingCopy(path, bytes)) return failure;
    if (IsWorkingCopyUtf16(bytes)) {
        if (converted) *converted = std::move(bytes);
        return std::nullopt;
    }
    QByteArray utf16 = WorkingCopyUtf16(bytes);
    bytes = QByteArray();  // the old form is not needed any more
    ResetFileAttributes(path);
    // Either form of the copy loads the same lists, so a crash at any point is
    // harmless and the rename need not wait for the disk.
    if (std::optional<FileFailure> failure = ReplaceFileContentsUnsyncedLimited(path, utf16, limit))
        return failure;
    if (converted) *converted = std::move(utf16);
    return std::nullopt;
}
