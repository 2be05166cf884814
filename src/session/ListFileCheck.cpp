/*
 * Checks the two list files and collects what is wrong with them as a flat list of problems. Each
 * file passes through read(), which fetches the bytes, rejects a wrong kind of file and builds the
 * profile. The loaders then fill a station book from that same text, and checkList() compares the
 * loaded records with the sections and the count in the profile. checkList() therefore needs a
 * read() that returned true and a loaded book. Both file checks append to one shared vector, so
 * findings for the list file come before those for the user file.
 */
#include "session/ListFileCheck.h"

#include <QCoreApplication>
#include <algorithm>

#include "files/ListCsv.h"
#include "files/ListFileFormat.h"
#include "files/ListLoaders.h"
#include "files/NotAListFile.h"
#include "files/OutsideFile.h"
#include "files/ProfileText.h"
#include "files/TextCodec.h"
#include "files/UndecodableLines.h"
#include "files/WorkingCopy.h"
#include "model/ListKindInfo.h"
#include "model/NumberText.h"
#include "model/ShownText.h"
#include "model/StationBook.h"
#include "rules/CsvImport.h"
#include "rules/RuleMessages.h"

namespace {

namespace Names = ListFileNames;

QString sectionName(ListKind kind, int n) {
    return QString::number(n) + KindInfo(kind).file.suffix.toString();
}

// n for a section named "<n><suffix>" as the loaders spell it (no leading
// zero), else -1.
int recordNumber(QStringView name, QStringView suffix) {
    // The suffix matches in any case. The digits before it must be a plain number: "0" and "12"
    // pass, while "", "03" and "1x" give -1.
    if (!name.endsWith(suffix, Qt::CaseInsensitive)) return -1;
    const QStringView digits = name.chopped(suffix.size());
    // At most five digits are let through, so the sum below cannot exceed 99999 and cannot
    // overflow an int.
    if (digits.isEmpty() || digits.size() > 5 || (digits.size() > 1 && digits.front() == u'0'))
        return -1;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n < MaxFileRecords ? n : -1;
}

class FileCheck {
    Q_DECLARE_TR_FUNCTIONS(ListFileCheck)

public:
    // The vector is held by reference and belongs to the caller; it must outlive this object.
    FileCheck(QString path, QVector<ListFileProblem>& problems)
        : m_path(std::move(path)), m_problems(problems) {}

    void add(const QString& section, const QString& key, const QString& value,
             const QString& problem) {
        // The closing 0 is the line number, which means the finding is tied to no line. Findings
        // about undecodable bytes are appended directly in read() because they do carry one.
        m_problems.append({m_path, section, key, value, problem, 0});
    }

    // The profile of the file, or none after its problem was added.
    bool read(const QStringList& sections) {
        const OutsideFileRead file =
            ReadOutsideFile(m_path, MaxCheckedFileBytes, OutsideLinks::Follow);
        if (!file.ok) {
            add({}, {}, {}, file.reason);
            return false;
        }
        if (!WorkingCopyBytesReadable(file.bytes, sections)) {
            add({}, {}, {}, NotAListFileReason(sections));
            return false;
        }
        // Bytes reading cannot take as text: the next save writes U+FFFD for them.
        for (const UndecodableLine& line : UndecodableLines(file.bytes))
            m_problems.append(
                {m_path, line.section, line.key, line.value,
                 tr("Line %1 holds bytes that are no text in the file's encoding (%2); the next "
                    "save writes U+FFFD in their place")
                     .arg(line.line)
                     .arg(HexBytes(line.bytes)),
                 line.line});
        // The converted bytes are kept in a member, so they live as long as the profile built from
        // them.
        m_utf16 = WorkingCopyUtf16(file.bytes);
        m_profile = ProfileText(MarkedUtf16LEText(m_utf16));
        return true;
    }

