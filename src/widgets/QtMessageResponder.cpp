#include "widgets/QtMessageResponder.h"

#include <QMessageBox>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "commands/ButtonCaption.h"

namespace {

// Room beside a title for the window manager's buttons and margins.
constexpr int TitleBarAllowance = 120;

}  // namespace

std::unique_ptr<QMessageBox> QtMessageResponder::makeBox(const MessageRequest& request) const {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, request.title, request.text,
                                             QMessageBox::NoButton, m_owner.data());
    box->setModal(true);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::RetryClose) {
        // No escape button: the box stays until one of the two is chosen.
        QPushButton* retry = box->addButton(QMessageBox::Retry);
        retry->setText(QStringLiteral("Retry"));
        box->addButton(QStringLiteral("Close anyway"), QMessageBox::DestructiveRole);
        box->setDefaultButton(retry);
    } else {
        QPushButton* ok = box->addButton(QMessageBox::Ok);
        ok->setText(QStringLiteral("Ok"));
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    if (request.buttons == MessageButtons::OkCancel) {
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        cancel->setText(QStringLiteral("Cancel"));
        box->setEscapeButton(cancel);
    }
    for (QPushButton* button : box->findChildren<QPushButton*>())
        button->setText(TranslateButtonCaption(button->text()));
    // A short text makes a box narrower than its title bar needs: the title
    // would be cut. The text label sets the box's width, so it is widened.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                   .horizontalAdvance(request.title);
        label->setMinimumWidth(titleWidth + TitleBarAllowance);
    }
    return box;
}

MessageAnswer QtMessageResponder::answerOf(const QMessageBox& box) {
    const auto* clicked = box.clickedButton();
    if (clicked && box.standardButton(const_cast<QAbstractButton*>(clicked)) == QMessageBox::Retry)
        return MessageAnswer::Retry;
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
