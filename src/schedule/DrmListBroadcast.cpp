#include "schedule/DrmListBroadcast.h"

#include "model/StationRecord.h"
#include "schedule/ScheduleBand.h"

namespace {

// Minutes of "HH:MM" with the hour at most maxHour; -1 otherwise.
int minutesOf(QStringView text, int maxHour) {
    if (text.size() != 5 || text[2] != u':') return -1;
    for (int i : {0, 1, 3, 4})
        if (!text[i].isDigit() || text[i].unicode() > u'9') return -1;
    const int hour = text.left(2).toInt();
    const int minute = text.mid(3).toInt();
    if (hour > maxHour || minute > 59) return -1;
    return hour * 60 + minute;
}

}  // namespace

Broadcast DrmListBroadcast(const StationRecord& record, int row) {
    Broadcast out;
    out.format = Broadcast::Format::DrmSchedule;
    out.fileIndex = row;
    out.frequencyText = record.cell(Col::FREQ).trimmed();
    bool ok = false;
    const double khz = out.frequencyText.toDouble(&ok);
    out.kilohertz = ok ? khz : -1;
    out.band = ScheduleBandOf(out.kilohertz);
    out.name = record.cell(Col::PROG);
    out.target = record.cell(Col::TARG);
    out.dayMask = 0x7F;
    out.daysText = QStringLiteral("SMTWTFS");
    const QString time = record.cell(Col::TIME).trimmed();
    const qsizetype dash = time.indexOf(u'-');
    const int start = dash < 0 ? -1 : minutesOf(QStringView(time).left(dash).trimmed(), 23);
    int stop = dash < 0 ? -1 : minutesOf(QStringView(time).mid(dash + 1).trimmed(), 24);
    if (start < 0 || stop < 0 || stop == start) {
        out.refused = true;
        return out;
    }
    out.startText = time.left(dash).trimmed();
    out.stopText = time.mid(dash + 1).trimmed();
    if (stop < start) stop += 24 * 60;
    out.startMinute = start;
    out.endMinute = stop;
    return out;
}
