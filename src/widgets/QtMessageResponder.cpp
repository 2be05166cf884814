#include "widgets/QtMessageResponder.h"

#include <QMessageBox>
#include <QPushButton>

#include "commands/ButtonCaption.h"

std::unique_ptr<QMessageBox> QtMessageResponder::makeBox(const MessageRequest& request) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, request.title, request.text,
                                             QMessageBox::NoButton, m_owner.data());
    box->setModal(true);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    QPushButton* ok = box->addButton(QMessageBox::Ok);
    ok->setText(QStringLiteral("Ok"));
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    if (request.buttons == MessageButtons::OkCancel) {
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        cancel->setText(QStringLiteral("Cancel"));
        box->setEscapeButton(cancel);
    }
    for (QPushButton* button : box->findChildren<QPushButton*>())
        button->setText(TranslateButtonCaption(button->text()));
    return box;
}

MessageAnswer QtMessageResponder::answerOf(const QMessageBox& box) {
    const auto* clicked = box.clickedButton();
    return clicked &&
                   box.buttonRole(const_cast<QAbstractButton*>(clicked)) == QMessageBox::AcceptRole
               ? MessageAnswer::Ok
               : MessageAnswer::Cancel;
}

MessageAnswer QtMessageResponder::operator()(const MessageRequest& request) const {
    const auto box = makeBox(request);
    box->exec();
    return answerOf(*box);
}

MessageResponder QtMessageResponder::install(QWidget* owner) {
    return SetMessageResponder(QtMessageResponder(owner));
}
