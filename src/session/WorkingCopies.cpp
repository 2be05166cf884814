#include "session/WorkingCopies.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <future>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "files/AtomicFile.h"
#include "files/ListLoaders.h"
#include "files/OutsideFile.h"
#include "files/ResetFileAttributes.h"
#include "files/TextCodec.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "schedule/network/SyncFromInternet.h"

namespace {

QString keptAsideText(const QString& path, const QString& aside) {
    return QCoreApplication::translate(
               "WorkingCopies",
               "The station list file %1 could not be read. Its contents were kept as %2; "
               "the lists start without it.")
        .arg(path, aside);
}

QString notKeptText(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "WorkingCopies",
               "The station list file %1 could not be read, nor kept aside (%2). It is left as "
               "it is; the lists start without it.")
        .arg(path, reason);
}

QString refusedText(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "WorkingCopies",
               "The station list file %1 cannot be read (%2). It is left as it is; the lists "
               "start without it.")
        .arg(path, reason);
}

// Why what stands at path, or at the end of its chain of links, is no file a
// working copy can be read from or written to: a FIFO, a device, a socket.
// Empty for a regular file, a folder (every write to it fails and says so) or
// nothing at all.
QString endRefusal(const QString& path) {
    const ResolvedLink end = ResolveLinkChain(path);
    if (end.failure) return {};
    const QFileInfo info(end.target);
    if (!info.exists() || info.isDir()) return {};
    return OutsideFileKindRefusal(end.target);
}

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a thread's nice value is its own.
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
}

// Below this a copy is written at once: a thread costs more than the write.
constexpr qsizetype WriteAsideSize = 256 * 1024;

bool written(std::future<bool>& write) { return !write.valid() || write.get(); }

}  // namespace

struct ConversionWrites {
    std::future<bool> list, user;
    ListFileContext before;  // the book's before the converted texts were loaded
    bool settled = false;
};

PreparedCopies PrepareWorkingCopies(const StationBook& book, const QDateTime& nowUtc) {
    PreparedCopies prepared;
    struct Copy {
        QString path;
        QStringList sections;
        QByteArray* converted;
        bool leftAlone = false;  // unreadable and could not be kept aside
        QByteArray bytes{};      // as read for the check, for the conversion
        bool read = false;
    };
    Copy copies[] = {{book.context().listFilePath, ListFileSections(), &prepared.list},
                     {book.context().userFilePath, UserFileSections(), &prepared.user}};
    QStringList& notices = prepared.notices;
    for (Copy& copy : copies) {
        const QFileInfo info(copy.path);
        if (const QString refusal = endRefusal(copy.path); !refusal.isEmpty()) {
            copy.leftAlone = true;
            notices.append(refusedText(copy.path, refusal));
            prepared.refused.append({copy.path, refusal});
            continue;
        }
        if (info.exists()) {
            ResetFileAttributes(copy.path);
            // A folder in a copy's place is no copy to keep aside; every write
            // to it fails and says so.
            if (!info.isFile()) continue;
            copy.read = ReadWorkingCopy(copy.path, copy.bytes) == std::nullopt;
            if (copy.read && WorkingCopyBytesReadable(copy.bytes, copy.sections)) continue;
            copy.read = false;
            copy.bytes = QByteArray();
            const KeptWorkingCopy kept = KeepUnreadableWorkingCopy(copy.path, nowUtc);
            if (kept.failure) {
                copy.leftAlone = true;
                notices.append(notKeptText(copy.path, kept.failure->reason));
                continue;
            }
            notices.append(keptAsideText(copy.path, kept.keptAs));
        }
        int32_t code = Utf8Encoding;
        WriteTextFile(copy.path, QStringLiteral(" "), false, code, Utf8Encoding, true);
    }
    auto writes = std::make_shared<ConversionWrites>();
    std::future<bool>* pending[] = {&writes->list, &writes->user};
    for (size_t i = 0; i < std::size(copies); ++i) {
        Copy& copy = copies[i];
        if (copy.leftAlone || !QFileInfo::exists(copy.path)) continue;
        // A seed, or a folder in a copy's place, is converted from what the
        // path now holds.
        if (!copy.read) {
            if (ConvertWorkingCopyToUtf16(copy.path, copy.converted, book.context().writeLimit))
                copy.converted->clear();
            continue;
        }
        if (IsWorkingCopyUtf16(copy.bytes)) {
            *copy.converted = std::move(copy.bytes);
            continue;
        }
        QByteArray utf16 = WorkingCopyUtf16(copy.bytes);
        copy.bytes = QByteArray();  // the old form is not needed any more
        ResetFileAttributes(copy.path);
        // Either form of the copy loads the same lists, so a crash at any point
        // is harmless and the rename need not wait for the disk.
        const auto write = [path = copy.path, utf16, limit = book.context().writeLimit] {
            return !ReplaceFileContentsUnsyncedLimited(path, utf16, limit);
        };
        if (utf16.size() < WriteAsideSize) {
            if (write()) *copy.converted = std::move(utf16);
            continue;
        }
        *pending[i] = std::async(std::launch::async, [write] {
            // Nothing waits for this write before the window's first frame:
            // the threads reading the lists go first where cores are few.
            LowerThisThreadsPriority();
            return write();
        });
        *copy.converted = std::move(utf16);
    }
    if (writes->list.valid() || writes->user.valid()) prepared.writes = std::move(writes);
    return prepared;
}

