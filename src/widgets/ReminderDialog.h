#pragma once

#include <QDialog>

#include "schedule/Broadcast.h"

class QSpinBox;

// "Remind me": how many minutes before each start of a broadcast. A
// broadcast with a reminder already offers to stop it.
class ReminderDialog : public QDialog {
    Q_OBJECT
public:
    ReminderDialog(const Broadcast& broadcast, int minutes, bool reminded,
                   QWidget* parent = nullptr);

    enum Answer { Cancelled, Remind, Stop };
    Answer answer() const { return m_answer; }
    int minutes() const;
    QSpinBox* minutesBox() const { return m_minutes; }

private:
    QSpinBox* m_minutes = nullptr;
    Answer m_answer = Cancelled;
};
