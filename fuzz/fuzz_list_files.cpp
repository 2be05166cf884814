// Any bytes as the two working copies, through start-up's conversion and the
// loaders, then written and loaded again: what was written must load as the
// lists that were written.
//
// Input: the bytes of List.ini, then optionally the separator line below and
// the bytes of User.ini. Without the separator there is no User.ini at all.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzScratch.h"
#include "files/ListFileWriter.h"
#include "files/ListLoaders.h"
#include "files/WorkingCopy.h"
#include "model/StationBook.h"
#include "model/UnitConversions.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_list_files", what); }

const QString& folder() { return FuzzScratchFolder(); }

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read ") + path);
    return file.readAll();
}

void loadAsAtStartUp(StationBook& book) {
    const ListFileContext& context = book.context();
    for (const QString& path : {context.listFilePath, context.userFilePath})
        if (QFile::exists(path) && ConvertWorkingCopyToUtf16(path))
            fail(QStringLiteral("conversion refused ") + path);
    LoadAllLists(book);
}

// What a loaded value becomes once written and read again: the file is UTF-8,
// the writer puts CR, LF and NUL as spaces (a loaded value can hold a lone CR
// or a NUL), and the profile rules trim spaces and tabs and then take one pair
// of matching quotes off every value read (so " x " in quotes loads as x only
// the second time). Everything else must come back exactly.
QString reread(const QString& loaded) {
    // A U+FEFF at the start of a value is content, not a mark.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString utf8 = decoder.decode(loaded.toUtf8());
    for (QChar& c : utf8)
        if (c == u'\r' || c == u'\n' || c.unicode() == 0) c = u' ';
    QStringView text = utf8;
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
        text.back() == text.front())
        text = text.sliced(1, text.size() - 2);
    return text.toString();
}

QString rereadContext(const QString& loaded, const QString& firstValue) {
    const QString text = reread(loaded);
    return text.isEmpty() ? firstValue : text;
}

// where names the cell; it is only spelled out when the check fails.
template <typename Where>
void expectSame(const Where& where, const QString& expected, const QString& actual) {
    if (expected == actual) return;
    fail(where() + QStringLiteral(": expected \"") + expected + QStringLiteral("\", loaded \"") +
         actual + u'"');
}

// Whatever the lists hold, every line of a written file is a section header,
// a key line or empty, each ends with CR LF, no NUL is written, and there are
// exactly the headers and key lines the lists call for: no value ends its
// line early or starts a section of its own.
void checkWrittenFile(const QString& path, int headers, int keys) {
    const QByteArray bytes = readBytes(path);
    if (!bytes.startsWith(" \r\n"))
        fail(path + QStringLiteral(" does not start with the seed line"));
    if (!bytes.endsWith("\r\n\r\n[qlt update end]\r\n"))
        fail(path + QStringLiteral(" does not end with the end marker"));
    if (bytes.contains('\0')) fail(path + QStringLiteral(" holds a NUL"));
    int headerLines = 0, keyLines = 0;
    for (qsizetype begin = 0, end; begin < bytes.size(); begin = end + 1) {
        end = bytes.indexOf('\n', begin);
        const QByteArrayView line(bytes.constData() + begin, end - begin);
        if (line.isEmpty() || line.back() != '\r' || line.chopped(1).contains('\r'))
            fail(path + QStringLiteral(": a line not ended by one CR LF at byte %1").arg(begin));
        const QByteArrayView content = line.chopped(1);
        if (content.startsWith('['))
            ++headerLines;
        else if (content.contains('='))
            ++keyLines;
        else if (!content.trimmed().isEmpty())
            fail(path +
                 QStringLiteral(": a line neither header, key nor empty at byte %1").arg(begin));
    }
    // The end marker is a header line too.
    if (headerLines != headers + 1 || keyLines != keys)
        fail(path + QStringLiteral(": %1 headers and %2 keys, not %3 and %4")
                        .arg(headerLines)
                        .arg(keyLines)
                        .arg(headers + 1)
                        .arg(keys));
}

int writtenCount(const StationBook& book, ListKind kind) {
    return std::min(book.list(kind).count(), MaxFileRecords);
}