namespace {

void loadTexts(StationBook& book, const QByteArray& list, const QByteArray& user) {
    // The texts the conversion already holds are parsed where they lie; the
    // file is read only for a copy it could not convert.
    if (list.isEmpty()) {
        LoadDRMList(book);
        LoadAMList(book);
        LoadFMList(book);
    } else {
        LoadListsFromText(book, MarkedUtf16LEText(list));
    }
    if (user.isEmpty())
        LoadFavouriteList(book);
    else
        LoadFavouritesFromText(book, MarkedUtf16LEText(user));
}

}  // namespace

void LoadPreparedCopies(StationBook& book, const PreparedCopies& prepared) {
    if (prepared.writes) prepared.writes->before = book.context();
    loadTexts(book, prepared.list, prepared.user);
}

bool WorkingCopiesUnsettled(const PreparedCopies& prepared) {
    return prepared.writes && !prepared.writes->settled;
}

bool SettleWorkingCopies(StationBook& book, const PreparedCopies& prepared) {
    if (!WorkingCopiesUnsettled(prepared)) return false;
    ConversionWrites& writes = *prepared.writes;
    writes.settled = true;
    const bool listWritten = written(writes.list);
    const bool userWritten = written(writes.user);
    if (listWritten && userWritten) return false;
    // The copy not written is on disk as it was: the lists start over from it
    // as the loaders read it, as if it had never been converted.
    for (ListKind kind : AllListKinds) book.list(kind).removeAll();
    book.context() = writes.before;
    loadTexts(book, listWritten ? prepared.list : QByteArray(),
              userWritten ? prepared.user : QByteArray());
    return true;
}

void LoadWorkingCopies(StationBook& book, const PreparedCopies& prepared) {
    LoadPreparedCopies(book, prepared);
    SettleWorkingCopies(book, prepared);
}

namespace {

// As large as a working copy start-up still converts.
constexpr qint64 MaxReadCopyBytes = qint64(2) * 1024 * 1024 * 1024 - 1;

}  // namespace

QVector<FileFailure> ReadWorkingCopies(StationBook& book) {
    QVector<FileFailure> failures;
    const auto read = [&](const QString& path, const QStringList& sections) -> QByteArray {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) return {};
        const OutsideFileRead file = ReadOutsideFile(path, MaxReadCopyBytes, OutsideLinks::Follow);
        if (!file.ok) {
            failures.append({path, file.reason});
            return {};
        }
        if (!WorkingCopyBytesReadable(file.bytes, sections)) {
            failures.append({path, QCoreApplication::translate(
                                       "WorkingCopies", "The file is not a station list file")});
            return {};
        }
        return WorkingCopyUtf16(file.bytes);
    };
    const QByteArray list = read(book.context().listFilePath, ListFileSections());
    const QByteArray user = read(book.context().userFilePath, UserFileSections());
    if (!list.isEmpty()) LoadListsFromText(book, MarkedUtf16LEText(list));
    if (!user.isEmpty()) LoadFavouritesFromText(book, MarkedUtf16LEText(user));
    return failures;
}

QStringList ReplacedFileNames(const StationBook& book) {
    return {QFileInfo(book.context().listFilePath).fileName(),
            QFileInfo(book.context().userFilePath).fileName(), QStringLiteral("config.ini"),
            ScheduleFileName};
}

QVector<FileFailure> SaveWorkingCopies(const StationBook& book) {
    QVector<FileFailure> failures = WriteListFiles(book);
    ResetFileAttributes(book.context().userFilePath);
    return failures;
}

QString SaveFailureText(const QVector<FileFailure>& failures) {
    QStringList parts;
    for (const FileFailure& failure : failures)
        parts.append(QCoreApplication::translate("WorkingCopies",
                                                 "The station lists could not be saved to %1.\n%2")
                         .arg(failure.path, failure.reason));
    return parts.join(QStringLiteral("\n\n"));
}
