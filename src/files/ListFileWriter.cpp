#include "files/ListFileWriter.h"

#include <QStringEncoder>
#include <charconv>
#include <cstring>
#include <string_view>

#include "files/AtomicFile.h"
#include "files/StoredFrequency.h"
#include "files/ResetFileAttributes.h"

namespace {

// Counts are 16-bit in the receiver's format: a list longer than that is cut to
// its first 32767 records, so the count and the sections written agree.
constexpr int MaxFileRecords = 32767;

// The UTF-8 bytes of a freshly seeded file rebuilt key by key: a single-space
// first line, each key added to the end of its section and each section to the
// end of the file, every line closed by CR LF. Written directly in one pass.
class Utf8Composer {
public:
    explicit Utf8Composer(qsizetype expected) { m_bytes.resize(expected); }

    void ascii(std::string_view text) {
        room(qsizetype(text.size()));
        std::memcpy(m_bytes.data() + m_used, text.data(), text.size());
        m_used += qsizetype(text.size());
    }
    void text(QStringView text) {
        room(m_encoder.requiredSpace(text.size()));
        char* out = m_bytes.data() + m_used;
        // Most values are ASCII, which is its own UTF-8.
        qsizetype i = 0;
        for (; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c >= 0x80) break;
            out[i] = char(c);
        }
        char* end = i == text.size() ? out + i : m_encoder.appendToBuffer(out + i, text.sliced(i));
        m_used = end - m_bytes.constData();
    }
    void header(int n, std::string_view suffix) {
        ascii("[");
        number(n);
        ascii(suffix);
        ascii("]\r\n");
    }
    void key(std::string_view name, QStringView value) {
        ascii(name);
        ascii("=");
        text(value);
        ascii("\r\n");
    }
    void count(std::string_view name, int n) {
        ascii(name);
        ascii("=");
        number(n);
        ascii("\r\n");
    }
    QByteArray finish() {
        ascii("\r\n");
        text(UpdateEndMarker);
        ascii("\r\n");
        m_bytes.truncate(m_used);
        return std::move(m_bytes);
    }

private:
    void room(qsizetype more) {
        if (m_used + more > m_bytes.size())
            m_bytes.resize(std::max(m_bytes.size() * 2, m_used + more));
    }
    void number(int n) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        ascii(std::string_view(digits, size_t(end - digits)));
    }

    QByteArray m_bytes;  // sized ahead; m_used of it is filled
    qsizetype m_used = 0;
    // Stateless: each value converts on its own, as it would inside the whole text,
    // since values are separated by ASCII.
    QStringEncoder m_encoder{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

int writtenCount(const StationList& list) { return std::min(list.count(), MaxFileRecords); }

qsizetype expectedSize(const StationList& list) { return qsizetype(list.count()) * 160 + 64; }

const QString UserDef = QStringLiteral("0");

QByteArray composeListFile(const StationBook& book) {
    const StationList& drm = book.list(ListKind::DRM);
    const StationList& am = book.list(ListKind::AM);
    const StationList& fm = book.list(ListKind::FM);
    Utf8Composer out(expectedSize(drm) + expectedSize(am) + expectedSize(fm));
    out.ascii(" \r\n[Total]\r\n");
    out.count("drmnumber", writtenCount(drm));
    out.count("amnumber", writtenCount(am));
    out.count("fmnumber", writtenCount(fm));
    for (int i = 0; i < writtenCount(drm); ++i) {
        const StationRecord& r = drm.record(i);
        out.header(i, "DRMSchedule");
        out.key("Frequency", r.cell(Col::FREQ));
        out.key("Programme", r.cell(Col::PROG));
        out.key("StartStopTimeUTC", r.cell(Col::TIME));
        out.key("Target", r.cell(Col::TARG));
        out.key("UserDef", UserDef);
    }
    for (int i = 0; i < writtenCount(am); ++i) {
        const StationRecord& r = am.record(i);
        out.header(i, "AMSchedule");
        out.key("Frequency", r.cell(Col::FREQ));
        out.key("Programme", r.cell(Col::PROG));
        out.key("UserDef", UserDef);
    }
    for (int i = 0; i < writtenCount(fm); ++i) {
        const StationRecord& r = fm.record(i);
        out.header(i, "FMSchedule");
        out.key("Frequency", RecordFmToStored(r.cell(Col::FREQ)));
        out.key("Programme", r.cell(Col::PROG));
        out.key("UserDef", UserDef);
    }
    return out.finish();
}

QByteArray composeUserFile(const StationBook& book) {
    const ListFileContext& context = book.context();
    const StationList& fav = book.list(ListKind::Favourite);
    Utf8Composer out(expectedSize(fav) + 256);
    out.ascii(" \r\n[Version]\r\n");
    out.key("major", context.VersionMajor);
    out.ascii("[LAST]\r\n");
    out.key("TYPE", context.LastType);
    out.key("Station", context.LastStation);
    out.key("name", context.LastName);
    out.key("Index", context.LastIndex);
    out.ascii("[Total]\r\n");
    out.count("favnumber", writtenCount(fav));
    for (int i = 0; i < writtenCount(fav); ++i) {
        const StationRecord& r = fav.record(i);
        out.header(i, "FAVSchedule");
        out.key("Programme", r.cell(Col::PROG));
        out.key("Frequency", RecordFavouriteToStored(r.cell(Col::FREQ), r.cell(Col::SYST)));
        out.key("TYPE", r.cell(Col::SYST));
        out.key("UserDef", UserDef);
    }
    return out.finish();
}

bool replaceWorkingCopy(const QString& path, const QByteArray& bytes, ListWriteResult& result) {
    // A working copy left read-only is rewritten all the same.
    ResetFileAttributes(path);
    const FileWriteOutcome outcome = ReplaceFileContents(path, bytes);
    if (outcome.ok) return true;
    if (result.ok) {
        result.ok = false;
        result.failedPath = path;
        result.reason = outcome.reason;
    }
    result.failures.append({path, outcome.reason});
    return false;
}

}  // namespace

QByteArray ComposeListFile(const StationBook& book) { return composeListFile(book); }
QByteArray ComposeUserFile(const StationBook& book) { return composeUserFile(book); }

ComposedListFiles ComposeListFiles(const StationBook& book) {
    return {composeListFile(book), composeUserFile(book)};
}

ListWriteResult WriteListFiles(const StationBook& book) {
    return WriteListFiles(book, ComposeListFiles(book));
}

ListWriteResult WriteListFiles(const StationBook& book, const ComposedListFiles& files) {
    ListWriteResult result;
    // User.ini is still written when List.ini fails: each file saved is one less lost.
    replaceWorkingCopy(book.context().ListFilePath, files.list, result);
    replaceWorkingCopy(book.context().UserFilePath, files.user, result);
    return result;
}
