#include "commands/CsvImport.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "commands/AddRecordRules.h"
#include "commands/DialogRules.h"
#include "commands/Favourites.h"
#include "commands/CommandTexts.h"
#include "commands/MessageBox.h"
#include "files/ListCsv.h"
#include "model/ListColumns.h"

namespace {

// C0 controls and DEL: none has a place in one line of a list file.
bool holdsControl(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// Why a field that goes into the list cannot, "Programme: ...", or empty.
QString textRefusal(const CsvHeader& header, ListKind kind, const CsvRow& row) {
    const QVector<ColumnSpec>& columns = ListColumns(kind);
    for (int c = 0; c < columns.size(); ++c) {
        const int f = header.fieldOf[size_t(c)];
        // The band is not read: it follows from the frequency.
        if (f < 0 || f >= row.fields.size() || columns[c].key == QLatin1String("BAND")) continue;
        const QString label = columns[c].caption + QStringLiteral(": ");
        if (row.cutFields.contains(f) || row.fields[f].size() > MaxImportedTextLength)
            return label + CsvTooLongMessage;
        if (holdsControl(row.fields[f])) return label + CsvControlCharacterMessage;
    }
    return {};
}

const QString StartTimeLabel = QStringLiteral("Start Time(UTC): ");
const QString StopTimeLabel = QStringLiteral("Stop Time(UTC): ");

// The dialog's checks speak through ShowMessage; while a row is checked their
// box is taken down as the row's message instead of being shown.
class MessageCapture {
public:
    MessageCapture()
        : m_previous(SetMessageResponder([this](const MessageRequest& request) {
              m_text = request.text;
              return MessageAnswer::Ok;
          })) {}
    ~MessageCapture() { SetMessageResponder(std::move(m_previous)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // The message of the last refusal, emptied for the next row.
    QString take() { return std::exchange(m_text, QString()); }

private:
    QString m_text;
    MessageResponder m_previous;
};

// A DRM time as the record holds it, "06:00-07:00", split into the four parts
// the dialog's boxes give; a part that is not there is empty.
struct TimeParts {
    QString startHour, startMinute, stopHour, stopMinute;
};

TimeParts splitTime(const QString& text) {
    const auto split = [](QStringView side, QString& hour, QString& minute) {
        const qsizetype colon = side.indexOf(u':');
        hour = (colon < 0 ? side : side.left(colon)).toString();
        minute = colon < 0 ? QString() : side.mid(colon + 1).toString();
    };
    TimeParts parts;
    const qsizetype dash = text.indexOf(u'-');
    const QStringView whole(text);
    split(dash < 0 ? whole : whole.left(dash), parts.startHour, parts.startMinute);
    if (dash >= 0) split(whole.mid(dash + 1), parts.stopHour, parts.stopMinute);
    return parts;
}

// What the dialog's boxes can give: 0 to last, with one digit or padded to two.
bool isBoxValue(const QString& part, int last) {
    if (part.isEmpty() || part.size() > 2) return false;
    int value = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9') return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= last;
}

bool isBadPart(const QString& part, int last) { return !part.isEmpty() && !isBoxValue(part, last); }

class RowChecker {
public:
    RowChecker(ListKind kind, const CsvHeader& header) : m_kind(kind), m_header(header) {}

    // The record the row adds, or the message that refuses it.
    std::optional<StationRecord> check(const CsvRow& row, QString& message) {
        const auto field = [&](int column) {
            const int f = m_header.fieldOf[size_t(column)];
            return f >= 0 && f < row.fields.size() ? row.fields[f] : QString();
        };
        if (m_kind == ListKind::Favourite) return checkFavourite(field, message);

        NewRecordFields fields;
        fields.programme = field(Col::PROG);
        fields.frequency = field(Col::FREQ);
        if (m_kind == ListKind::DRM) {
            fields.target = field(Col::TARG);
            TimeParts time = splitTime(field(Col::TIME));
            if (isBadPart(time.startHour, 23) || isBadPart(time.startMinute, 59) ||
                isBadPart(time.stopHour, 23) || isBadPart(time.stopMinute, 59)) {
                // The dialog's boxes cannot give such a time: its checks up to
                // the times run first, then the times in the dialog's order.
                if (!CheckProgramme(fields.programme) || !CheckDRMFrequency(fields.frequency) ||
                    !CheckTarget(fields.target)) {
                    message = m_capture.take();
                    return std::nullopt;
                }
                const bool startEmpty = time.startHour.isEmpty() || time.startMinute.isEmpty();
                if (!startEmpty &&
                    (isBadPart(time.startHour, 23) || isBadPart(time.startMinute, 59))) {
                    message = StartTimeLabel + CsvTimeFormMessage;
                    return std::nullopt;
                }
                const bool stopEmpty = time.stopHour.isEmpty() || time.stopMinute.isEmpty();
                if (!startEmpty && !stopEmpty) {
                    message = StopTimeLabel + CsvTimeFormMessage;
                    return std::nullopt;
                }
                // An empty part comes first: the dialog's own message below.
            }
            fields.startHour = std::move(time.startHour);
            fields.startMinute = std::move(time.startMinute);
            fields.stopHour = std::move(time.stopHour);
            fields.stopMinute = std::move(time.stopMinute);
        }
        StationList& scratch = m_scratch.list(m_kind);
        if (SaveNewRecord(m_scratch, m_kind, fields) != SaveOutcome::Added) {
            message = m_capture.take();
            return std::nullopt;
        }
        return scratch.record(scratch.count() - 1);
    }

private:
    template <typename Field>
    std::optional<StationRecord> checkFavourite(const Field& field, QString& message) {
        const QString programme = field(Col::PROG);
        const QString system = field(Col::SYST);
        const QString frequency = field(Col::FREQ);
        if (!CheckProgramme(programme)) {
            message = m_capture.take();
            return std::nullopt;
        }
        ListKind source;
        if (system == QLatin1String("DRM"))
            source = ListKind::DRM;
        else if (system == QLatin1String("AM"))
            source = ListKind::AM;
        else if (system == QLatin1String("FM"))
            source = ListKind::FM;
        else {
            message = CsvSystemMessage;
            return std::nullopt;
        }
        // The unit the favourite of that system carries, as Add To Favourite
        // writes it.
        const QString unit = MakeFavourite(source, StationRecord()).cell(Col::FREQ);
        if (!frequency.endsWith(unit)) {
            message =
                QStringLiteral("Frequency: Please input the number followed by \"%1\"").arg(unit);
            return std::nullopt;
        }
        const QString number = frequency.chopped(unit.size());
        const bool accepted = source == ListKind::DRM  ? CheckDRMFrequency(number)
                              : source == ListKind::AM ? CheckAMFrequency(number)
                                                       : CheckFMFrequency(number);
        if (!accepted) {
            message = m_capture.take();
            return std::nullopt;
        }
        return MakeFavourite(source, StationRecord(programme, number));
    }

    ListKind m_kind;
    const CsvHeader& m_header;
    MessageCapture m_capture;
    StationBook m_scratch;  // SaveNewRecord appends here; the rows are taken from it
};

}  // namespace

CsvImport CheckCsvImport(ListKind kind, int existingCount, QByteArrayView bytes) {
    CsvImport result;
    CsvReader reader(bytes);
    CsvRow row;
    if (!reader.next(row)) {
        result.reason = QStringLiteral("The file is empty");
        return result;
    }
    if (row.fault == CsvRowFault::NotUtf8) {
        result.reason = QStringLiteral("The first line is not UTF-8 text");
        return result;
    }
    const CsvHeader header = MatchCsvHeader(kind, row.fields);
    if (!header.ok) {
        result.reason = header.reason;
        return result;
    }
    result.ok = true;

    RowChecker checker(kind, header);
    int records = 1;  // the header
    const auto refuse = [&](int line, QString message) {
        result.refused.append({line, std::move(message)});
    };
    for (;;) {
        if (existingCount + result.addedCount() >= MaxListRecords) {
            // Full: every row left is refused, and none needs reading. Room
            // for them from the length of the rows so far.
            const qsizetype perRow = std::max<qsizetype>(1, reader.consumed() / records);
            result.refused.reserve(result.refused.size() + reader.remaining() / perRow + 16);
            int line = 0;
            while (reader.skip(line)) refuse(line, ListFullMessage);
            break;
        }
        if (!reader.next(row)) break;
        ++records;
        if (row.fault == CsvRowFault::NotUtf8) {
            refuse(row.line, CsvNotUtf8Message);
            continue;
        }
        if (row.fault == CsvRowFault::UnclosedQuote) {
            refuse(row.line, CsvUnclosedQuoteMessage);
            continue;
        }
        bool extra = false;
        for (qsizetype f = header.fieldCount; f < row.fields.size(); ++f)
            extra = extra || !row.fields[f].isEmpty();
        if (extra) {
            refuse(row.line, CsvExtraFieldsMessage);
            continue;
        }
        if (QString text = textRefusal(header, kind, row); !text.isEmpty()) {
            refuse(row.line, std::move(text));
            continue;
        }
        QString message;
        if (std::optional<StationRecord> record = checker.check(row, message))
            result.records.append(std::move(*record));
        else
            refuse(row.line, std::move(message));
    }
    return result;
}
