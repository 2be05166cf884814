#include "widgets/AddDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <QVector>
#include <algorithm>
#include <array>

#include "commands/ListCommands.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"
#include "rules/AddRecordRules.h"
#include "widgets/ListTextValidator.h"
#include "widgets/ScreenFit.h"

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

// The width a box needs to show its placeholder, or `characters` of text, whole.
void keepTextWhole(QLineEdit* box, int characters) {
    const QFontMetrics metrics = box->fontMetrics();
    const int text = std::max(metrics.horizontalAdvance(box->placeholderText()),
                              metrics.horizontalAdvance(QLatin1Char('0')) * characters);
    // The frame and the box's own text margins, as QLineEdit reserves them.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QMargins margins = box->textMargins();
    const QSize content(text + margins.left() + margins.right() + 2 * 2 + 1, metrics.height());
    box->setMinimumWidth(
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, box).width());
}

// A label and the field it names.
struct Field {
    QLabel* label;
    QWidget* field;
};

QWidget* withUnit(QWidget* parent, QLineEdit* box, QLabel* unit) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addWidget(unit);
    return row;
}

// The programme, frequency and target in one row and the two times in the
// next; or, where the screen is too narrow for that, one field a row.
void placeFields(QWidget* body, const QVector<Field>& fields, bool twoRows) {
    if (twoRows) {
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        auto* first = new QHBoxLayout;
        auto* second = new QHBoxLayout;
        for (int i = 0; i < fields.size(); ++i) {
            QHBoxLayout* row = i < 3 ? first : second;
            row->addWidget(fields[i].label);
            row->addWidget(fields[i].field, i < 3 ? 1 : 0);
        }
        second->addStretch(1);
        rows->addLayout(first);
        rows->addLayout(second);
        return;
    }
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(fields[i].label, i, 0);
        grid->addWidget(fields[i].field, i, 1);
    }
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
    // Target and times, where the list has them.
    const bool drm = ColumnOf(list, ColumnId::Time).has_value();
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

    // Each text box wide enough for its whole hint and ten characters, at
    // any scale: the window scrolls before a box is cut.
    for (QLineEdit* box : {txtLabel, txtTarget}) keepTextWhole(box, 10);
    keepTextWhole(txtFreq, 6);

    auto* body = new QWidget(this);
    const QVector<Field> fields = {
        {new QLabel(tr("Programme:"), body), txtLabel},
        {new QLabel(tr("Frequency:"), body), withUnit(body, txtFreq, LaFreq)},
        {new QLabel(tr("Target:"), body), txtTarget},
        {new QLabel(tr("Start Time(UTC):"), body), timeRow(body, sHourComb, sMinComb)},
        {new QLabel(tr("StopTime(UTC):"), body), timeRow(body, eHourComb, eMinComb)},
    };
    // What a screen reader calls each field: its caption, or the time's part.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* box = std::array{txtLabel, txtFreq, txtTarget}[size_t(i)];
        box->setAccessibleName(fields[i].label->text().remove(QLatin1Char(':')).trimmed());
    }
    sHourComb->setAccessibleName(tr("Start hour"));
    sMinComb->setAccessibleName(tr("Start minute"));
    eHourComb->setAccessibleName(tr("Stop hour"));
    eMinComb->setAccessibleName(tr("Stop minute"));
    placeFields(body, fields, true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveCmd);
    buttons->addWidget(cancelCmd);
    ScrollingBody(this, body);
    // Save and Cancel stay in view when the fields scroll.
    static_cast<QBoxLayout*>(layout())->addLayout(buttons);
    // Where the two rows are wider than the screen, one field a row.
    layout()->activate();
    const QMargins margins = layout()->contentsMargins();
    if (body->minimumSizeHint().width() + margins.left() + margins.right() >
        ScreenRoom(this).width()) {
        delete body->layout();
        placeFields(body, fields, false);
    }

    for (QWidget* box : std::initializer_list<QWidget*>{txtLabel, txtFreq, txtTarget, sHourComb,
                                                        sMinComb, eHourComb, eMinComb})
        box->installEventFilter(this);
    connect(saveCmd, &QPushButton::clicked, this, &AddDialog::saveNewRecord);
    connect(cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &AddDialog::whenClosed);
    FitToScreen(this);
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
    if (!ColumnOf(m_list, ColumnId::Time)) return;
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
