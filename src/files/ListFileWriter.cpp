#include "files/ListFileWriter.h"

#include <QStringEncoder>
#include <charconv>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/ListFileFormat.h"
#include "files/ResetFileAttributes.h"
#include "model/UnitConversions.h"

namespace {

namespace Names = ListFileNames;

// The UTF-8 length of a text as the stateless encoder writes it: a lone
// surrogate becomes a replacement character of three bytes.
qsizetype utf8Length(QStringView text) {
    qsizetype bytes = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) continue;
        if (c < 0x800) {
            bytes += 1;
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 2;  // four bytes for the pair
            ++i;
        } else {
            bytes += 2;
        }
    }
    return bytes;
}

// Lays out the bytes of a freshly seeded file rebuilt key by key: a single-space
// first line, each key added to the end of its section and each section to the
// end of the file, every line closed by CR LF. A first pass with `measuring` set
// counts the bytes, so the second writes them into a buffer of exactly that size.
class Utf8Composer {
public:
    explicit Utf8Composer(qsizetype size = -1) : m_measuring(size < 0) {
        // Allocated at exactly this size (resize would round it up).
        if (!m_measuring) m_bytes = QByteArray(size, Qt::Uninitialized);
    }

    // What the second pass needs: the bytes and the encoder's room to work.
    qsizetype size() const { return m_used + m_slack; }

    void ascii(QStringView text) {
        if (m_measuring) {
            m_used += text.size();
            return;
        }
        room(text.size());
        char* out = m_bytes.data() + m_used;
        for (QChar c : text) *out++ = char(c.unicode());
        m_used += text.size();
    }
    void text(QStringView text) {
        // Most values are ASCII, which is its own UTF-8.
        qsizetype i = 0;
        while (i < text.size() && text[i].unicode() < 0x80) ++i;
        const QStringView rest = text.sliced(i);
        if (m_measuring) {
            m_used += i;
            if (rest.isEmpty()) return;
            const qsizetype length = utf8Length(rest);
            m_used += length;
            // The encoder asks for room for the worst case before it writes.
            m_slack = std::max(m_slack, m_encoder.requiredSpace(rest.size()) - length);
            return;
        }
        room(i);
        char* out = m_bytes.data() + m_used;
        for (qsizetype k = 0; k < i; ++k) out[k] = char(text[k].unicode());
        m_used += i;
        if (rest.isEmpty()) return;
        room(m_encoder.requiredSpace(rest.size()));
        m_used = m_encoder.appendToBuffer(m_bytes.data() + m_used, rest) - m_bytes.constData();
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
    void finish() {
        ascii(u"\r\n");
        text(UpdateEndMarker);
        ascii(u"\r\n");
    }
    QByteArray bytes() {
        m_bytes.truncate(m_used);
        return std::move(m_bytes);
    }

private:
    void room(qsizetype more) {
        // Not reached after a measuring pass; kept so a miscount cannot overrun.
        if (m_used + more > m_bytes.size())
            m_bytes.resize(std::max(m_bytes.size() + m_bytes.size() / 2, m_used + more));
    }
    void number(int n) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        if (m_measuring) {
            m_used += end - digits;
            return;
        }
        room(end - digits);
        std::memcpy(m_bytes.data() + m_used, digits, size_t(end - digits));
        m_used += end - digits;
    }

