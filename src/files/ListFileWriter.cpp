#include "files/ListFileWriter.h"

#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/ListFileFormat.h"
#include "files/ResetFileAttributes.h"
#include "model/ListKindInfo.h"
#include "model/UnitConversions.h"

namespace {

namespace Names = ListFileNames;

// Lays out the bytes of a freshly seeded file rebuilt key by key: a single-space
// first line, each key added to the end of its section and each section to the
// end of the file, every line closed by CR LF. Written directly in one pass into
// a buffer sized from the texts' lengths, which is the file's size when they are
// ASCII.
class Utf8Composer {
public:
    // Allocated at exactly this size (resize would round it up).
    explicit Utf8Composer(qsizetype expected) : m_bytes(expected, Qt::Uninitialized) {}

    void ascii(QStringView text) {
        room(text.size());
        char* out = m_bytes.data() + m_used;
        for (QChar c : text) *out++ = char(c.unicode());
        m_used += text.size();
    }
    void text(QStringView text) {
        // ASCII is its own UTF-8; only the rest of a text from its first other
        // character needs the encoder, and room for its worst case.
        room(text.size());
        const qsizetype start = m_used;
        char* out = m_bytes.data() + m_used;
        qsizetype i = 0;
        // The least character copied tells whether a line break or NUL may be
        // among them, without a branch per character.
        char16_t least = 0x7F;
        for (; i < text.size() && text[i].unicode() < 0x80; ++i) {
            const char16_t c = text[i].unicode();
            out[i] = char(c);
            least = std::min(least, c);
        }
        m_used += i;
        if (i < text.size()) {
            const QStringView rest = text.sliced(i);
            room(m_encoder.requiredSpace(rest.size()));
            m_used = m_encoder.appendToBuffer(m_bytes.data() + m_used, rest) - m_bytes.constData();
            least = 0;  // the encoded rest is looked at byte by byte
        }
        if (least <= u'\r') keepOnOneLine(start);
    }
    void header(QStringView name) {
        ascii(u"[");
        ascii(name);
        ascii(u"]\r\n");
    }
    void header(int n, QStringView suffix) {
        ascii(u"[");
        number(n);
        ascii(suffix);
        ascii(u"]\r\n");
    }
    void key(QStringView name, QStringView value) {
        ascii(name);
        ascii(u"=");
        text(value);
        ascii(u"\r\n");
    }
    void count(QStringView name, int n) {
        ascii(name);
        ascii(u"=");
        number(n);
        ascii(u"\r\n");
    }
    QByteArray finish() {
        ascii(u"\r\n");
        text(UpdateEndMarker);
        ascii(u"\r\n");
        m_bytes.truncate(m_used);
        // Give back what the estimate left over, when it is worth a copy.
        if (m_bytes.capacity() - m_used > m_used / 8) m_bytes.squeeze();
        return std::move(m_bytes);
    }

private:
    // UTF-8 spells every character beyond ASCII in bytes of 0x80 and more, so
    // the bytes of CR, LF and NUL are those characters wherever they stand.
    void keepOnOneLine(qsizetype from) {
        char* const end = m_bytes.data() + m_used;
        for (char* p = m_bytes.data() + from; p != end; ++p)
            if (*p == '\r' || *p == '\n' || *p == '\0') *p = ' ';
    }
    void room(qsizetype more) {
        if (m_used + more > m_bytes.size())
            m_bytes.resize(std::max(m_bytes.size() + m_bytes.size() / 2, m_used + more));
    }
    void number(int n) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        room(end - digits);
        std::memcpy(m_bytes.data() + m_used, digits, size_t(end - digits));
        m_used += end - digits;
    }

