#include "widgets/MainWindow.h"

// Remind Me: the reminders of DRM rows and schedule entries, their dialog,
// and the timer that has the desktop show them when they fall due.

#include <QApplication>
#include <QTimer>

#include "commands/ReminderTexts.h"
#include "commands/Reminders.h"
#include "model/StationBook.h"
#include "schedule/DrmListBroadcast.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/ReminderDialog.h"

namespace {

// Often enough that a note comes within its minute.
constexpr int CheckEveryMs = 15'000;

}  // namespace

void MainWindow::startReminders(const QString& path, UtcClock clock, DesktopNotifier* notifier) {
    if (!notifier) notifier = new DesktopNotifier(this);
    connect(notifier, &DesktopNotifier::unavailable, this,
            [this](const QString& reason) { showNote(NoNotificationsText(reason)); });
    m_reminders = std::make_unique<Reminders>(path, std::move(clock), *notifier);
    if (const QString note = m_reminders->load(); !note.isEmpty()) showNote(note);
    if (!m_reminderTimer) {
        m_reminderTimer = new QTimer(this);
        connect(m_reminderTimer, &QTimer::timeout, this, &MainWindow::checkReminders);
    }
    m_reminderTimer->start(CheckEveryMs);
}

void MainWindow::checkReminders() {
    if (m_reminders) m_reminders->check();
}

void MainWindow::commandRemindMe() {
    const QVector<int> rows = selectedRows(ListKind::DRM);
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
    if (kept) reminder.minutesBefore = kept->minutesBefore;
    std::optional<ReminderAnswer> answer;
    if (m_askReminder) {
        answer = m_askReminder(broadcast, reminder.minutesBefore, kept.has_value());
    } else {
        QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : this;
        ReminderDialog dialog(broadcast, reminder.minutesBefore, kept.has_value(), over);
        if (dialog.exec() == QDialog::Accepted && dialog.answer() != ReminderDialog::Cancelled)
            answer = ReminderAnswer{dialog.answer() == ReminderDialog::Stop, dialog.minutes()};
    }
    if (!answer) return;
    reminder.minutesBefore = answer->minutes;
    const QString failure =
        answer->stop ? m_reminders->forget(reminder) : m_reminders->remind(reminder);
    showStepText(!failure.isEmpty() ? failure
                 : answer->stop     ? ReminderForgottenText(reminder)
                                    : ReminderSetText(reminder));
}
