#pragma once

#include <QDialog>

#include "commands/MessagePresenter.h"

class QLabel;
class QListWidget;
class QPushButton;

// One of several things to choose (which volume is the receiver, say): the
// request's text over a list of the choices, the preselected one current,
// with OK and Cancel. Shown only through the program's message door
// (QtMessageResponder::choose).
class ChoiceDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChoiceDialog(const ChoiceRequest& request, QWidget* parent = nullptr);

    // The row chosen, or none when cancelled.
    std::optional<int> chosen() const;

    QLabel* textLabel;
    QListWidget* choiceList;
    QPushButton* okCmd;
    QPushButton* cancelCmd;
};
