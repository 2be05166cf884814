/*
 * Sets, checks and drops reminders, and writes broadcasts to calendar files. startReminders loads
 * the kept reminders and starts the timer that drives checkReminders. commandRemindMe turns the
 * one selected DRM row into a Broadcast and passes it to askReminder, which works the same for any
 * ReminderSource. Both calendar exports build a list of broadcasts, ask for a path and end in
 * exportCalendar, differing in where the rows come from and how they repeat.
 */
#include "widgets/MainWindow.h"

// Remind Me: the reminders of DRM rows and schedule entries, their dialog,
// and the timer that has the desktop show them when they fall due.

#include <QApplication>
#include <QDir>
#include <QTimer>

#include "commands/ListCommands.h"
#include "commands/ReminderTexts.h"
#include "commands/Reminders.h"
#include "model/StationBook.h"
#include "schedule/DrmListBroadcast.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/DialogFolders.h"
#include "widgets/ReminderDialog.h"

namespace {

// Often enough that a note comes within its minute.
constexpr int CheckEveryMs = 15'000;

}  // namespace

void MainWindow::startReminders(const QString& path, UtcClock clock, DesktopNotifier* notifier) {
    // A notifier made here is owned by this window.
    if (!notifier) notifier = new DesktopNotifier(this);
    connect(notifier, &DesktopNotifier::unavailable, this,
            [this](const QString& reason) { showNote(NoNotificationsText(reason)); });
    m_reminders = std::make_unique<Reminders>(path, std::move(clock), *notifier);
    // A text from load() is shown but does not stop the start: the timer runs either way.
    if (const QString note = m_reminders->load(); !note.isEmpty()) showNote(note);
    // Made and connected once, so a second call does not lead to two checks per tick.
    if (!m_reminderTimer) {
        m_reminderTimer = new QTimer(this);
        connect(m_reminderTimer, &QTimer::timeout, this, &MainWindow::checkReminders);
    }
    // The first check comes one interval from now, not at once; 15,000 ms gives four checks a
    // minute.
    m_reminderTimer->start(CheckEveryMs);
}

void MainWindow::checkReminders() {
    if (m_reminders) m_reminders->check();
}

void MainWindow::commandRemindMe() {
    const QVector<int> rows = selectedRows(ListKind::DRM);
    // Exactly one row must be selected, which also makes rows[0] below valid.
    if (currentPage() != int(ListKind::DRM) || rows.size() != 1) return;
    const Broadcast broadcast =
        DrmListBroadcast(m_book.list(ListKind::DRM).record(rows[0]), rows[0]);
    if (broadcast.refused) {
        showHint(tr("This row has no time to be reminded of (HH:MM-HH:MM)"));
        return;
    }
    askReminder(ReminderSource::DrmList, broadcast);
}

void MainWindow::askReminder(ReminderSource source, const Broadcast& broadcast) {
    if (!m_reminders) return;
    Reminder reminder{source, broadcast, Reminder::DefaultMinutesBefore};
    const std::optional<Reminder> kept = m_reminders->keptFor(reminder);
    // A reminder already kept sets the minutes offered: one kept at 10 opens the question with 10,
    // not with the default.
    if (kept) reminder.minutesBefore = kept->minutesBefore;
    std::optional<ReminderAnswer> answer;
    if (m_askReminder) {
        answer = m_askReminder(broadcast, reminder.minutesBefore, kept.has_value());
    } else {
        QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : this;
        ReminderDialog dialog(broadcast, reminder.minutesBefore, kept.has_value(), over);
        // Rejecting the dialog and accepting it with Cancelled both leave answer empty, and then
        // no reminder changes.
        if (dialog.exec() == QDialog::Accepted && dialog.answer() != ReminderDialog::Cancelled)
            answer = ReminderAnswer{dialog.answer() == ReminderDialog::Stop, dialog.minutes()};
    }
    if (!answer) return;
    reminder.minutesBefore = answer->minutes;
    // An empty string means success; any other text is the failure, shown below in place of the
    // confirmation.
    const QString failure =
        answer->stop ? m_reminders->forget(reminder) : m_reminders->remind(reminder);
    showStepText(!failure.isEmpty() ? failure
                 : answer->stop     ? ReminderForgottenText(reminder)
                                    : ReminderSetText(reminder));
}

namespace {

// Without a clock set, the system's UTC time is used.
QDateTime nowBy(const UtcClock& clock) { return clock ? clock() : QDateTime::currentDateTimeUtc(); }

}  // namespace

void MainWindow::commandExportCalendar() {
    if (!m_commands || currentPage() != int(ListKind::DRM)) return;
    const StationList& drm = m_book.list(ListKind::DRM);
    QVector<int> rows = selectedRows(ListKind::DRM);
    // Selected rows come first, then the rows in view, then the whole list: with 2 of 10 rows
    // selected, only those 2 are exported, whatever a find shows.
    if (rows.isEmpty()) {
        // The rows a find leaves in view, or all of them.
        const std::optional<QVector<int>> shown = shownRows(ListKind::DRM);
        // Only a missing value brings in all rows; a value holding no rows stays empty and ends
        // the command below, before a path is asked for.
        if (shown) {
            rows = *shown;
        } else {
            for (int row = 0; row < drm.count(); ++row) rows.append(row);
        }
    }
    if (rows.isEmpty()) return;
    QVector<CalendarBroadcast> broadcasts;
    // DRM rows repeat daily, while the schedule entries in exportScheduleCalendar repeat weekly.
    for (int row : rows)
        if (row >= 0 && row < drm.count())
            broadcasts.append({DrmListBroadcast(drm.record(row), row), CalendarRepeat::Daily});
    const QString path = askPath(PathQuestion::ExportCalendar,
                                 QDir(DialogFolders::folder(DialogFolders::Kind::Export))
                                     .filePath(QStringLiteral("DRM.ics")));
    if (path.isEmpty()) return;
    DialogFolders::rememberFile(DialogFolders::Kind::Export, path);
    m_commands->exportCalendar(broadcasts, path, nowBy(m_scheduleClock));
}

void MainWindow::exportScheduleCalendar(const QVector<Broadcast>& chosen) {
    if (!m_commands || chosen.isEmpty()) return;
    QVector<CalendarBroadcast> broadcasts;
    for (const Broadcast& b : chosen) broadcasts.append({b, CalendarRepeat::Weekly});
    const QString path = askPath(PathQuestion::ExportCalendar,
                                 QDir(DialogFolders::folder(DialogFolders::Kind::Export))
                                     .filePath(QStringLiteral("schedule.ics")));
    if (path.isEmpty()) return;
    DialogFolders::rememberFile(DialogFolders::Kind::Export, path);
    m_commands->exportCalendar(broadcasts, path, nowBy(m_scheduleClock));
    // The schedule window keeps its own status; the note stands in the main one.
}
