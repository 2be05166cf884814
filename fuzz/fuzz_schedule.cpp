// Any reply of the schedule service, decoded from a code page chosen by the
// first byte, rebuilds the DRM list: whatever the bytes, the list ends with at
// most 256 rows and every row passes the checks a schedule entry must pass.
#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/StationList.h"
#include "sync/AnsiCodePage.h"
#include "sync/ScheduleParser.h"

namespace {

[[noreturn]] void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "fuzz_schedule: %s: %s\n", what, detail.toUtf8().constData());
    std::abort();
}

bool digits(QStringView text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return !text.isEmpty();
}

void checkRow(const StationRecord& row) {
    const QString& time = row.cell(Col::TIME);
    if (row.cell(Col::PROG).isEmpty() || row.cell(Col::TARG).isEmpty())
        fail("empty programme or target", row.cell(Col::PROG) + u'|' + row.cell(Col::TARG));
    const QString& freq = row.cell(Col::FREQ);
    if (!digits(freq)) fail("frequency not digits", freq);
    const QString significant = QString(freq).remove(QRegularExpression(QStringLiteral("^0+")));
    if (significant.size() > 5 || significant.toInt() > 30000) fail("frequency over 30000", freq);
    if (time.size() != 11 || time[2] != u':' || time[5] != u'-' || time[8] != u':' ||
        !digits(QStringView(time).mid(0, 2)) || !digits(QStringView(time).mid(3, 2)) ||
        !digits(QStringView(time).mid(6, 2)) || !digits(QStringView(time).mid(9, 2)))
        fail("time not HH:MM-HH:MM", time);
    if (!(time.left(5) < time.mid(6))) fail("start not before stop", time);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int pages[] = {1252, 1250, 1251, 932, 936, 949, 950, 874};
    if (size == 0) return 0;
    const int page = pages[data[0] % (sizeof pages / sizeof pages[0])];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    const QString text = DecodeAnsiText(bytes, page);

    StationList drm(ListKind::DRM);
    drm.append(StationRecord("Old", "1", "00:00-01:00", "X"));
    const int appended = RebuildFromSchedule(text, drm);
    if (appended != drm.count()) fail("count differs from rows", QString::number(appended));
    if (appended > MaxListRecords) fail("more than 256 rows", QString::number(appended));
    for (const StationRecord& row : drm.records()) checkRow(row);
    return 0;
}