    // Finds faults in one list by setting three things against each other: the count as written,
    // the sections in the profile and the records the loader produced.
    void checkList(ListKind kind, const StationList& loaded) {
        const ListFileLayout& format = KindInfo(kind).file;
        const QString countText = m_profile.value(Names::Total, format.countKey);
        // Read as the loaders read it: the number its first characters spell.
        const double number = RoundHalfEven(NumericValue(countText));
        // Written as !(number >= 1) so that a value that is not a number also gives 0. The upper
        // bound is applied before the cast, because casting a double too large for an int is
        // undefined.
        const int count = !(number >= 1)            ? 0
                          : number > MaxFileRecords ? MaxFileRecords
                                                    : static_cast<int>(number);
        bool whole = false;
        // The strict reading is compared with the lenient one above. For "12abc" the lenient count
        // is 12 but toInt() fails, so the finding says that 12 records are read. "-3" converts,
        // but is reported for being negative, with 0 records read. An empty count gets no finding
        // here.
        const int written = countText.toInt(&whole);
        if (!countText.isEmpty() && (!whole || written < 0))
            add(Names::Total.toString(), format.countKey.toString(), countText,
                tr("The count is not a whole number: %1 records are read").arg(count));
        else if (number > MaxFileRecords)
            add(Names::Total.toString(), format.countKey.toString(), countText,
                tr("Only the first %1 records are read").arg(MaxFileRecords));
        // Past the program's limit the list is whole but full: one finding, not one per record.
        if (std::min(count, loaded.count()) > MaxListRecords)
            add(Names::Total.toString(), format.countKey.toString(), countText,
                ShownText(ListFullMessage));
        // Bounded by the loaded records too, so the index into records() stays in range when the
        // loader kept fewer than the count names.
        for (int n = 0; n < count && n < loaded.count(); ++n) {
            const QString section = sectionName(kind, n);
            if (m_profile.findSection(section) < 0) {
                add(section, {}, {},
                    tr("The count is %1, but this section is missing").arg(countText));
                // With no section behind it, the record at this index has nothing in the file to
                // point to, so its rules are not checked.
                continue;
            }
            checkRecord(kind, section, loaded.records()[n]);
        }
        // Sections past the count are never loaded, wherever they stand.
        for (int s = 0; s < m_profile.sectionCount(); ++s) {
            const int n = recordNumber(m_profile.sectionName(s), format.suffix);
            // Record numbers start at 0, so a count of 3 covers 0 to 2 and section 3 is the first
            // one reported. The count is never negative, so the -1 of a section that is no record
            // is skipped by the same test. The second test passes over a repeated name unless
            // findSection() lands on this very place, so each name is reported once.
            if (n < count || m_profile.findSection(m_profile.sectionName(s)) != s) continue;
            add(m_profile.sectionName(s).toString(), {}, {},
                tr("The section is past the count (%1 = %2) and is not read")
                    .arg(format.countKey.toString(),
                         countText.isEmpty() ? QStringLiteral("0") : countText));
        }
    }

    const ProfileText& profile() const { return m_profile; }

private:
    void checkRecord(ListKind kind, const QString& section, const StationRecord& record) {
        // The record is written out as a one-row CSV and sent through the import check, so the
        // import's rules apply here without being repeated.
        const QByteArray row = ComposeListCsv(kind, {record});
        // Each record on its own rules; the list's size is checked once, by its count.
        const CsvImport import = CheckCsvImport(kind, 0, row);
        if (import.refused.isEmpty()) return;
        // Only the first message is used, so a record yields at most one finding even when several
        // fields are refused.
        const QString& message = import.refused.message(0);
        // The rules name the field first ("Frequency: ..."), as the dialog does.
        for (const ColumnSpec& column : ListColumns(kind)) {
            const QStringView key = column.fileKey;
            // The caption is cut at its first bracket, so "Frequency(kHz)" becomes "Frequency".
            // The colon in the comparison below keeps a label from matching a longer one that
            // begins the same way.
            const QString label = QString(column.caption).section(u'(', 0, 0).trimmed();
            if (key.isEmpty() || !message.startsWith(label + u':')) continue;
            add(section, key.toString(), m_profile.value(section, key), message);
            return;
        }
        // A DRM time's message names the start or the stop, not the column.
        const bool time =
            message.startsWith(QCoreApplication::translate("CsvTime", "Start Time(UTC): ")) ||
            message.startsWith(QCoreApplication::translate("CsvTime", "Stop Time(UTC): "));
        // Both time messages are placed on the one key of the Time column. A kind without that
        // column falls through to a finding on the section.
        if (const std::optional<int> column = ColumnOf(kind, ColumnId::Time); column && time) {
            const QStringView key = ListColumns(kind)[*column].fileKey;
            add(section, key.toString(), m_profile.value(section, key), message);
            return;
        }
        add(section, {}, {}, message);
    }

    QString m_path;
    QVector<ListFileProblem>& m_problems;
    QByteArray m_utf16;
    ProfileText m_profile;
};

}  // namespace

QVector<ListFileProblem> CheckListFiles(const QString& listPath, const QString& userPath) {
    QVector<ListFileProblem> problems;
    StationBook book;
    FileCheck list(listPath, problems);
    if (list.read(ListFileSections())) {
        LoadListsFromText(book, list.profile().text());
        for (ListKind kind : {ListKind::DRM, ListKind::AM, ListKind::FM})
            list.checkList(kind, book.list(kind));
    }
    // The user file is checked even when the list file could not be read, so one run reports on
    // both.
    FileCheck user(userPath, problems);
    if (user.read(UserFileSections())) {
        LoadFavouritesFromText(book, user.profile().text());
        user.checkList(ListKind::Favourite, book.list(ListKind::Favourite));
    }
    return problems;
}