void compareLists(const StationBook& written, const StationBook& loaded) {
    for (const ListKind kind : AllListKinds) {
        const StationList& before = written.list(kind);
        const StationList& after = loaded.list(kind);
        const QString name = QStringLiteral("list %1").arg(static_cast<int>(kind));
        if (before.count() != after.count())
            fail(name + QStringLiteral(": %1 rows written, %2 loaded")
                            .arg(before.count())
                            .arg(after.count()));
        for (int row = 0; row < before.count(); ++row) {
            const StationRecord& was = before.record(row);
            const StationRecord& is = after.record(row);
            const auto cell = [&](const char* column) {
                return [&name, row, column] {
                    return name + QStringLiteral(" row %1 ").arg(row) + QLatin1String(column);
                };
            };
            expectSame(cell("PROG"), reread(was.cell(Col::PROG)), is.cell(Col::PROG));
            switch (kind) {
                case ListKind::DRM:
                    expectSame(cell("FREQ"), reread(was.cell(Col::FREQ)), is.cell(Col::FREQ));
                    expectSame(cell("TIME"), reread(was.cell(Col::TIME)), is.cell(Col::TIME));
                    expectSame(cell("TARG"), reread(was.cell(Col::TARG)), is.cell(Col::TARG));
                    break;
                case ListKind::AM:
                    expectSame(cell("FREQ"), reread(was.cell(Col::FREQ)), is.cell(Col::FREQ));
                    if (is.cell(Col::FREQ) == was.cell(Col::FREQ))
                        expectSame(cell("BAND"), was.cell(Col::BAND), is.cell(Col::BAND));
                    break;
                case ListKind::FM:
                    // The file holds whole kilohertz.
                    expectSame(cell("FREQ"), FmFileToRecord(FmRecordToFile(was.cell(Col::FREQ))),
                               is.cell(Col::FREQ));
                    expectSame(cell("BAND"), QStringLiteral("VHF"), is.cell(Col::BAND));
                    break;
                case ListKind::Favourite: {
                    const QString system = reread(was.cell(Col::SYST));
                    expectSame(cell("SYST"), system, is.cell(Col::SYST));
                    const QString stored =
                        reread(FavouriteRecordToFile(was.cell(Col::FREQ), was.cell(Col::SYST)));
                    expectSame(cell("FREQ"), FavouriteFileToRecord(stored, system),
                               is.cell(Col::FREQ));
                    break;
                }
            }
        }
    }
    const ListFileContext first;
    const ListFileContext& was = written.context();
    const ListFileContext& is = loaded.context();
    const auto named = [](const char* value) {
        return [value] { return QString::fromLatin1(value); };
    };
    expectSame(named("VersionMajor"), rereadContext(was.versionMajor, first.versionMajor),
               is.versionMajor);
    expectSame(named("LastType"), rereadContext(was.lastType, first.lastType), is.lastType);
    expectSame(named("LastStation"), rereadContext(was.lastStation, first.lastStation),
               is.lastStation);
    expectSame(named("LastName"), rereadContext(was.lastName, first.lastName), is.lastName);
    expectSame(named("LastIndex"), first.lastIndex, is.lastIndex);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    StationBook book(folder());
    const QString listPath = book.context().listFilePath;
    const QString userPath = book.context().userFilePath;
    WriteFuzzListFiles("fuzz_list_files", listPath, userPath, input);

    loadAsAtStartUp(book);
    const QVector<FileFailure> failures = WriteListFiles(book);
    if (!failures.isEmpty())
        fail(QStringLiteral("writing failed: ") + failures[0].path + u' ' + failures[0].reason);
    const int drm = writtenCount(book, ListKind::DRM), am = writtenCount(book, ListKind::AM),
              fm = writtenCount(book, ListKind::FM), fav = writtenCount(book, ListKind::Favourite);
    checkWrittenFile(listPath, 1 + drm + am + fm, 3 + 5 * drm + 3 * am + 3 * fm);
    checkWrittenFile(userPath, 3 + fav, 6 + 4 * fav);

    StationBook again(folder());
    loadAsAtStartUp(again);
    compareLists(book, again);
    return 0;
}
