/*
 * Builds a modal question around a list and turns its outcome into a row number. The constructor
 * fills the list, sizes it to its contents and lets the buttons or a double click end the dialog.
 * chosen() reads the dialog's result and the list's current row, so it has an answer only after
 * the dialog was accepted.
 */
#include "widgets/ChoiceDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "widgets/ScreenFit.h"

ChoiceDialog::ChoiceDialog(const ChoiceRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("choiceDialog"));
    setWindowTitle(request.title);
    setModal(true);
    textLabel = new QLabel(request.text, this);
    textLabel->setObjectName(QStringLiteral("choiceText"));
    textLabel->setWordWrap(true);
    textLabel->setTextFormat(Qt::PlainText);
    choiceList = new QListWidget(this);
    choiceList->setObjectName(QStringLiteral("choiceList"));
    choiceList->addItems(request.choices);
    choiceList->setAccessibleName(request.text);
    // A preselected index outside the list, such as -1, is ignored.
    if (request.preselected >= 0 && request.preselected < choiceList->count())
        choiceList->setCurrentRow(request.preselected);
    // Each choice whole: as wide as the longest, within the screen.
    choiceList->setMinimumWidth(choiceList->sizeHintForColumn(0) + 4 * choiceList->frameWidth() +
                                choiceList->spacing() * 2 + 24);
    // Height for all rows, and for two at least: five choices 20 high ask for 100 plus the frame
    // and 8.
    choiceList->setMinimumHeight(
        choiceList->sizeHintForRow(0) *
            static_cast<int>(std::max<qsizetype>(request.choices.size(), 2)) +
        2 * choiceList->frameWidth() + 8);
    okCmd = new QPushButton(tr("OK"), this);
    okCmd->setObjectName(QStringLiteral("okCmd"));
    okCmd->setDefault(true);
    cancelCmd = new QPushButton(tr("Cancel"), this);
    cancelCmd->setObjectName(QStringLiteral("cancelCmd"));
    connect(okCmd, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelCmd, &QPushButton::clicked, this, &QDialog::reject);
    connect(choiceList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okCmd);
    buttons->addWidget(cancelCmd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel);
    layout->addWidget(choiceList, 1);
    layout->addLayout(buttons);
    FitToScreen(this);
    choiceList->setFocus();
}

// The list keeps its current row after Cancel, so the result is tested first; an empty list has
// row -1 even when accepted.
std::optional<int> ChoiceDialog::chosen() const {
    if (result() != QDialog::Accepted || choiceList->currentRow() < 0) return std::nullopt;
    return choiceList->currentRow();
}
