#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "widgets/QtMessageResponder.h"

namespace {

QStringList captions(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

// Qt's own button texts as a Chinese translation gives them.
class ChineseButtons : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0) return {};
        if (qstrcmp(source, "OK") == 0) return QStringLiteral("确定");
        if (qstrcmp(source, "Cancel") == 0) return QStringLiteral("取消");
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(QtMessageResponder, BoxesAreModalWithoutIconAndEnglishButtons) {
    ChineseButtons chinese;
    QCoreApplication::installTranslator(&chinese);
    const QtMessageResponder responder;
    const struct {
        MessageButtons buttons;
        QStringList expected;
    } cases[] = {{MessageButtons::Ok, {"Ok"}}, {MessageButtons::OkCancel, {"Cancel", "Ok"}}};
    for (const auto& c : cases) {
        const auto box = responder.makeBox(
            {QStringLiteral("Delete all List"), QStringLiteral("Sure?"), c.buttons});
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete all List"));
        EXPECT_EQ(box->text(), QStringLiteral("Sure?"));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->isModal());
        EXPECT_EQ(captions(*box), c.expected);
    }
    QCoreApplication::removeTranslator(&chinese);
}

TEST(QtMessageResponder, BoxesAreWideEnoughForTheirTitle) {
    const QtMessageResponder responder;
    for (const char* title : {"Tunebook_Veltro-60", "Delete all List", "Add List"}) {
        const auto box = responder.makeBox({QString::fromLatin1(title), QStringLiteral("No List")});
        box->show();
        const int titleWidth = box->fontMetrics().horizontalAdvance(QString::fromLatin1(title));
        EXPECT_GE(box->width(), titleWidth + 100) << title;
        box->hide();
    }
}

TEST(QtMessageResponder, AnswerIsOkOnlyForTheOkButton) {
    const QtMessageResponder responder;
    const MessageRequest question{QStringLiteral("t"), QStringLiteral("q"),
                                  MessageButtons::OkCancel};
    auto box = responder.makeBox(question);
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Ok);
    box = responder.makeBox(question);
    box->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Cancel);
    // Closed without a button (the Escape key goes to Cancel).
    box = responder.makeBox(question);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Cancel);
}

// The close's question: "Retry" (the default) and "Close anyway", answered
// Retry only for Retry; Escape and the title bar's close leave it up.
TEST(QtMessageResponder, RetryCloseBoxStaysUntilOneOfItsButtonsIsChosen) {
    const QtMessageResponder responder;
    const MessageRequest question{QStringLiteral("Tunebook_Veltro-60"), QStringLiteral("q"),
                                  MessageButtons::RetryClose};
    auto box = responder.makeBox(question);
    EXPECT_EQ(captions(*box), (QStringList{"Close anyway", "Retry"}));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Retry));
    EXPECT_EQ(box->escapeButton(), nullptr);
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    box->close();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->clickedButton(), nullptr);
    box->button(QMessageBox::Retry)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Retry);

    box = responder.makeBox(question);
    QAbstractButton* closeAnyway = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == QStringLiteral("Close anyway")) closeAnyway = button;
    ASSERT_NE(closeAnyway, nullptr);
    closeAnyway->click();
    EXPECT_NE(QtMessageResponder::answerOf(*box), MessageAnswer::Retry);
}
