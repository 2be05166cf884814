#include "widgets/AddDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "rules/AddRecordRules.h"
#include "commands/ListCommands.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"
#include "widgets/ListTextValidator.h"

namespace {

QLineEdit* textBox(QWidget* parent, const char* name, int limit) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(limit);
    box->setValidator(new ListTextValidator(box));
    return box;
}

QComboBox* timeBox(QWidget* parent, const char* name, int last, bool filled) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    if (filled)
        for (int i = 0; i <= last; ++i) box->addItem(QString::number(i));
    box->setCurrentIndex(-1);
    box->setEnabled(filled);
    // A short drop-down rather than sixty items down the screen.
    box->setMaxVisibleItems(12);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Enter is handled by the boxes themselves; no button is pressed by it.
    b->setAutoDefault(false);
    return b;
}

QWidget* timeRow(QWidget* parent, QComboBox* hour, QComboBox* minute) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(hour);
    layout->addWidget(new QLabel(QStringLiteral("--"), row));
    layout->addWidget(minute);
    return row;
}

}  // namespace

AddDialog::AddDialog(ListCommands& commands, ListKind list, QWidget* mainWindow)
    : QDialog(mainWindow), m_commands(commands), m_list(list), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("addForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    const bool drm = list == ListKind::DRM;
    setWindowTitle(AddDialogCaption(list));

    txtLabel = textBox(this, "txtLabel", 10);
    // A longer paste keeps what fits; the box says beforehand how much that is.
    txtLabel->setPlaceholderText(tr("up to 10 characters"));
    txtFreq = textBox(this, "txtFreq", 5);
    LaFreq = new QLabel(KindInfo(list).unit, this);
    LaFreq->setObjectName(QStringLiteral("LaFreq"));
    txtTarget = textBox(this, "txtTarget", 10);
    txtTarget->setText(QStringLiteral("Local"));
    txtTarget->setPlaceholderText(tr("up to 10 characters"));
    for (QLineEdit* box : {txtLabel, txtTarget})
        box->setToolTip(tr("At most 10 characters; a longer text is cut to 10"));
    txtTarget->setEnabled(drm);
    sHourComb = timeBox(this, "sHourComb", 23, drm);
    sMinComb = timeBox(this, "sMinComb", 59, drm);
    eHourComb = timeBox(this, "eHourComb", 23, drm);
    eMinComb = timeBox(this, "eMinComb", 59, drm);
    saveCmd = button(this, "saveCmd", tr("Save"));
    cancelCmd = button(this, "cancelCmd", tr("Cancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Programme:"), this), 0, 0);
    grid->addWidget(txtLabel, 0, 1);
    grid->addWidget(new QLabel(tr("Frequency:"), this), 0, 2);
    grid->addWidget(txtFreq, 0, 3);
    grid->addWidget(LaFreq, 0, 4);
    grid->addWidget(new QLabel(tr("Target:"), this), 0, 5);
    grid->addWidget(txtTarget, 0, 6);
    grid->addWidget(new QLabel(tr("Start Time(UTC):"), this), 1, 0);
    grid->addWidget(timeRow(this, sHourComb, sMinComb), 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("StopTime(UTC):"), this), 1, 3);
    grid->addWidget(timeRow(this, eHourComb, eMinComb), 1, 4, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveCmd);
    buttons->addWidget(cancelCmd);
    grid->addLayout(buttons, 2, 0, 1, 7);

    for (QWidget* box : std::initializer_list<QWidget*>{txtLabel, txtFreq, txtTarget, sHourComb,
                                                        sMinComb, eHourComb, eMinComb})
        box->installEventFilter(this);
    connect(saveCmd, &QPushButton::clicked, this, &AddDialog::saveNewRecord);
    connect(cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &AddDialog::whenClosed);
}

AddDialog::AddDialog(ListCommands& commands, ListKind list, int editRow, QWidget* mainWindow)
    : AddDialog(commands, list, mainWindow) {
    m_editRow = editRow;
    setWindowTitle(tr("Edit Record"));
    const StationList& rows = commands.book().list(list);
    if (editRow >= 0 && editRow < rows.count()) fill(rows.record(editRow));
}

void AddDialog::fill(const StationRecord& record) {
    const NewRecordFields fields = RecordFields(m_list, record);
    // The row's own text is shown whole, also where it is longer than the
    // box takes from typing.
    const auto put = [](QLineEdit* box, const QString& text) {
        box->setMaxLength(std::max(box->maxLength(), static_cast<int>(text.size())));
        box->setText(text);
    };
    put(txtLabel, fields.programme);
    put(txtFreq, fields.frequency);
    if (m_list != ListKind::DRM) return;
    put(txtTarget, fields.target);
    const auto choose = [](QComboBox* box, const QString& text) {
        // A stop at hour 24 is one the list holds but the box does not list.
        if (!text.isEmpty() && box->findText(text) < 0) box->addItem(text);
        box->setCurrentIndex(box->findText(text));
    };
    choose(sHourComb, fields.startHour);
    choose(sMinComb, fields.startMinute);
    choose(eHourComb, fields.stopHour);
    choose(eMinComb, fields.stopMinute);
}

void AddDialog::saveNewRecord() {
    const NewRecordFields fields{txtLabel->text(),        txtFreq->text(),
                                 txtTarget->text(),       sHourComb->currentText(),
                                 sMinComb->currentText(), eHourComb->currentText(),
                                 eMinComb->currentText()};
    const SaveOutcome outcome = m_editRow >= 0
                                    ? m_commands.saveEditedRecord(m_list, m_editRow, fields)
                                    : m_commands.saveNewRecord(m_list, fields);
    switch (outcome) {
        case SaveOutcome::ProgrammeRefused:
            txtLabel->setFocus();
            return;
        case SaveOutcome::Refused:
            return;
        case SaveOutcome::Added:
            if (m_editRow >= 0)
                emit recordReplaced(m_list, m_editRow);
            else
                emit recordAdded(m_list, m_commands.book().list(m_list).count() - 1);
            accept();
            return;
        case SaveOutcome::NothingToAdd:
            accept();
            return;
    }
}

bool AddDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            saveNewRecord();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AddDialog::keyPressEvent(QKeyEvent* event) {
    // Only Cancel and the close box close the dialog; Escape is not a third way.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AddDialog::whenClosed() {
    if (m_mainWindow) m_mainWindow->setEnabled(true);
    m_commands.window().showListTotal();
}

namespace {

AddDialog* showDialog(AddDialog* dialog, QWidget* mainWindow) {
    if (mainWindow) mainWindow->setEnabled(false);
    // A child window follows its owner's state; the dialog itself stays usable.
    dialog->setEnabled(true);
    dialog->show();
    // The owner is disabled, so the dialog must hold the keyboard from the start.
    dialog->raise();
    dialog->activateWindow();
    dialog->txtLabel->setFocus();
    return dialog;
}

}  // namespace

AddDialog* OpenAddDialog(ListCommands& commands, QWidget* mainWindow) {
    if (!commands.mayOpenAddDialog()) return nullptr;
    return showDialog(new AddDialog(commands, *commands.listOnView(), mainWindow), mainWindow);
}

AddDialog* OpenEditRecordDialog(ListCommands& commands, QWidget* mainWindow) {
    const auto kind = commands.listOnView();
    if (!kind) return nullptr;
    const std::optional<int> row = commands.recordToEdit(*kind);
    if (!row) return nullptr;
    return showDialog(new AddDialog(commands, *kind, *row, mainWindow), mainWindow);
}
