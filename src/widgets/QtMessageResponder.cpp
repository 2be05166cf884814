#include "widgets/QtMessageResponder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "widgets/ButtonCaption.h"
#include "widgets/ChoiceDialog.h"
#include "widgets/CompareWindow.h"
#include "widgets/MessageTextLabel.h"

namespace {

// Room beside a title for the window manager's buttons and margins.
constexpr int TitleBarAllowance = 120;

// A box of about half the screen's width; wider, up to most of it, for a
// text that would otherwise not fit the screen's height. around: the box's
// width beside its text.
int wrapWidthFor(const MessageTextLabel& text, const QRect& available, int around) {
    const int widest = available.width() * 9 / 10 - around;
    const int tallest = available.height() * 2 / 3;
    int width = std::max(available.width() / 2 - around, available.width() / 4);
    while (width < widest && text.heightForWidth(width) > tallest)
        width = std::min(widest, width + available.width() / 10);
    return width;
}

// QMessageBox's own label wraps only at spaces, and inside a word only once
// the box is wider than most of the screen. It keeps the text (text(),
// Ctrl+C) but hides; a label that wraps inside a long word where it must takes
// its place in the box's layout, and QMessageBox sizes the box around that
// label's hints as it does around its own. The text is set once, here: a
// later setText() would reach only the hidden label.
void fitToText(QMessageBox& box, const QString& title) {
    auto* own = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!own || !box.layout()) return;
    auto* text = new MessageTextLabel(own->text(), &box);
    text->setObjectName(QStringLiteral("messageText"));
    text->setContentsMargins(own->contentsMargins());
    const QRect available =
        box.screen() ? box.screen()->availableGeometry() : QRect(0, 0, 800, 600);
    const QMargins margins = box.layout()->contentsMargins();
    text->setWrapWidth(wrapWidthFor(*text, available, margins.left() + margins.right()));
    delete box.layout()->replaceWidget(own, text);
    own->hide();
    // The title bar shows the whole title: the buttons' row, which spans the
    // box, is at least as wide as the title and the window manager's buttons.
    if (auto* buttons = box.findChild<QDialogButtonBox*>()) {
        const int titleWidth =
            QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
            TitleBarAllowance;
        const int needed =
            std::min(titleWidth, available.width()) - margins.left() - margins.right();
        buttons->setMinimumWidth(std::max(buttons->minimumSizeHint().width(), needed));
    }
}

}  // namespace

std::unique_ptr<QMessageBox> QtMessageResponder::makeBox(const MessageRequest& request) const {
    // Over the window the listener works in (Browse Schedule and the Add
    // dialog raise boxes too), so that the window manager does not bring the
    // main window up over it; over the main window when none of ours is active.
    QWidget* over = QApplication::activeWindow();
    if (!over || !over->isVisible()) over = m_owner.data();
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, request.title, request.text,
                                             QMessageBox::NoButton, over);
    box->setModal(true);
    box->setWindowModality(Qt::ApplicationModal);
    box->setTextFormat(Qt::PlainText);
    if (request.buttons == MessageButtons::RetryClose) {
        // No escape button: the box stays until one of the two is chosen.
        QPushButton* retry = box->addButton(QMessageBox::Retry);
        retry->setText(QCoreApplication::translate("QtMessageResponder", "Retry"));
        box->addButton(QCoreApplication::translate("QtMessageResponder", "Close anyway"),
                       QMessageBox::DestructiveRole);
        box->setDefaultButton(retry);
    } else if (request.buttons == MessageButtons::YesNoCancel) {
        QPushButton* yes = box->addButton(QMessageBox::Yes);
        yes->setText(QCoreApplication::translate("QtMessageResponder", "Yes"));
        QPushButton* no = box->addButton(QMessageBox::No);
        no->setText(QCoreApplication::translate("QtMessageResponder", "No"));
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        cancel->setText(QCoreApplication::translate("QtMessageResponder", "Cancel"));
        box->setDefaultButton(yes);
        box->setEscapeButton(cancel);
    } else {
        QPushButton* ok = box->addButton(QMessageBox::Ok);
        ok->setText(QCoreApplication::translate("QtMessageResponder", "Ok"));
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    if (request.buttons == MessageButtons::OkCancel) {
        QPushButton* cancel = box->addButton(QMessageBox::Cancel);
        cancel->setText(QCoreApplication::translate("QtMessageResponder", "Cancel"));
        box->setEscapeButton(cancel);
        if (request.cancelIsDefault) box->setDefaultButton(cancel);
    }
    if (request.cancelIsDefault && request.buttons == MessageButtons::YesNoCancel)
        box->setDefaultButton(qobject_cast<QPushButton*>(box->button(QMessageBox::Cancel)));
    for (QPushButton* button : box->findChildren<QPushButton*>())
        button->setText(TranslateButtonCaption(button->text()));
    // Captions of the question's own, set after the standard ones are translated.
    const auto named = [&](QMessageBox::StandardButton which, const QString& caption) {
        if (QAbstractButton* button = box->button(which); button && !caption.isEmpty())
            button->setText(caption);
    };
    named(QMessageBox::Yes, request.yesCaption);
    named(QMessageBox::Ok, request.yesCaption);
    named(QMessageBox::No, request.noCaption);
    // Last: the title's room is measured against the buttons.
    fitToText(*box, request.title);
    return box;
}

MessageAnswer QtMessageResponder::answerOf(const QMessageBox& box) {
    const auto* clicked = box.clickedButton();
    const QMessageBox::StandardButton standard =
        clicked ? box.standardButton(const_cast<QAbstractButton*>(clicked)) : QMessageBox::NoButton;
    if (standard == QMessageBox::Retry) return MessageAnswer::Retry;
    if (standard == QMessageBox::Yes) return MessageAnswer::Yes;
    if (standard == QMessageBox::No) return MessageAnswer::No;
    return clicked &&
                   box.buttonRole(const_cast<QAbstractButton*>(clicked)) == QMessageBox::AcceptRole
               ? MessageAnswer::Ok
               : MessageAnswer::Cancel;
}

namespace {

// Over the window the listener works in, as the boxes are.
QWidget* ownerFor(QWidget* fallback) {
    QWidget* over = QApplication::activeWindow();
    return over && over->isVisible() ? over : fallback;
}

// Runs a dialog of ours modally; false when a window that went took it along.
template <typename Dialog>
bool execAlive(std::unique_ptr<Dialog>& dialog) {
    dialog->setWindowModality(Qt::ApplicationModal);
    const QPointer<Dialog> alive(dialog.get());
    dialog->exec();
    if (alive) return true;
    (void)dialog.release();
    return false;
}

}  // namespace

std::optional<int> QtMessageResponder::choose(const ChoiceRequest& request) {
    auto dialog = std::make_unique<ChoiceDialog>(request, ownerFor(m_owner.data()));
    if (!execAlive(dialog)) return std::nullopt;
    return dialog->chosen();
}

MessageAnswer QtMessageResponder::present(const MessageRequest& request) {
    if (request.comparison) {
        auto window = std::make_unique<CompareWindow>(request, ownerFor(m_owner.data()));
        if (!execAlive(window)) return MessageAnswer::Cancel;
        return window->answer();
    }
    auto box = makeBox(request);
    // A window that goes while the box is up takes the box with it.
    const QPointer<QMessageBox> alive(box.get());
    box->exec();
    if (!alive) {
        (void)box.release();
        return MessageAnswer::Cancel;
    }
    return answerOf(*box);
}