    QByteArray m_bytes;  // sized ahead; m_used of it is filled
    qsizetype m_used = 0;
    // Stateless: each value converts on its own, as it would inside the whole text,
    // since values are separated by ASCII.
    QStringEncoder m_encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

bool isAscii(QStringView text) {
    char16_t all = 0;
    for (QChar c : text) all |= c.unicode();
    return all < 0x80;
}

// About the bytes of a list's records, rather more than fewer: each record's
// cells (three bytes a unit for a text beyond ASCII), its header with a five-digit
// number, and its key lines (a converted frequency counted as its text).
qsizetype expectedBytes(const StationList& list) {
    const ListFileLayout& file = KindInfo(list.kind()).file;
    qsizetype perRecord = file.suffix.size() + 3 + 5 + 1;  // UserDef's 0
    for (int column : file.keyOrder)
        perRecord += ListColumns(list.kind())[size_t(column)].fileKey.size() + 3;  // "=" and CR LF
    perRecord += Names::UserDef.size() + 3;
    qsizetype bytes = 0;
    const int records = std::min(list.count(), MaxFileRecords);
    for (int i = 0; i < records; ++i)
        for (const QString& cell : list.record(i).cells)
            bytes += isAscii(cell) ? cell.size() : 3 * cell.size();
    return bytes + records * perRecord + 64;
}

// The receiver's counts are 16-bit: a longer list is cut to its first
// MaxFileRecords records, so the count and the sections written agree.
int writtenCount(const StationList& list) { return std::min(list.count(), MaxFileRecords); }

const QString UserDefValue = QStringLiteral("0");

// The record sections of one list, each key as its column says.
void composeRecords(Utf8Composer& out, const StationList& list) {
    const ListKindInfo& info = KindInfo(list.kind());
    const ListFileLayout& file = info.file;
    const int system = ColumnOf(list.kind(), ColumnId::System).value_or(0);
    for (int i = 0; i < writtenCount(list); ++i) {
        const StationRecord& r = list.record(i);
        out.header(i, file.suffix);
        for (int column : file.keyOrder) {
            const ColumnSpec& spec = info.columns[size_t(column)];
            const QString& cell = r.cell(column);
            if (spec.id != ColumnId::Frequency || file.frequency == FileFrequency::AsShown)
                out.key(spec.fileKey, cell);
            else if (file.frequency == FileFrequency::Kilohertz)
                out.key(spec.fileKey, FmRecordToFile(cell));
            else
                out.key(spec.fileKey, FavouriteRecordToFile(cell, r.cell(system)));
        }
        out.key(Names::UserDef, UserDefValue);
    }
}

QByteArray composeListFile(const StationBook& book) {
    constexpr auto kinds = ListsIn<ListFile::List>();
    qsizetype expected = 0;
    for (ListKind kind : kinds) expected += expectedBytes(book.list(kind));
    Utf8Composer out(expected);
    out.ascii(u" \r\n");
    out.header(Names::Total);
    for (ListKind kind : kinds)
        out.count(KindInfo(kind).file.countKey, writtenCount(book.list(kind)));
    for (ListKind kind : kinds) composeRecords(out, book.list(kind));
    return out.finish();
}

QByteArray composeUserFile(const StationBook& book) {
    const ListFileContext& context = book.context();
    constexpr auto kinds = ListsIn<ListFile::User>();
    qsizetype expected = 256;
    for (ListKind kind : kinds) expected += expectedBytes(book.list(kind));
    Utf8Composer out(expected);
    out.ascii(u" \r\n");
    out.header(Names::Version);
    out.key(Names::Major, context.versionMajor);
    out.header(Names::Last);
    out.key(Names::Type, context.lastType);
    out.key(Names::Station, context.lastStation);
    out.key(Names::Name, context.lastName);
    out.key(Names::Index, context.lastIndex);
    out.header(Names::Total);
    for (ListKind kind : kinds)
        out.count(KindInfo(kind).file.countKey, writtenCount(book.list(kind)));
    for (ListKind kind : kinds) composeRecords(out, book.list(kind));
    return out.finish();
}

void replaceWorkingCopy(const QString& path, const QByteArray& bytes, WriteLimit limit,
                        QVector<FileFailure>& failures) {
    // A working copy left read-only is rewritten all the same.
    ResetFileAttributes(path);
    if (std::optional<FileFailure> failure = ReplaceFileContentsLimited(path, bytes, limit))
        failures.append(std::move(*failure));
}

}  // namespace

QByteArray ComposeListFile(const StationBook& book) { return composeListFile(book); }
QByteArray ComposeUserFile(const StationBook& book) { return composeUserFile(book); }

ComposedListFiles ComposeListFiles(const StationBook& book) {
    return {composeListFile(book), composeUserFile(book)};
}

QVector<FileFailure> WriteListFiles(const StationBook& book) {
    return WriteListFiles(book, ComposeListFiles(book));
}

QVector<FileFailure> WriteListFiles(const StationBook& book, const ComposedListFiles& files) {
    QVector<FileFailure> failures;
    // User.ini is still written when List.ini fails: each file saved is one less lost.
    const ListFileContext& context = book.context();
    replaceWorkingCopy(context.listFilePath, files.list, context.writeLimit, failures);
    replaceWorkingCopy(context.userFilePath, files.user, context.writeLimit, failures);
    return failures;
}
