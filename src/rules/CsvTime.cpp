/*
 * Turns the time cell of a DRM row into the list's fixed eleven-character span, or into the
 * labelled message that refuses it. ReadCsvTime cuts the cell at its first dash, readClock judges
 * each half on its own as empty, bad or good, and only two good halves are compared, in minutes
 * since midnight. No state is kept between calls.
 */
#include "rules/CsvTime.h"

#include <QCoreApplication>

#include "model/ShownText.h"
#include "rules/AddRecordRules.h"
#include "rules/RuleMessages.h"

namespace {

QString StartTimeLabel() { return QCoreApplication::translate("CsvTime", "Start Time(UTC): "); }
QString StopTimeLabel() { return QCoreApplication::translate("CsvTime", "Stop Time(UTC): "); }

constexpr int StartMaxHour = 23;
// Only the hour is widened: minutes still run to 59, so a stop of 24:30 is accepted.
constexpr int StopMaxHour = 24;

enum class Given { Empty, Bad, Good };

struct Clock {
    Given given = Given::Empty;
    int hour = 0;
    int minute = 0;
    int minutes() const { return hour * 60 + minute; }
    // "HH:MM" into out; spelled by hand, as QString::arg costs more than the
    // rest of a row's checks.
    void write(QChar* out) const {
        // One digit a place holds for values up to 99; readClock's limits keep both parts below
        // that.
        out[0] = QChar(u'0' + hour / 10);
        out[1] = QChar(u'0' + hour % 10);
        out[2] = u':';
        out[3] = QChar(u'0' + minute / 10);
        out[4] = QChar(u'0' + minute % 10);
    }
    QString text() const {
        QString out(5, Qt::Uninitialized);
        write(out.data());
        return out;
    }
};

QString spanText(const Clock& start, const Clock& stop) {
    QString out(11, Qt::Uninitialized);
    start.write(out.data());
    out[5] = u'-';
    stop.write(out.data() + 6);
    return out;
}

// The value of one to maxDigits ASCII digits, or -1.
int digitsValue(QStringView text, qsizetype maxDigits) {
    // The length limit also keeps value from overflowing, and the digit test refuses signs and
    // spaces.
    if (text.isEmpty() || text.size() > maxDigits) return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// One side of the time. A side lacking its hour or minute is empty, as the
// dialog's boxes would be: "6:", ":30", or an hour alone.
Clock readClock(QStringView side, int maxHour) {
    Clock clock;
    if (side.isEmpty()) return clock;
    const qsizetype colon = side.indexOf(u':');
    int hour, minute;
    if (colon < 0) {
        // Length alone decides here: "6" counts as an hour without its minute, while three or five
        // characters are a bad form.
        if (side.size() <= 2) return clock;
        // "HHMM", as schedules write it.
        if (side.size() != 4 || digitsValue(side, 4) < 0) return {Given::Bad};
        hour = digitsValue(side.first(2), 2);
        minute = digitsValue(side.last(2), 2);
    } else {
        const QStringView hourText = side.first(colon), minuteText = side.sliced(colon + 1);
        // Tested before the digits, so "6:" asks for input instead of failing as a bad form.
        // "6:00:00" leaves "00:00" as the minute, too long for two digits, and is bad.
        if (hourText.isEmpty() || minuteText.isEmpty()) return clock;
        hour = digitsValue(hourText, 2);
        minute = digitsValue(minuteText, 2);
    }
    if (hour < 0 || minute < 0 || hour > maxHour || minute > 59) return {Given::Bad};
    return {Given::Good, hour, minute};
}

CsvTime refused(QString message) { return {QString(), std::move(message)}; }

}  // namespace

CsvTime ReadCsvTime(QStringView field) {
    // A second dash stays in the stop half and makes it bad; without a dash the whole cell is the
    // start and the stop is empty.
    const qsizetype dash = field.indexOf(u'-');
    const Clock start = readClock(dash < 0 ? field : field.first(dash), StartMaxHour);
    const Clock stop = readClock(dash < 0 ? QStringView() : field.sliced(dash + 1), StopMaxHour);
    if (start.given == Given::Empty)
        return refused(StartTimeLabel() + ShownText(EmptyInputMessage));
    if (start.given == Given::Bad) return refused(StartTimeLabel() + ShownText(CsvTimeFormMessage));
    if (stop.given == Given::Empty) return refused(StopTimeLabel() + ShownText(EmptyInputMessage));
    if (stop.given == Given::Bad)
        return refused(StopTimeLabel() + ShownText(CsvStopTimeFormMessage));
    if (start.minutes() == stop.minutes()) return refused(ShownText(TimeOrderMessage));
    // 22:00-02:00 gives 120 < 1320 and is answered with two rows; 22:00-00:00 needs one, as
    // nothing is left after midnight. 22:00-24:00 passes, its stop being 1440.
    if (stop.minutes() < start.minutes()) {
        const QString startText = start.text(), stopText = stop.text();
        const QString given = spanText(start, stop);
        return refused(StartTimeLabel() +
                       (stop.minutes() == 0
                            ? ShownText(CsvToMidnightMessage).arg(given, startText)
                            : ShownText(CsvOverMidnightMessage).arg(given, startText, stopText)));
    }
    return {spanText(start, stop), {}};
}