    bool m_measuring;
    QByteArray m_bytes;  // sized ahead; m_used of it is filled
    qsizetype m_used = 0;
    qsizetype m_slack = 0;
    // Stateless: each value converts on its own, as it would inside the whole text,
    // since values are separated by ASCII.
    QStringEncoder m_encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

// The receiver's counts are 16-bit: a longer list is cut to its first
// MaxFileRecords records, so the count and the sections written agree.
int writtenCount(const StationList& list) { return std::min(list.count(), MaxFileRecords); }

const QString UserDefValue = QStringLiteral("0");

void composeListFile(const StationBook& book, Utf8Composer& out) {
    const StationList& drm = book.list(ListKind::DRM);
    const StationList& am = book.list(ListKind::AM);
    const StationList& fm = book.list(ListKind::FM);
    out.ascii(u" \r\n");
    out.header(Names::Total);
    for (ListKind kind : {ListKind::DRM, ListKind::AM, ListKind::FM})
        out.count(Names::SectionsOf(kind).countKey, writtenCount(book.list(kind)));
    const QStringView drmSuffix = Names::SectionsOf(ListKind::DRM).suffix;
    for (int i = 0; i < writtenCount(drm); ++i) {
        const StationRecord& r = drm.record(i);
        out.header(i, drmSuffix);
        out.key(Names::Frequency, r.cell(Col::FREQ));
        out.key(Names::Programme, r.cell(Col::PROG));
        out.key(Names::StartStopTimeUTC, r.cell(Col::TIME));
        out.key(Names::Target, r.cell(Col::TARG));
        out.key(Names::UserDef, UserDefValue);
    }
    const QStringView amSuffix = Names::SectionsOf(ListKind::AM).suffix;
    for (int i = 0; i < writtenCount(am); ++i) {
        const StationRecord& r = am.record(i);
        out.header(i, amSuffix);
        out.key(Names::Frequency, r.cell(Col::FREQ));
        out.key(Names::Programme, r.cell(Col::PROG));
        out.key(Names::UserDef, UserDefValue);
    }
    const QStringView fmSuffix = Names::SectionsOf(ListKind::FM).suffix;
    for (int i = 0; i < writtenCount(fm); ++i) {
        const StationRecord& r = fm.record(i);
        out.header(i, fmSuffix);
        out.key(Names::Frequency, FmRecordToFile(r.cell(Col::FREQ)));
        out.key(Names::Programme, r.cell(Col::PROG));
        out.key(Names::UserDef, UserDefValue);
    }
    out.finish();
}

void composeUserFile(const StationBook& book, Utf8Composer& out) {
    const ListFileContext& context = book.context();
    const StationList& fav = book.list(ListKind::Favourite);
    out.ascii(u" \r\n");
    out.header(Names::Version);
    out.key(Names::Major, context.VersionMajor);
    out.header(Names::Last);
    out.key(Names::Type, context.LastType);
    out.key(Names::Station, context.LastStation);
    out.key(Names::Name, context.LastName);
    out.key(Names::Index, context.LastIndex);
    out.header(Names::Total);
    const Names::ListSections sections = Names::SectionsOf(ListKind::Favourite);
    out.count(sections.countKey, writtenCount(fav));
    for (int i = 0; i < writtenCount(fav); ++i) {
        const StationRecord& r = fav.record(i);
        out.header(i, sections.suffix);
        out.key(Names::Programme, r.cell(Col::PROG));
        out.key(Names::Frequency, FavouriteRecordToFile(r.cell(Col::FREQ), r.cell(Col::SYST)));
        out.key(Names::Type, r.cell(Col::SYST));
        out.key(Names::UserDef, UserDefValue);
    }
    out.finish();
}

// Measures, then writes: the buffer is the file's size, never more.
QByteArray compose(const StationBook& book, void (*layOut)(const StationBook&, Utf8Composer&)) {
    Utf8Composer measure;
    layOut(book, measure);
    Utf8Composer out(measure.size());
    layOut(book, out);
    return out.bytes();
}

bool replaceWorkingCopy(const QString& path, const QByteArray& bytes, ListWriteResult& result) {
    // A working copy left read-only is rewritten all the same.
    ResetFileAttributes(path);
    const FileWriteOutcome outcome = ReplaceFileContents(path, bytes);
    if (!outcome.ok && result.ok) result = {false, path, outcome.reason};
    return outcome.ok;
}

}  // namespace

QByteArray ComposeListFile(const StationBook& book) { return compose(book, composeListFile); }
QByteArray ComposeUserFile(const StationBook& book) { return compose(book, composeUserFile); }

ListWriteResult WriteListFiles(const StationBook& book) {
    ListWriteResult result;
    // User.ini is still written when List.ini fails: each file saved is one less lost.
    replaceWorkingCopy(book.context().ListFilePath, ComposeListFile(book), result);
    replaceWorkingCopy(book.context().UserFilePath, ComposeUserFile(book), result);
    return result;
}
