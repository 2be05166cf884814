#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "commands/MessagePresenter.h"

class QMessageBox;

// The one place the program's message boxes become real Qt boxes: modal, no
// icon, the request's title, "Ok", "Ok" and "Cancel", "Yes", "No" and
// "Cancel", or "Retry" and "Close anyway". Every push button's
// caption also goes through TranslateButtonCaption, so a Qt translated into
// Chinese still shows English. A box is as wide as its text up to about half
// the screen, where a longer text wraps (inside a long word too), and never
// narrower than its title needs.
class QtMessageResponder : public MessagePresenter {
public:
    explicit QtMessageResponder(QWidget* owner = nullptr) : m_owner(owner) {}

    // The window the boxes stand over; the program's is made after the presenter.
    void setOwner(QWidget* owner) { m_owner = owner; }

    // Builds the box for a request without showing it.
    std::unique_ptr<QMessageBox> makeBox(const MessageRequest& request) const;
    // The answer of a box the user closed.
    static MessageAnswer answerOf(const QMessageBox& box);

    // A request with a comparison is shown in a CompareWindow.
    MessageAnswer present(const MessageRequest& request) override;
    // A ChoiceDialog.
    std::optional<int> choose(const ChoiceRequest& request) override;

private:
    QPointer<QWidget> m_owner;
};
