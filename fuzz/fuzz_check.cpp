// Any bytes as a List.ini and a User.ini through the check of list files: it
// ends, names only the two files, and every problem stands where the loaders
// would meet it.
//
// Input: the bytes of List.ini, then optionally the separator line and the
// bytes of User.ini. Without the separator there is no User.ini at all.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>

#include "FuzzScratch.h"
#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "session/ListFileCheck.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_check", what); }

// The number n of a record section "<n><suffix>", or -1.
int sectionNumber(const QString& section) {
    qsizetype digits = 0;
    while (digits < section.size() && section[digits].isDigit()) ++digits;
    bool ok = false;
    const int n = section.left(digits).toInt(&ok);
    return digits > 0 && ok ? n : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    StationBook book(FuzzScratchFolder());
    const QString listPath = book.context().listFilePath;
    const QString userPath = book.context().userFilePath;
    const bool hasUser = WriteFuzzListFiles("fuzz_check", listPath, userPath, input);

    const QVector<ListFileProblem> problems = CheckListFiles(listPath, userPath);

    // What the loaders make of the same files, converted as start-up converts them.
    for (const QString& path : {listPath, userPath})
        if (QFile::exists(path) && ConvertWorkingCopyToUtf16(path))
            fail(QStringLiteral("conversion refused ") + path);
    LoadAllLists(book);
    int largest = 0;
    for (ListKind kind : AllListKinds) largest = std::max(largest, book.list(kind).count());

    bool wholeFile[2] = {false, false};
    bool undecodable[2] = {false, false};
    // As WriteFuzzListFiles split them: without the separator all is List.ini.
    const qsizetype split = input.indexOf(UserFileSeparator);
    const QByteArray bytes[2] = {
        split < 0 ? input : input.left(split),
        hasUser ? input.mid(split + UserFileSeparator.size()) : QByteArray()};
    for (const ListFileProblem& problem : problems) {
        const int file = problem.file == listPath ? 0 : problem.file == userPath ? 1 : -1;
        if (file < 0) fail(QStringLiteral("a problem in another file: ") + problem.file);
        if (problem.problem.isEmpty()) fail(QStringLiteral("a problem without a reason"));
        if (wholeFile[file]) fail(QStringLiteral("a problem after the file was refused whole"));
        // Bytes that are no text: on a line the file has.
        if (problem.line > 0) {
            if (problem.line > bytes[file].count('\n') + 1)
                fail(QStringLiteral("bytes reported past the last line"));
            undecodable[file] = true;
            continue;
        }
        if (problem.section.isEmpty()) {
            wholeFile[file] = true;
            continue;
        }
        if (problem.section == u"Total") continue;
        // A record section: one the count names, or one past it that is never
        // loaded; none beyond the loaders' limit.
        const int n = sectionNumber(problem.section);
        if (n < 0 || n >= MaxFileRecords)
            fail(QStringLiteral("a problem in section ") + problem.section);
        if (!problem.key.isEmpty() && n >= largest)
            fail(QStringLiteral("a refused value in a section never loaded: ") + problem.section);
    }
    if (!hasUser && !wholeFile[1]) fail(QStringLiteral("a missing User.ini was not reported"));
    // A UTF-8 file read whole is reported exactly when decoding changes a byte.
    for (int file = 0; file < 2; ++file) {
        const QByteArray& b = bytes[file];
        if (wholeFile[file] || b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF")) continue;
        // The mark is no text of its own: decoding drops it.
        const QByteArray text = b.startsWith("\xEF\xBB\xBF") ? b.mid(3) : b;
        const bool changes = QString::fromUtf8(text).toUtf8() != text;
        if (changes != undecodable[file])
            fail(QStringLiteral("bytes that are no UTF-8 reported wrongly"));
    }
    return 0;
}
