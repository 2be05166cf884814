#include "rules/CsvImport.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "files/AnsiCodePage.h"
#include "files/ListCsv.h"
#include "model/AmBand.h"
#include "model/ListKindInfo.h"
#include "model/PlainListText.h"
#include "model/ShownText.h"
#include "model/UnitConversions.h"
#include "rules/AddRecordRules.h"
#include "rules/CsvTime.h"
#include "rules/DialogRules.h"
#include "rules/FieldRules.h"
#include "rules/RuleMessages.h"

namespace {

// Beyond the C0 controls the cells never hold: the line and paragraph
// separators, which break a line as surely as LF does, and the controls that
// reorder the text shown after them.
bool holdsUnicodeControl(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x2028 || u == 0x2029 || (u >= 0x202A && u <= 0x202E) ||
            (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

// Why a field that goes into the list cannot, "Programme: ...", or empty.
QString textRefusal(const CsvHeader& header, ListKind kind, const CsvRow& row, int& field) {
    const std::span<const ColumnSpec> columns = ListColumns(kind);
    for (size_t c = 0; c < columns.size(); ++c) {
        const int f = header.fieldOf[c];
        // The band is not read: it follows from the frequency.
        if (f < 0 || f >= row.fields.size() || columns[c].id == ColumnId::Band) continue;
        // The label is made only for a refusal: most rows pass.
        const auto label = [&] {
            field = f;
            return QString(columns[c].caption) + QStringLiteral(": ");
        };
        if (row.cutFields.contains(f) || row.fields[f].size() > MaxImportedTextLength)
            return label() + ShownText(CsvTooLongSource).arg(MaxImportedTextLength);
        if (HoldsListControl(row.fields[f]) || holdsUnicodeControl(row.fields[f]))
            return label() + ShownText(CsvControlCharacterMessage);
    }
    return {};
}

// A DRM frequency the list can hold: the dialog's digits up to 30000 kHz, and
// below 150 too, as the schedule sync takes them from a schedule.
bool drmFrequencyHeld(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return FrequencyValue(text) <= 30000;
}

// The rules a favourite's number is checked by, from its System text as the
// list reads it: a system the lists take for FM (its unit MHz), else DRM, else
// AM, as the cell editor tells them apart.
std::optional<ListKind> favouriteRules(const QString& system) {
    if (IsFmSystem(system)) return ListKind::FM;
    if (system.contains(u"DRM")) return ListKind::DRM;
    if (system.contains(u"AM")) return ListKind::AM;
    return std::nullopt;
}

// The band an AM row holds: the file's when the frequency has it in one of the
// places a band is decided (1710 kHz is MW edited in place, SW added), else
// the dialog's.
QString amBand(const QString& frequency, const QString& given) {
    const double kilohertz = FrequencyValue(frequency);
    if (!given.isEmpty())
        for (BandContext context :
             {BandContext::SavedFromDialog, BandContext::EditedInPlace, BandContext::ReadFromFile})
            if (AMBand(kilohertz, context) == given) return given;
    return AMBand(kilohertz, BandContext::SavedFromDialog);
}

class RowChecker {
public:
    RowChecker(ListKind kind, const CsvHeader& header) : m_kind(kind), m_header(header) {}

    // The record the row adds, or the message that refuses it.
    std::optional<StationRecord> check(const CsvRow& row, QString& message) {
        m_refused = -1;
        const auto field = [&](int column) {
            const int f = m_header.fieldOf[size_t(column)];
            return f >= 0 && f < row.fields.size() ? row.fields[f] : QString();
        };
        switch (m_kind) {
            case ListKind::DRM:
                return checkDrm(field(Col::PROG), field(Col::FREQ), field(Col::TIME),
                                field(Col::TARG), message);
            case ListKind::Favourite:
                return checkFavourite(field(Col::PROG), field(Col::FREQ), field(Col::SYST),
                                      message);
            case ListKind::AM:
            case ListKind::FM:
                break;
        }
        NewRecordFields fields;
        fields.programme = field(Col::PROG);
        fields.frequency = field(Col::FREQ);
        NewRecordVerdict verdict = CheckNewRecord(m_kind, fields);
        if (verdict.outcome != SaveOutcome::Added) {
            m_refused = verdict.outcome == SaveOutcome::ProgrammeRefused ? Col::PROG : Col::FREQ;
            return refuse(verdict.refusal, message);
        }
        StationRecord record = std::move(verdict.record);
        if (KindInfo(m_kind).band == BandRule::AmRanges)
            record.setCell(Col::BAND, amBand(record.cell(Col::FREQ), field(Col::BAND)));
        return record;
    }

private:
    // The dialog's checks in its order, each as wide as the schedule sync's:
    // a programme or target of spaces only, a frequency below 150 kHz and a
    // stop at hour 24 are what a sync puts in the list.
    std::optional<StationRecord> checkDrm(const QString& programme, const QString& frequency,
                                          const QString& time, const QString& target,
                                          QString& message) {
        m_refused = Col::PROG;
        if (programme.isEmpty()) return refuse(CheckProgramme(programme), message);
        m_refused = Col::FREQ;
        if (!drmFrequencyHeld(frequency)) return refuse(CheckDRMFrequency(frequency), message);
        m_refused = Col::TARG;
        if (target.isEmpty()) return refuse(CheckTarget(target), message);
        CsvTime read = ReadCsvTime(time);
        if (read.text.isEmpty()) {
            m_refused = Col::TIME;
            message = std::move(read.refusal);
            return std::nullopt;
        }
        return StationRecord(programme, frequency, std::move(read.text), target);
    }

    // Programme, System, the unit the list shows for that system, then the
    // number by that system's rules.
    std::optional<StationRecord> checkFavourite(const QString& programme, const QString& frequency,
                                                const QString& system, QString& message) {
        const std::optional<ListKind> rules = favouriteRules(system);
        m_refused = Col::PROG;
        if (rules == ListKind::DRM ? programme.isEmpty() : CheckProgramme(programme).has_value())
            return refuse(CheckProgramme(programme), message);
        m_refused = Col::SYST;
        if (!rules) {
            message = ShownText(CsvSystemMessage);
            return std::nullopt;
        }
        m_refused = Col::FREQ;
        const QString& unit = IsFmSystem(system) ? MhzSuffix : KhzSuffix;
        if (!frequency.endsWith(unit)) {
            message = QCoreApplication::translate(
                          "CsvImport", "Frequency: Please input the number followed by \"%1\"")
                          .arg(unit);
            return std::nullopt;
        }
        const QString number = frequency.chopped(unit.size());
        Refusal refusal;
        if (*rules == ListKind::AM)
            refusal = CheckAMFrequency(number);
        else if (*rules == ListKind::FM)
            refusal = CheckFMFrequency(number);
        else if (!drmFrequencyHeld(number))  // wider than the dialog's; the dialog's says why
            refusal = CheckDRMFrequency(number);
        if (refusal) return refuse(refusal, message);
        return StationRecord(programme, frequency, system);
    }

    // The text of the box the dialog's check would show.
    static std::optional<StationRecord> refuse(const Refusal& refusal, QString& message) {
        Q_ASSERT(refusal);
        if (refusal) message = refusal->text;
        return std::nullopt;
    }

public:
    // The row's field the last refusal was about, or -1.
    int refusedField() const { return m_refused < 0 ? -1 : m_header.fieldOf[size_t(m_refused)]; }

private:
    ListKind m_kind;
    int m_refused = -1;  // the column of the last refusal
    const CsvHeader& m_header;
};

}  // namespace

QString CsvRecordText(QByteArrayView record) {
    // Most rows are short and plain ASCII: one pass to tell, one conversion.
    const QByteArrayView plainHead = record.first(qMin<qsizetype>(record.size(), MaxRowTextLength));
    const bool plain = std::all_of(plainHead.begin(), plainHead.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
    });
    if (plain && record.size() <= MaxRowTextLength) return QString::fromLatin1(record);
    if (plain) return QString::fromLatin1(record.first(MaxRowTextLength - 1)) + u'\u2026';
    // Enough bytes for one character more than is shown, whatever their width.
    const QByteArrayView head =
        record.first(qMin<qsizetype>(record.size(), (MaxRowTextLength + 1) * 4));
    QString text = PlainListText(QString::fromUtf8(head));
    if (text.size() > MaxRowTextLength) {
        qsizetype kept = MaxRowTextLength - 1;
        if (text[kept - 1].isHighSurrogate()) --kept;
        text.truncate(kept);
        text += u'\u2026';
    }
    return text;
}

namespace {

// Where field (from 0) begins in the record's bytes: after as many delimiters
// outside quotes; -1 when the record has no such field or none is named.
qsizetype CsvFieldStart(QByteArrayView record, char delimiter, int field) {
    if (field < 0) return -1;
    if (field == 0) return 0;
    bool quoted = false;
    int seen = 0;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == delimiter && !quoted && ++seen == field)
            return i + 1;
    }
    return -1;
}

