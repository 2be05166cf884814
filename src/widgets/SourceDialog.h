#pragma once

#include <QDialog>

#include "schedule/network/ScheduleSource.h"

class MessagePresenter;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;

// Add Source and Edit Source: a source's name, kind, address and whether it
// is fetched. OK checks it against the sources beside it and says what is
// wrong in a box (through the program's one door), staying open to be put
// right; what was fetched from it before stays with an edited source.
class SourceDialog : public QDialog {
    Q_OBJECT
public:
    SourceDialog(const ScheduleSource& source, ScheduleSources others, bool adding,
                 MessagePresenter& messages, QWidget* parent = nullptr);

    // The source as the fields give it now.
    ScheduleSource source() const;

    QLineEdit* nameEdit() const { return m_name; }
    QComboBox* kindBox() const { return m_kind; }
    QLineEdit* addressEdit() const { return m_address; }
    QCheckBox* enabledBox() const { return m_enabled; }
    QDialogButtonBox* buttons() const { return m_buttons; }

    void accept() override;

private:
    ScheduleSource m_source;
    ScheduleSources m_others;
    MessagePresenter& m_messages;
    QLineEdit* m_name = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_address = nullptr;
    QCheckBox* m_enabled = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
