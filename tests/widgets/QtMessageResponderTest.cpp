/*
 * Builds message boxes from requests without running them modally and checks their buttons,
 * parent, answers and size. Answers are tested by clicking a button in code and passing the box to
 * answerOf, which also has to answer for a box nobody clicked. The sizing tests show each box,
 * then compare the lines its label draws with the request's text, the label with the box and the
 * box with the screen. They measure with the fonts and screen of the running environment, so the
 * limits are relative and not fixed pixel sizes.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <algorithm>

#include "files/OutsideFile.h"
#include "rules/CsvImport.h"
#include "rules/DialogRules.h"
#include "rules/FieldRules.h"
#include "session/CommandTexts.h"
#include "session/ScheduleBrowserMessages.h"
#include "session/TransferMessages.h"
#include "session/WorkingCopies.h"
#include "widgets/MessageTextLabel.h"
#include "widgets/QtMessageResponder.h"

namespace {

// Sorted, since the order of buttons in a box depends on the platform's style. Expected lists must
// therefore be written in alphabetical order.
QStringList captions(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

// Qt's own button texts as a Chinese translation gives them.
class ChineseButtons : public QTranslator {
public:
    // A null string means "no translation here", and Qt then goes on to other translators or the
    // source text. Only the platform theme's OK and Cancel are translated.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QPlatformTheme") != 0) return {};
        if (qstrcmp(source, "OK") == 0) return QStringLiteral("确定");
        if (qstrcmp(source, "Cancel") == 0) return QStringLiteral("取消");
        return {};
    }
    // A QTranslator that has loaded no file reports itself empty. This one has its texts in code,
    // so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(QtMessageResponder, BoxesAreModalWithoutIconAndEnglishButtons) {
    ChineseButtons chinese;
    // With this installed, a box that left its captions to Qt would show the Chinese texts. The
    // English ones expected below show that the responder sets its own.
    QCoreApplication::installTranslator(&chinese);
    const QtMessageResponder responder;
    const struct {
        MessageButtons buttons;
        QStringList expected;
    } cases[] = {{MessageButtons::Ok, {"Ok"}},
                 {MessageButtons::OkCancel, {"Cancel", "Ok"}},
                 {MessageButtons::YesNoCancel, {"Cancel", "No", "Yes"}}};
    for (const auto& c : cases) {
        const auto box = responder.makeBox(
            {QStringLiteral("Delete all List"), QStringLiteral("Sure?"), c.buttons});
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Delete all List"));
        EXPECT_EQ(box->text(), QStringLiteral("Sure?"));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_TRUE(box->isModal());
        EXPECT_EQ(captions(*box), c.expected);
    }
    // Taken out again so that later tests in the same process see Qt's usual texts.
    QCoreApplication::removeTranslator(&chinese);
}

TEST(QtMessageResponder, ABoxStandsOverTheActiveWindowElseOverTheMainOne) {
    QWidget main;
    QWidget browser;
    main.show();
    browser.show();
    QtMessageResponder responder(&main);
    const MessageRequest request{QStringLiteral("Tunebook"), QStringLiteral("Out of range"),
                                 MessageButtons::Ok};

    // The browser must really be active before the box is made, because the parent is chosen at
    // that moment.
    QApplication::setActiveWindow(&browser);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    EXPECT_EQ(responder.makeBox(request)->parentWidget(), &browser);

    // With the active window hidden, the box falls back on the window given to the responder's
    // constructor.
    browser.hide();
    EXPECT_EQ(responder.makeBox(request)->parentWidget(), &main);
}

TEST(QtMessageResponder, BoxesAreWideEnoughForTheirTitle) {
    const QtMessageResponder responder;
    for (const char* title : {"Tunebook_Veltro-60", "Delete all List", "Add List"}) {
        const auto box = responder.makeBox({QString::fromLatin1(title), QStringLiteral("No List")});
        box->show();
        // Measured in the box's own font. The message is the short "No List", so the text alone
        // would not make the box wide enough for the longer titles; the 100 pixels are room beyond
        // the title's text.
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
    // click() works on a box that was never shown, and the box remembers the button as its clicked
    // one, so no event loop is needed.
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Ok);
    // A new box for each answer, so that no earlier click can count towards the next.
    box = responder.makeBox(question);
    box->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Cancel);
    // Closed without a button (the Escape key goes to Cancel).
    box = responder.makeBox(question);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Cancel);
}

// Which rows Export List writes: Yes, No or Cancel, each its own answer.
TEST(QtMessageResponder, YesNoCancelAnswersByTheButtonChosen) {
    const QtMessageResponder responder;
    const MessageRequest question{QStringLiteral("Tunebook_Veltro-60"), QStringLiteral("q"),
                                  MessageButtons::YesNoCancel};
    const struct {
        QMessageBox::StandardButton button;
        MessageAnswer answer;
    } cases[] = {{QMessageBox::Yes, MessageAnswer::Yes},
                 {QMessageBox::No, MessageAnswer::No},
                 {QMessageBox::Cancel, MessageAnswer::Cancel}};
    for (const auto& c : cases) {
        auto box = responder.makeBox(question);
        // button() gives null for a standard button the box lacks, and the next line would then
        // call through it.
        ASSERT_NE(box->button(c.button), nullptr);
        box->button(c.button)->click();
        EXPECT_EQ(QtMessageResponder::answerOf(*box), c.answer);
    }
    // Escape and the title bar's close are Cancel; Enter is Yes.
    auto box = responder.makeBox(question);
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Cancel);
}

// A question's buttons named by what they do answer as the standard ones.
TEST(QtMessageResponder, NamedButtonsKeepTheirAnswers) {
    const QtMessageResponder responder;
    // The two extra texts rename Yes and No in that order; Cancel keeps its caption.
    const MessageRequest question{
        QStringLiteral("Tunebook_Veltro-60"), QStringLiteral("q"), MessageButtons::YesNoCancel,
        QStringLiteral("Export 2 Shown Rows"), QStringLiteral("Export All 3 Rows")};
    auto box = responder.makeBox(question);
    EXPECT_EQ(captions(*box), QStringList({"Cancel", "Export 2 Shown Rows", "Export All 3 Rows"}));
    // Still found as the standard No button although it now reads "Export All 3 Rows". Code that
    // handles the answer does not depend on the caption.
    box->button(QMessageBox::No)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::No);
    // A single name renames the accepting button only, here Ok.
    box = responder.makeBox({QStringLiteral("t"), QStringLiteral("q"), MessageButtons::OkCancel,
                             QStringLiteral("Replace")});
    EXPECT_EQ(captions(*box), QStringList({"Cancel", "Replace"}));
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Ok);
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
    // Without an escape button QMessageBox ignores both Escape and a close request, which is what
    // the two attempts below rely on.
    EXPECT_EQ(box->escapeButton(), nullptr);
    box->show();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    box->close();
    EXPECT_TRUE(box->isVisible());
    // Neither attempt may count as a choice, or the caller would get an answer the user never
    // gave.
    EXPECT_EQ(box->clickedButton(), nullptr);
    box->button(QMessageBox::Retry)->click();
    EXPECT_EQ(QtMessageResponder::answerOf(*box), MessageAnswer::Retry);

    box = responder.makeBox(question);
    // Looked for by its caption, so the test does not depend on which standard button stands
    // behind it.
    QAbstractButton* closeAnyway = nullptr;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == QStringLiteral("Close anyway")) closeAnyway = button;
    ASSERT_NE(closeAnyway, nullptr);
    closeAnyway->click();
    // Only "not Retry" is required; which other answer comes back is left open.
    EXPECT_NE(QtMessageResponder::answerOf(*box), MessageAnswer::Retry);
}

namespace {

// A path of exactly 200 characters, one word from start to end.
QString longPath() {
    // The head has 25 characters and the tail 9, so 166 letters fill the gap to 200. Lengthening
    // either shortens the filling and keeps the total.
    const QString head = QStringLiteral("/media/listener/VELTRO60/");
    const QString tail = QStringLiteral("/List.ini");
    return head + QString(200 - head.size() - tail.size(), QLatin1Char('a')) + tail;
}

// Every kind of text the program's boxes show, composed the way the commands
// compose them, with the longest parts they can hold.
QList<MessageRequest> programMessages() {
    const QString path = longPath();
    // Unlike the path it has no slash or dot at which a line might break, so it can only be broken
    // between letters.
    const QString unbroken(200, QLatin1Char('x'));
    const QString full = QStringLiteral("No space left on device");
    const QVector<FileFailure> twoFailures = {{path, full}, {path + QStringLiteral(".user"), full}};
    // The reason comes from the real CSV check, given a header it cannot use, so the box is
    // measured with the text a user would see.
    const QString drmHeader = CheckCsvImport(ListKind::DRM, 0, "Foo,Bar\n").reason;
    const QList<QPair<QString, QString>> boxes = {
        {ProgramTitle, TransferMessageText(TransferOutcome::noReceiver())},
        {ProgramTitle, TransferMessageText(TransferOutcome::missingFile(path))},
        {ProgramTitle,
         TransferMessageText({TransferOutcome::Kind::WorkingCopyNotWritten, {path, full}})},
        {ProgramTitle,
         TransferMessageText({TransferOutcome::Kind::WorkingCopyNotWritten, {unbroken, full}})},
        {ProgramTitle, TransferMessageText(TransferOutcome::failed({path, full}))},
        {ProgramTitle, QStringLiteral("Can't write file: ") + path + QLatin1Char('!') + full},
        {ProgramTitle, QStringLiteral("Can't read file: ") + path +
                           QStringLiteral("!The file is larger than 64 MiB")},
        {ProgramTitle, QStringLiteral("Can't copy file: ") + path + QStringLiteral("!Unreadable")},
        {ProgramTitle, drmHeader},
        {ProgramTitle, CheckCsvImport(ListKind::FM, 0, "").reason},
        {AddListTitle,
         QStringLiteral("Frequency: ") + FaultMessage(RuleFault::AMRange, RuleFrontEnd::Dialog)},
        {ProgramTitle, FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor)},
        {ProgramTitle, FaultMessage(RuleFault::DRMRange, RuleFrontEnd::Editor)},
        {ProgramTitle, FaultMessage(RuleFault::FMRange, RuleFrontEnd::Editor)},
        {ProgramTitle, FaultMessage(RuleFault::NotDigit, RuleFrontEnd::Editor)},
        {AddListTitle,
         QStringLiteral("Frequency: ") + FaultMessage(RuleFault::NotDigit, RuleFrontEnd::Dialog)},
        {AddListTitle,
         QStringLiteral("Programme: ") + FaultMessage(RuleFault::AllSpace, RuleFrontEnd::Dialog)},
        {AddListTitle, QStringLiteral("Start Time(UTC): ") + EmptyInputMessage},
        {AddListTitle, QStringLiteral("Stop Time(UTC): ") + EmptyInputMessage},
        {AddListTitle, QStringLiteral("Start Time Must Smaller Than Stop Time")},
        {ProgramTitle, ListFullMessage},
        {ProgramTitle, QStringLiteral("No List")},
        {QStringLiteral("Delete all List"), QStringLiteral("No List")},
        {ProgramTitle, QStringLiteral("Illegal file,sync failed")},
        {ProgramTitle, QStringLiteral("The number of new station is: 141")},
        {ProgramTitle, QStringLiteral("No new station")},
        {ProgramTitle, ScheduleDownloadFailedMessage},
        {ProgramTitle, CannotOpenScheduleMessage(path, QStringLiteral("The file is a FIFO"))},
        {ProgramTitle, CannotOpenScheduleMessage(path, OutsideFileTooLargeReason(16 << 20))},
        {ProgramTitle, SaveFailureText(twoFailures)},
        {ProgramTitle, QStringLiteral("The station list file %1 could not be read. Its contents "
                                      "were kept as %2; the lists start without it.")
                           .arg(path, path + QStringLiteral(".unreadable-20240101T000000Z"))},
        {QStringLiteral("About Tunebook"),
         QStringLiteral("Tunebook 1.0.0\nStation lists for the Veltro-60 DRM/AM/FM receiver.")},
    };
    QList<MessageRequest> requests;
    // These boxes only inform, so Ok is their one button. The questions that need a choice are
    // added after them.
    for (const auto& [title, text] : boxes) requests.append({title, text, MessageButtons::Ok});
    const QString question = QStringLiteral("All list will be deleted and can't be recovered");
    requests.append({QStringLiteral("Delete all List"), question, MessageButtons::OkCancel});
    // The line end inside this text makes two lines of it even where each part would fit, which
    // the sizing test allows for by counting line ends.
    requests.append({QStringLiteral("Delete all List"),
                     question + QStringLiteral("\n(the 255 rows the find hides are deleted too)"),
                     MessageButtons::OkCancel});
    return requests;
}

// A line as drawn, without the spaces and line end it may end in.
QString drawnPart(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    // A line of nothing but spaces comes out empty; spaces at the start or between words stay.
    return line;
}

}  // namespace

// The tests run at the scale factor of their environment, a second time with
// QT_SCALE_FACTOR=2 (tests/CMakeLists.txt).
TEST(QtMessageResponderSizing, RunsAtTheEnvironmentsScaleFactor) {
    // Unset means a factor of 1. A value that is not a number converts to 0 and fails the
    // comparison below.
    const qreal wanted = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    const auto box = QtMessageResponder().makeBox({ProgramTitle, QStringLiteral("No List")});
    // Shown first, so that the ratio is that of the screen the box is really on.
    box->show();
    EXPECT_DOUBLE_EQ(box->devicePixelRatio(), wanted);
}

TEST(QtMessageResponderSizing, EveryMessageIsShownWhole) {
    const QtMessageResponder responder;
    // A style may give title bars a font of their own, and this asks for the one used for MDI
    // title bars. Where none is set, Qt returns the application's default font.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    for (const MessageRequest& request : programMessages()) {
        SCOPED_TRACE(request.text.toStdString());
        const auto box = responder.makeBox(request);
        // The layout gives the label its final size when the box is shown; the geometry read below
        // would mean little before that.
        box->show();
        EXPECT_EQ(box->text(), request.text);
        EXPECT_EQ(box->windowTitle(), request.title);
        // Looked up by type and object name, so renaming the label breaks these tests.
        auto* label = box->findChild<MessageTextLabel*>(QStringLiteral("messageText"));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), request.text);
        // What a screen reader reads is the message itself.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), request.text);

        // The lines as drawn hold every character, each within the label.
        const QRect area = label->contentsRect();
        const QStringList lines = label->wrappedLines(area.width());
        // Joined with nothing between them, the lines must give back the text exactly. Each line
        // therefore keeps the space or line end it broke at, and a dropped or repeated character
        // shows up here.
        EXPECT_EQ(lines.join(QString()), request.text);
        const QFontMetrics fm(label->font());
        // Spaces at a line's end may hang over the edge unseen, so only the drawn part has to fit
        // the width.
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(drawnPart(line)), area.width()) << line.toStdString();
        // Counts a full font height for each line, so the last line cannot be cut off at the
        // bottom.
        EXPECT_LE(lines.size() * fm.height(), area.height());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));

        // The label lies in the box, the box on the screen, the title in the bar.
        EXPECT_TRUE(box->rect().contains(label->geometry())) << label->geometry().width();
        // The available area leaves out taskbars and panels, and the box must fit there with its
        // frame.
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box->frameGeometry()))
            << box->frameGeometry().width() << "x" << box->frameGeometry().height();
        EXPECT_GE(box->width(), titleFont.horizontalAdvance(request.title) + 100);

        // A text that fits its wrap width (or a little more) stays on its own
        // lines. The wrap width gives a box of about half the screen; only a
        // text that would then be taller than most of the screen gets a wider
        // one.
        const int lineEnds = int(request.text.count(QLatin1Char('\n')));
        // With a wrap width of 500, a text up to 600 wide stays unwrapped: one line, or two if it
        // holds one line end. A longer text must use at least the wrap width, so the box is not
        // narrower than it could be.
        if (label->naturalWidth() <= label->wrapWidth() * 6 / 5)
            EXPECT_EQ(lines.size(), lineEnds + 1);
        else
            EXPECT_GE(label->width(), label->wrapWidth());
        // The part of the box's width beside the label, used to turn label widths into box widths.
        const int around = box->width() - label->width();
        // On a 1920 by 1080 screen, a text is tall if it needs more than 720 in height in a box
        // 960 wide. The box may then be up to 1728 wide; otherwise the limit is 1280, and 1152 for
        // the wrap width with its surroundings.
        const bool tallAtHalf =
            label->heightForWidth(screen.width() / 2 - around) > screen.height() * 2 / 3;
        EXPECT_LE(label->wrapWidth() + around,
                  tallAtHalf ? screen.width() * 9 / 10 : screen.width() * 3 / 5);
        // Looser than the limit on the wrap width, because a text slightly wider than that width
        // stays on one line and stretches the label.
        EXPECT_LE(box->width(), tallAtHalf ? screen.width() * 9 / 10 : screen.width() * 2 / 3);
        box->hide();
    }
}

TEST(QtMessageResponderSizing, ALongWordWrapsInsideItAndOtherWordsWhole) {
    const QString word(200, QLatin1Char('x'));
    const QString text =
        QStringLiteral("Can't write file: ") + word + QStringLiteral("!No space left on device");
    const auto box = QtMessageResponder().makeBox({ProgramTitle, text});
    box->show();
    const auto* label = box->findChild<MessageTextLabel*>(QStringLiteral("messageText"));
    ASSERT_NE(label, nullptr);
    const QStringList lines = label->wrappedLines(label->contentsRect().width());
    // The words before, at least one piece of the long word and the words after. Stops here if
    // there are fewer, as lines[1] is read below.
    ASSERT_GE(lines.size(), 3);
    // The long word starts a line and is broken where the line is full; the
    // words around it are not broken.
    EXPECT_EQ(lines.first().toStdString(), "Can't write file: ");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("xxx")));
    EXPECT_TRUE(drawnPart(lines.last()).endsWith(QStringLiteral("device")));
    for (const QString& line : lines) {
        const QString drawn = drawnPart(line);
        // Catches "space" or "device" split after its third letter, which breaking at any
        // character could do.
        EXPECT_FALSE(drawn.endsWith(QStringLiteral("spa")) || drawn.endsWith(QStringLiteral("dev")))
            << line.toStdString();
    }
}