bool isBlank(const CsvRow& row) {
    return std::all_of(row.fields.cbegin(), row.fields.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

// shared, when given, holds the bytes (implicitly shared, not copied); else
// the first refusal copies them. notUtf8, when given, stops the check at the
// first bytes that are not UTF-8 and is set: the caller reads the file again
// in the code page.
CsvImport checkCsvImport(ListKind kind, int existingCount, QByteArrayView bytes,
                         const QByteArray& shared, bool* notUtf8 = nullptr) {
    CsvImport result;
    const CsvHeaderLine first = FindCsvHeader(kind, bytes);
    if (!first.found) {
        result.reason = QCoreApplication::translate("CsvImport", "The file is empty");
        return result;
    }
    if (first.fault == CsvRowFault::NotUtf8 && notUtf8) {
        *notUtf8 = true;
        return result;
    }
    if (first.fault == CsvRowFault::NotUtf8) {
        result.reason =
            QCoreApplication::translate("CsvImport", "The first line is not UTF-8 text");
        return result;
    }
    const CsvHeader& header = first.header;
    if (!header.ok) {
        result.reason = header.reason;
        return result;
    }
    result.ok = true;

    CsvReader reader(bytes, CsvMaxFieldBytes, header.delimiter);
    CsvRow row;
    reader.next(row);  // the header
    RowChecker checker(kind, header);
    int records = 1;
    std::shared_ptr<const QByteArray> file;
    const auto shareFile = [&] {
        if (!file)
            file =
                std::make_shared<const QByteArray>(shared.isNull() ? bytes.toByteArray() : shared);
    };
    const auto refuse = [&](int line, QString message, int field = -1) {
        shareFile();
        const QByteArrayView record = reader.recordBytes();
        result.refused.append(RefusedCsvRow{line, std::move(message), file,
                                            record.data() - bytes.data(), record.size(),
                                            CsvFieldStart(record, header.delimiter, field)});
    };
    for (;;) {
        if (existingCount + result.addedCount() >= MaxListRecords) {
            // Full: every row left is refused, and none needs reading. Room
            // for them from the length of the rows so far.
            const qsizetype perRow = std::max<qsizetype>(1, reader.consumed() / records);
            shareFile();
            // One shown text and one file for them all, a place a row.
            result.refused.refuseRest(file, ShownText(ListFullMessage),
                                      reader.skipRest(reader.remaining() / perRow + 16));
            break;
        }
        if (!reader.next(row)) break;
        ++records;
        if (row.fault == CsvRowFault::NotUtf8 && notUtf8) {
            *notUtf8 = true;
            return result;
        }
        if (row.fault == CsvRowFault::NotUtf8) {
            refuse(row.line, ShownText(CsvNotUtf8Message));
            continue;
        }
        if (row.fault == CsvRowFault::UnclosedQuote) {
            refuse(row.line, ShownText(CsvUnclosedQuoteMessage));
            continue;
        }
        int extra = -1;
        for (qsizetype f = header.fieldCount; f < row.fields.size() && extra < 0; ++f)
            if (!row.fields[f].isEmpty()) extra = int(f);
        if (extra >= 0) {
            refuse(row.line, ShownText(CsvExtraFieldsMessage), extra);
            continue;
        }
        // A spreadsheet writes its empty rows as ";;;" or ",,,".
        if (isBlank(row)) {
            ++result.blankRows;
            continue;
        }
        int refusedField = -1;
        if (QString text = textRefusal(header, kind, row, refusedField); !text.isEmpty()) {
            refuse(row.line, std::move(text), refusedField);
            continue;
        }
        QString message;
        if (std::optional<StationRecord> record = checker.check(row, message))
            result.records.append(std::move(*record));
        else
            refuse(row.line, std::move(message), checker.refusedField());
    }
    return result;
}

}  // namespace

namespace {

CsvImport checkAnyEncoding(ListKind kind, int existingCount, QByteArrayView bytes,
                           const QByteArray& shared) {
    bool notUtf8 = false;
    CsvImport result = checkCsvImport(kind, existingCount, bytes, shared, &notUtf8);
    if (!notUtf8) return result;
    const QByteArray utf8 = DecodeAnsiText(bytes.toByteArray(), 1252).toUtf8();
    result = checkCsvImport(kind, existingCount, utf8, utf8);
    result.readAsWindows1252 = true;
    return result;
}

}  // namespace

CsvImport CheckCsvImport(ListKind kind, int existingCount, QByteArrayView bytes) {
    return checkAnyEncoding(kind, existingCount, bytes, {});
}

CsvImport CheckCsvImport(ListKind kind, int existingCount, const QByteArray& bytes) {
    return checkAnyEncoding(kind, existingCount, bytes, bytes);
}

QStringList CsvImportNotes(const CsvImport& import) {
    QStringList notes;
    if (import.blankRows == 1)
        notes.append(QCoreApplication::translate("CsvImport", "1 blank row skipped"));
    else if (import.blankRows > 1)
        notes.append(QCoreApplication::translate("CsvImport", "%1 blank rows skipped")
                         .arg(import.blankRows));
    if (import.readAsWindows1252)
        notes.append(QCoreApplication::translate(
            "CsvImport", "The file is not UTF-8 text: it was read as Windows-1252"));
    return notes;
}
