/*
 * Asks for a number of minutes and closes with one of three answers. Remind and Stop both end
 * through accept(), so the dialog's result code cannot tell them apart: the caller has to ask
 * answer(). Cancelling goes through reject() and leaves the answer at its initial Cancelled.
 */
#include "widgets/ReminderDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "commands/ReminderTexts.h"
#include "schedule/reminders/Reminder.h"

ReminderDialog::ReminderDialog(const Broadcast& broadcast, int minutes, bool reminded,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReminderDialog"));
    setWindowTitle(tr("Remind Me"));
    auto* layout = new QVBoxLayout(this);
    auto* subject = new QLabel(ReminderSubject(broadcast), this);
    subject->setObjectName(QStringLiteral("reminderSubject"));
    subject->setWordWrap(true);
    subject->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(subject);
    auto* form = new QFormLayout;
    m_minutes = new QSpinBox(this);
    m_minutes->setObjectName(QStringLiteral("reminderMinutes"));
    m_minutes->setRange(1, Reminder::MostMinutesBefore);
    // Set after the range, since the box clamps to the range it has: under Qt's default of 0 to
    // 99, a value of 120 would be cut to 99. A 0 passed in shows as 1.
    m_minutes->setValue(minutes);
    m_minutes->setSuffix(tr(" min"));
    m_minutes->setAccessibleName(tr("Minutes before the start"));
    form->addRow(tr("&Minutes before the start:"), m_minutes);
    layout->addLayout(form);
    auto* note = new QLabel(tr("The desktop shows the reminder while Tunebook runs."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* remind = buttons->addButton(tr("&Remind Me"), QDialogButtonBox::AcceptRole);
    remind->setObjectName(QStringLiteral("remindButton"));
    remind->setDefault(true);
    if (reminded) {
        // A button of ResetRole makes the button box emit neither accepted nor rejected, so it
        // closes the dialog through its own handler.
        QPushButton* stop = buttons->addButton(tr("&Stop Reminding"), QDialogButtonBox::ResetRole);
        stop->setObjectName(QStringLiteral("stopButton"));
        connect(stop, &QPushButton::clicked, this, [this] {
            // Set before accept(), whose signals may lead a listener to call answer() at once.
            m_answer = Stop;
            accept();
        });
    }
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(remind, &QPushButton::clicked, this, [this] {
        m_answer = Remind;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for the note on two lines at most, in either language.
    setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    m_minutes->setFocus();
}

int ReminderDialog::minutes() const { return m_minutes->value(); }
