/*
 * Turns the rows of the schedule table into two requests, a reminder for one broadcast and a
 * calendar of several, which leave the window as signals. The popup is built once, and its actions
 * are enabled afresh from the selection and the rows each time it opens. Each request reads the
 * selection again when it is triggered, so it acts on the rows selected at that moment.
 */
#include "widgets/ScheduleWindow.h"

// The schedule table's popup: a reminder of the chosen entry, and the chosen
// (or shown) entries as a calendar.

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

#include "commands/CommandTable.h"
#include "schedule/reminders/Reminder.h"

void ScheduleWindow::buildTableMenu() {
    m_tableMenu = new QMenu(this);
    m_tableMenu->setObjectName(QStringLiteral("scheduleMenu"));
    // The main window's caption for the same command.
    m_remindAction = m_tableMenu->addAction(CommandText(CommandRowOf(Command::RemindMe).caption));
    m_remindAction->setObjectName(QStringLiteral("RemindMe"));
    connect(m_remindAction, &QAction::triggered, this, &ScheduleWindow::requestReminder);
    m_calendarAction =
        m_tableMenu->addAction(CommandText(CommandRowOf(Command::ExportCalendar).caption));
    m_calendarAction->setObjectName(QStringLiteral("ExportCalendar"));
    connect(m_calendarAction, &QAction::triggered, this, &ScheduleWindow::requestCalendar);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &ScheduleWindow::showTableMenu);
}

QVector<Broadcast> ScheduleWindow::chosenBroadcasts() const {
    return m_browser.broadcastsOfRows(m_table->selectionModel()->selectedRows());
}

void ScheduleWindow::showTableMenu(const QPoint& at) {
    const QVector<Broadcast> chosen = chosenBroadcasts();
    // The size test comes first, so front() is not reached on an empty selection.
    m_remindAction->setEnabled(chosen.size() == 1 && !chosen.front().refused);
    m_calendarAction->setEnabled(m_table->model() && m_table->model()->rowCount() > 0);
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping, not the table.
    m_tableMenu->popup(m_table->viewport()->mapToGlobal(at));
}

void ScheduleWindow::requestReminder() {
    const QVector<Broadcast> chosen = chosenBroadcasts();
    if (chosen.size() != 1 || chosen.front().refused) return;
    emit remindRequested(m_browser.showsShortwave() ? ReminderSource::ShortwaveSchedule
                                                    : ReminderSource::DrmSchedule,
                         chosen.front());
}

void ScheduleWindow::requestCalendar() {
    QVector<Broadcast> chosen = chosenBroadcasts();
    // With no rows selected the shown ones stand in: of 40 shown, 2 selected give 2 and none
    // selected give 40.
    if (chosen.isEmpty()) chosen = m_browser.shownBroadcasts();
    if (!chosen.isEmpty()) emit calendarRequested(chosen);
}
