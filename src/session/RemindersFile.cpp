/*
 * Turns a list of reminders into INI text and back, and reads or replaces the file that holds it.
 * Composing walks the reminders and writes one section each, its values in the order of the key
 * list. Parsing gathers the lines of a section in a map and makes a reminder of it when the next
 * header or the end of the text closes it, so one bad section refuses the whole text. Reading
 * keeps two cases apart: nothing at the path gives an empty result, a file that cannot be used
 * gives a refusal text as well.
 */
#include "session/RemindersFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "schedule/ScheduleBand.h"

namespace {

// Indexed by the number of the ReminderSource, both when writing and when reading back, so the
// order here has to follow the enum's values. The names stand in saved files: a changed one makes
// older files unreadable.
const char* const SourceNames[] = {"drm-list", "drm-schedule", "shortwave-schedule"};

// Keeps a value on one line, since the parser splits at LF and drops a CR at the line's end. The
// backslash is doubled so that a typed backslash and n does not come back as a line break.
QString escaped(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

// Takes each backslash together with the character after it, from left to right: two backslashes
// and an n give one backslash and an n, not a line break. A backslash at the very end, or before
// any other character, is refused.
std::optional<QString> unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        if (++i >= text.size()) return std::nullopt;
        const QChar c = text[i];
        if (c == u'\\')
            out += u'\\';
        else if (c == u'n')
            out += u'\n';
        else if (c == u'r')
            out += u'\r';
        else
            return std::nullopt;
    }
    return out;
}

// The number is written out again and compared with the text, so that only the form the composer
// writes passes: "7" is taken, "07" and "+7" are not, though toInt reads them.
std::optional<int> numberIn(const QString& text, int low, int high) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < low || n > high || text != QString::number(n)) return std::nullopt;
    return n;
}

// A date is month times 100 plus day, and 0 passes too. The year 2000 is a leap year, so 229 (29
// February) is valid while 230 is not. The month is tested first, before QDate is asked for its
// length.
bool validMonthDay(int monthDay) {
    if (monthDay == 0) return true;
    const int month = monthDay / 100;
    const int day = monthDay % 100;
    return month >= 1 && month <= 12 && day >= 1 && day <= QDate(2000, month, 1).daysInMonth();
}

// The order is that of the values array in ComposeRemindersFile: a key added here needs its value
// at the same place there. The parser wants the full set, so files saved without a new key are
// refused.
const QStringList Keys = {"Source",      "Minutes",   "Frequency", "Start",    "Stop",
                          "StartMinute", "EndMinute", "Days",      "DaysText", "FirstDate",
                          "LastDate",    "Name",      "Language",  "Target"};

std::optional<Reminder> reminderOf(const QMap<QString, QString>& values) {
    // The parser lets in known keys only, and each once, so an equal count means that none is
    // missing.
    if (values.size() != Keys.size()) return std::nullopt;
    Reminder r;
    int source = -1;
    for (int i = 0; i < 3; ++i)
        if (values.value("Source") == QLatin1String(SourceNames[i])) source = i;
    if (source < 0) return std::nullopt;
    r.source = ReminderSource(source);
    const auto minutes = numberIn(values.value("Minutes"), 1, Reminder::MostMinutesBefore);
    const auto start = numberIn(values.value("StartMinute"), 0, 24 * 60 - 1);
    // The end may lie past 1440, on the following day: 23:00 to 01:00 is 1380 to 1500. It must be
    // greater than the start, so a zero length is refused as well.
    const auto end = numberIn(values.value("EndMinute"), 1, 2 * 24 * 60);
    const auto days = numberIn(values.value("Days"), 0, 0x7F);
    const auto first = numberIn(values.value("FirstDate"), 0, 1231);
    const auto last = numberIn(values.value("LastDate"), 0, 1231);
    if (!minutes || !start || !end || !days || !first || !last || *end <= *start ||
        !validMonthDay(*first) || !validMonthDay(*last))
        return std::nullopt;
    r.minutesBefore = *minutes;
    Broadcast& b = r.broadcast;
    // The format is not stored but follows from the source; both DRM sources give the same one.
    b.format = r.source == ReminderSource::ShortwaveSchedule ? Broadcast::Format::ShortwaveSchedule
                                                             : Broadcast::Format::DrmSchedule;
    b.startMinute = *start;
    b.endMinute = *end;
    b.dayMask = std::uint8_t(*days);
    b.firstDate = *first;
    b.lastDate = *last;
    // Paired with the key names below by position; both arrays and the loop's 7 change together.
    QString* texts[] = {&b.frequencyText, &b.startText, &b.stopText, &b.daysText,
                        &b.name,          &b.language,  &b.target};
    const char* keys[] = {"Frequency", "Start", "Stop", "DaysText", "Name", "Language", "Target"};
    for (int i = 0; i < 7; ++i) {
        const std::optional<QString> text = unescaped(values.value(QLatin1String(keys[i])));
        if (!text) return std::nullopt;
        *texts[i] = *text;
    }
    // The frequency is stored as its text alone, and number and band are formed from it again. A
    // text that is no number gives -1 and does not refuse the reminder.
    bool ok = false;
    const double khz = b.frequencyText.toDouble(&ok);
    b.kilohertz = ok ? khz : -1;
    b.band = ScheduleBandOf(b.kilohertz);
    return r;
}

}  // namespace

