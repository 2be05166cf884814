// Any reply of the schedule service through the decoding, RebuildFromScheduleText
// and ShowScheduleRebuild: exactly one message, and a DRM list of nothing but
// entries that pass the checks (or the old list when the text is no schedule).
//
// Input: one byte choosing how the rest becomes text (raw UTF-16 code units,
// or one of the ANSI code pages), then the reply's bytes.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "commands/MessagePresenter.h"
#include "commands/SyncCommand.h"
#include "files/AnsiCodePage.h"
#include "model/StationBook.h"
#include "model/StationList.h"
#include "schedule/drm/ScheduleParser.h"
#include "schedule/drm/ScheduleSync.h"
#include "support/FakeListWindow.h"

namespace {

// An input's first byte picks from this table by position, so adding, removing or reordering
// entries changes how inputs already collected are decoded.
const int CodePages[] = {1252, 1250, 1251, 874, 932, 936, 949, 950, 1255, 1258};

// The abort is what makes the fuzzer report the input and keep it; a plain return would let a
// broken rule pass unnoticed.
[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "fuzz_schedule: %s\n", what.toUtf8().constData());
    std::abort();
}

// Needs at least one byte: data[0] is read and size - 1 would wrap at zero. The entry point
// returns early on empty input for this reason.
QString textOf(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    // One value more than the table has entries, the extra one meaning raw UTF-16. With ten
    // entries, byte 10 gives raw units, byte 11 wraps to 0 (page 1252) and byte 25 gives 3 (page
    // 874).
    const size_t choice = data[0] % (std::size(CodePages) + 1);
    if (choice == std::size(CodePages)) {
        QString units;
        // Low byte first, so 41 00 becomes U+0041. An odd last byte is dropped. Lone surrogates
        // and NULs go through unchanged, which no code page choice is needed for.
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            units.append(QChar(char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8)));
        return units;
    }
    return DecodeAnsiText(bytes, CodePages[choice]);
}

// The checks build on each other: later ones rely on fields already known to be non-empty and free
// of line feeds.
void checkRow(const StationRecord& row, int index) {
    const QString where = QStringLiteral("row %1: ").arg(index);
    for (const int column : {Col::PROG, Col::FREQ, Col::TIME, Col::TARG}) {
        if (row.cell(column).isEmpty()) fail(where + QStringLiteral("an empty field"));
        if (row.cell(column).contains(u'\n'))
            fail(where + QStringLiteral("a field holds a line feed"));
    }
    const QString& frequency = row.cell(Col::FREQ);
    for (const QChar c : frequency)
        if (c < u'0' || c > u'9')
            fail(where + QStringLiteral("frequency not digits: ") + frequency);
    // Compared as a double because a long run of digits would overflow an int conversion, which
    // then yields 0 and would pass.
    if (frequency.toDouble() > 30000)
        fail(where + QStringLiteral("frequency above 30000: ") + frequency);

    // In this pattern $ also matches before a final line feed, so the line feed check above is
    // what rules that out.
    static const QRegularExpression time(QStringLiteral("^(\\d\\d):(\\d\\d)-(\\d\\d):(\\d\\d)$"));
    const QString& span = row.cell(Col::TIME);
    const QRegularExpressionMatch m = time.match(span);
    if (!m.hasMatch()) fail(where + QStringLiteral("time not HH:MM-HH:MM: ") + span);
    const int startHour = m.captured(1).toInt(), startMinute = m.captured(2).toInt();
    const int stopHour = m.captured(3).toInt(), stopMinute = m.captured(4).toInt();
    // Hour 24 is allowed for the stop only, so that a broadcast can run to midnight: 23:00-24:00
    // compares 1380 with 1440 and passes, while 23:00-00:00 compares 1380 with 0 and fails below.
    if (startHour > 23 || startMinute > 59 || stopHour > 24 || stopMinute > 59)
        fail(where + QStringLiteral("time out of range: ") + span);
    if (startHour * 60 + startMinute >= stopHour * 60 + stopMinute)
        fail(where + QStringLiteral("start not before stop: ") + span);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QString text = textOf(data, size);

    QVector<MessageRequest> shown;
    // Stands in for the message box: it records each request and answers OK at once, so nothing
    // waits for a user.
    CallbackPresenter boxes([&shown](const MessageRequest& request) {
        shown.append(request);
        return MessageAnswer::Ok;
    });
    // The DRM row shows whether the old list is kept or replaced; the AM row shows whether another
    // list is touched.
    StationBook book;
    const StationRecord old(QStringLiteral("Old"), QStringLiteral("3995"),
                            QStringLiteral("06:00-07:00"), QStringLiteral("Europe"));
    book.list(ListKind::DRM).append(old);
    book.list(ListKind::AM)
        .append(StationRecord(QStringLiteral("AM"), QStringLiteral("603"), QStringLiteral("MW")));
    FakeListWindow window(book);

    const ScheduleSync sync = SyncScheduleText(text);
    ApplyScheduleSync(sync, book.list(ListKind::DRM));
    ShowScheduleRebuild(sync, window, boxes);

    // Must come first, as the checks below index shown[0].
    if (shown.size() != 1) fail(QStringLiteral("%1 messages shown").arg(shown.size()));
    if (shown[0].title != ProgramTitle || shown[0].buttons != MessageButtons::Ok)
        fail(QStringLiteral("message without the program title or with more than OK"));
    if (book.list(ListKind::AM).count() != 1 || book.list(ListKind::Favourite).count() != 0)
        fail(QStringLiteral("another list was touched"));
    const StationList& drm = book.list(ListKind::DRM);
    if (window.statusText() != QStringLiteral("Total Number Of DRM List: %1").arg(drm.count()))
        fail(QStringLiteral("the status bar does not end with the DRM total: ") +
             window.statusText());

    // The marker alone decides which outcome is expected. Without it the seeded row must survive
    // unchanged.
    if (!text.contains(QStringLiteral("[DRMSchedule]"))) {
        if (shown[0].text != QStringLiteral("Illegal file,sync failed"))
            fail(QStringLiteral("not a schedule, yet: ") + shown[0].text);
        if (drm.count() != 1 || drm.record(0) != old)
            fail(QStringLiteral("not a schedule, yet the list changed"));
        return 0;
    }
    if (drm.count() > MaxListRecords) fail(QStringLiteral("%1 rows").arg(drm.count()));
    // A schedule with no usable entry still replaces the old list, leaving zero rows.
    const QString expected =
        drm.count() == 0 ? QStringLiteral("No new station")
                         : QStringLiteral("The number of new station is: %1").arg(drm.count());
    if (shown[0].text != expected)
        fail(QStringLiteral("message \"%1\" for %2 rows").arg(shown[0].text).arg(drm.count()));
    for (int row = 0; row < drm.count(); ++row) checkRow(drm.record(row), row);
    // Read once for the rows and the counts, yet the very rows the rebuild appends.
    StationList rebuilt(ListKind::DRM);
    // The rebuild starts from an empty list, so a seeded row left behind in the DRM list would
    // show up as a difference.
    if (RebuildFromSchedule(text, rebuilt) != drm.count() || rebuilt.records() != drm.records())
        fail(QStringLiteral("%1 rows where the rebuild appends %2")
                 .arg(drm.count())
                 .arg(rebuilt.count()));
    if (sync.leftOut.stations != drm.count())
        fail(QStringLiteral("left-out counts for %1 stations, not %2")
                 .arg(sync.leftOut.stations)
                 .arg(drm.count()));
    return 0;
}