QByteArray ComposeRemindersFile(const QVector<Reminder>& reminders) {
    QString text = QStringLiteral("; Tunebook's reminders, one section each\r\n");
    for (const Reminder& r : reminders) {
        const Broadcast& b = r.broadcast;
        const QString values[] = {QLatin1String(SourceNames[int(r.source)]),
                                  QString::number(r.minutesBefore),
                                  escaped(b.frequencyText),
                                  escaped(b.startText),
                                  escaped(b.stopText),
                                  QString::number(b.startMinute),
                                  QString::number(b.endMinute),
                                  QString::number(b.dayMask),
                                  escaped(b.daysText),
                                  QString::number(b.firstDate),
                                  QString::number(b.lastDate),
                                  escaped(b.name),
                                  escaped(b.language),
                                  escaped(b.target)};
        text += QStringLiteral("\r\n[Reminder]\r\n");
        for (qsizetype i = 0; i < Keys.size(); ++i)
            text += Keys[i] + u'=' + values[i] + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

std::optional<QVector<Reminder>> ParseRemindersFile(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters, which encode to other bytes
    // than those read; the comparison finds them.
    if (text.toUtf8() != bytes) return std::nullopt;
    QVector<Reminder> reminders;
    QMap<QString, QString> section;
    bool inSection = false;
    // Ends the open section, at each header and once after the last line. With none open it
    // succeeds, so the first header and a text without sections pass. The section after the
    // MaxReminders-th makes it fail.
    const auto close = [&]() -> bool {
        if (!inSection) return true;
        const std::optional<Reminder> r = reminderOf(section);
        if (!r || reminders.size() >= MaxReminders) return false;
        reminders.append(*r);
        section.clear();
        inSection = false;
        return true;
    };
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u';')) continue;
        if (line == u"[Reminder]") {
            if (!close()) return std::nullopt;
            inSection = true;
            continue;
        }
        // Split at the first equals sign, so a value may hold more of them: "Name=A=B" gives
        // "A=B". A line without one (-1) and one with an empty key (0) are both refused.
        const qsizetype eq = line.indexOf(u'=');
        if (!inSection || eq <= 0) return std::nullopt;
        const QString key = line.left(eq);
        if (!Keys.contains(key) || section.contains(key)) return std::nullopt;
        section.insert(key, line.mid(eq + 1));
    }
    if (!close()) return std::nullopt;
    return reminders;
}

RemindersRead ReadRemindersFile(const QString& path) {
    RemindersRead read;
    // exists() follows links and is false for a link whose target is gone; the second test sends
    // such a link on to the reader instead of taking it for no file.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return read;
    const OutsideFileRead file = ReadOutsideFile(path, MaxRemindersBytes);
    if (!file.ok) {
        read.refusal = file.reason;
        return read;
    }
    const std::optional<QVector<Reminder>> reminders = ParseRemindersFile(file.bytes);
    if (!reminders) {
        read.refusal = QCoreApplication::translate("RemindersFile", "It is not a reminders file");
        return read;
    }
    read.reminders = *reminders;
    return read;
}

std::optional<FileFailure> WriteRemindersFile(const QString& path,
                                              const QVector<Reminder>& reminders) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Looked at just before: a link or a FIFO put there is not written through.
    if (const QString refusal = OutsideFileKindRefusal(path); !refusal.isEmpty())
        return FileFailure{path, refusal};
    return ReplaceFileContents(path, ComposeRemindersFile(reminders));
}
