/*
 * Drives the add dialog with key and mouse events and checks what reaches the station lists, the
 * message boxes, the status texts and the owner widget. A DialogFixture ties a book, a fake window
 * and the commands together; its page is set before the dialog opens, because caption, unit and
 * enabled boxes follow from it. A Save click or Enter in a box ends either in a refusal, which
 * leaves the dialog open, or in a record appended to that page's list, after which the dialog
 * hides and the owner is enabled again. The looping tests build a new fixture per pass, except the
 * refusals test, whose steps build on one another.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "rules/AddRecordRules.h"
#include "support/FakeListWindow.h"
#include "support/MessageRecorder.h"
#include "support/RuleTestPrinting.h"
#include "support/TestCommands.h"
#include "widgets/AddDialog.h"

namespace {

// A main window stand-in: a plain widget to be disabled, and the fake window
// for the page on view and the status texts.
struct DialogFixture {
    // Declaration order matters: the window refers to the book, and the commands refer to both.
    // Members are destroyed in reverse, so the owner, and a dialog still open under it, goes
    // before the objects the dialog works with.
    StationBook book;
    FakeListWindow window{book};
    TestCommands commands{book, window};
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    MessageRecorder boxes;

    explicit DialogFixture(int page) {
        window.page = page;
        owner->show();
    }
    // Gives null when the dialog is refused, so callers check the result before they use it.
    // Activating the dialog lets a later setFocus() take effect, since Qt gives keyboard focus to
    // widgets of the active window.
    AddDialog* open() {
        AddDialog* dialog = OpenAddDialog(commands, owner.get());
        if (dialog) QApplication::setActiveWindow(dialog);
        return dialog;
    }
};

// Picks by text, not by position, and the items are unpadded: 5 finds "5", not "05". A value that
// isn't in the box makes findText() return -1, which leaves the box with no choice instead of
// failing.
void choose(QComboBox* box, int value) {
    box->setCurrentIndex(box->findText(QString::number(value)));
}

// Expects a dialog just opened: keyClicks() adds to text already in a box. The target is left
// alone, so the record gets the preset "Local".
void fillDRM(AddDialog* d, int startHour, int startMinute, int stopHour, int stopMinute) {
    QTest::keyClicks(d->txtLabel, "Radio A");
    QTest::keyClicks(d->txtFreq, "3995");
    choose(d->sHourComb, startHour);
    choose(d->sMinComb, startMinute);
    choose(d->eHourComb, stopHour);
    choose(d->eMinComb, stopMinute);
}

QStringList items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The last number is included: numbers(23) gives the 24 texts "0" to "23", as an hour box lists
// them.
QStringList numbers(int last) {
    QStringList out;
    for (int i = 0; i <= last; ++i) out << QString::number(i);
    return out;
}

}  // namespace

TEST(AddDialog, SetUpByTheListOnView) {
    const struct {
        int page;
        const char* caption;
        const char* unit;
        bool drm;
    } cases[] = {
        {0, "Add List--[DRM List]", "kHz", true},
        {1, "Add List--[AM List]", "kHz", false},
        {2, "Add List--[FM List]", "MHz", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        DialogFixture f(c.page);
        AddDialog* d = f.open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QString("addForm"));
        EXPECT_EQ(d->windowTitle(), QString(c.caption));
        EXPECT_EQ(d->LaFreq->text(), QString(c.unit));
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(d->isModal());
        EXPECT_FALSE(f.owner->isEnabled());
        EXPECT_TRUE(d->isEnabled());
        EXPECT_TRUE(d->txtLabel->text().isEmpty());
        EXPECT_TRUE(d->txtFreq->text().isEmpty());
        EXPECT_EQ(d->txtTarget->text(), QString("Local"));
        EXPECT_EQ(d->txtLabel->maxLength(), 10);
        EXPECT_EQ(d->txtFreq->maxLength(), 5);
        EXPECT_EQ(d->txtTarget->maxLength(), 10);
        EXPECT_EQ(d->txtTarget->isEnabled(), c.drm);
        EXPECT_EQ(d->saveCmd->text(), QString("Save"));
        EXPECT_EQ(d->cancelCmd->text(), QString("Cancel"));
        // No time is chosen beforehand, even on the DRM page where the boxes are filled; index -1
        // is what the empty-time refusals depend on.
        for (QComboBox* box : {d->sHourComb, d->sMinComb, d->eHourComb, d->eMinComb}) {
            EXPECT_EQ(box->isEnabled(), c.drm);
            EXPECT_EQ(box->currentIndex(), -1);
            EXPECT_TRUE(box->currentText().isEmpty());
        }
        EXPECT_EQ(items(d->sHourComb), c.drm ? numbers(23) : QStringList());
        EXPECT_EQ(items(d->eHourComb), c.drm ? numbers(23) : QStringList());
        EXPECT_EQ(items(d->sMinComb), c.drm ? numbers(59) : QStringList());
        EXPECT_EQ(items(d->eMinComb), c.drm ? numbers(59) : QStringList());
        // These labels are looked up by their text among the dialog's children, so one match
        // anywhere in the dialog is enough.
        for (const char* label :
             {"Programme:", "Frequency:", "Target:", "Start Time(UTC):", "StopTime(UTC):", "--"}) {
            bool found = false;
            for (const QLabel* l : d->findChildren<QLabel*>()) found |= l->text() == label;
            EXPECT_TRUE(found) << label;
        }
        // Opening may have written status texts too. Clearing them here means the one counted
        // below comes from the close.
        f.window.statusTexts.clear();
        d->close();
        EXPECT_TRUE(f.owner->isEnabled());
        EXPECT_EQ(f.window.statusTexts.size(), 1);
    }
}

TEST(AddDialog, RefusalsKeepTheDialogOpenInTheirOrder) {
    DialogFixture f(0);
    AddDialog* d = f.open();
    ASSERT_NE(d, nullptr);
    // The steps add up: each one mends what the step before was refused for and so uncovers the
    // next rule. The first leaves the programme empty and types a bad frequency as well, and the
    // programme is the one reported, which shows the order of the checks.
    const struct {
        std::function<void()> change;
        const char* message;
    } steps[] = {
        {[&] { QTest::keyClicks(d->txtFreq, "15a"); }, "Programme: Input can't be empty"},
        {[&] { QTest::keyClicks(d->txtLabel, "Radio A"); }, "Frequency: Please input zero to nine"},
        {[&] {
             // setText() replaces the "15a" of the first step; typed keys would have been added
             // behind it.
             d->txtFreq->setText("3995");
             d->txtTarget->setText("  ");
         },
         "Target: Input can't be all space"},
        {[&] {
             // A minute without an hour still counts as an empty start time.
             d->txtTarget->setText("Europe");
             choose(d->sMinComb, 0);
         },
         "Start Time(UTC): Input can't be empty"},
        {[&] {
             // Start is now 23:00 and the stop has its hour only. The last step completes the stop
             // as 23:00 too, so equal times are refused: the start must be strictly earlier.
             choose(d->sHourComb, 23);
             choose(d->eHourComb, 23);
         },
         "Stop Time(UTC): Input can't be empty"},
        {[&] { choose(d->eMinComb, 0); }, "Start Time Must Smaller Than Stop Time"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.message);
        step.change();
        // Emptied for every step, so the count of 1 below means one message for this click, not a
        // total.
        f.boxes.clear();
        QTest::mouseClick(d->saveCmd, Qt::LeftButton);
        ASSERT_EQ(f.boxes.count(), 1);
        EXPECT_EQ(f.boxes.lastText(), QString(step.message));
        EXPECT_EQ(f.boxes.lastTitle(), QString("Add List"));
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(f.owner->isEnabled());
        EXPECT_EQ(f.book.list(ListKind::DRM).count(), 0);
    }
    // The refusals left the typed text in place.
    EXPECT_EQ(d->txtTarget->text(), QString("Europe"));
    d->close();
}

TEST(AddDialog, RefusedProgrammeTakesTheFocus) {
    DialogFixture f(1);
    AddDialog* d = f.open();
    ASSERT_NE(d, nullptr);
    // Both boxes are wrong, yet one message appears and it is about the programme, the first rule
    // checked.
    QTest::keyClicks(d->txtLabel, "   ");
    QTest::keyClicks(d->txtFreq, "zz");
    // Focus starts in the other box, and the assertion confirms it. Otherwise the check after the
    // click could pass without the dialog having moved the focus.
    d->txtFreq->setFocus();
    ASSERT_EQ(d->focusWidget(), d->txtFreq);
    QTest::mouseClick(d->saveCmd, Qt::LeftButton);
    ASSERT_EQ(f.boxes.count(), 1);
    EXPECT_EQ(f.boxes.lastText(), QString("Programme: Input can't be all space"));
    EXPECT_EQ(d->focusWidget(), d->txtLabel);
    d->close();
}

TEST(AddDialog, SavedRecordIsLastWithPaddedTimes) {
    DialogFixture f(0);
    // With a row already at index 0, finding the new record at index 1 shows that saving appends.
    f.book.list(ListKind::DRM).append({"Old", "5990", "01:00-02:00", "Asia"});
    QPointer<AddDialog> d = f.open();
    ASSERT_NE(d, nullptr);
    // Single digits get a leading zero in the record: 6, 5, 7 and 0 become "06:05-07:00".
    fillDRM(d, 6, 5, 7, 0);
    f.window.statusTexts.clear();
    QTest::mouseClick(d->saveCmd, Qt::LeftButton);
    EXPECT_EQ(f.boxes.count(), 0);
    ASSERT_EQ(f.book.list(ListKind::DRM).count(), 2);
    EXPECT_EQ(f.book.list(ListKind::DRM).record(1),
              StationRecord("Radio A", "3995", "06:05-07:00", "Local"));
    // The saved dialog is deleted through a deferred delete, which waits for an event loop. None
    // runs here, so the event is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(f.owner->isEnabled());
    EXPECT_EQ(f.window.statusText(), QString("Total Number Of DRM List: 2"));
}

// The page and the frequency decide the third cell: on the AM page 522 gives MW while 1710 already
// gives SW, and both FM values give VHF.
TEST(AddDialog, BandsOfSavedRecords) {
    const struct {
        int page;
        const char* typed;
        StationRecord expected;
    } cases[] = {
        {1, "1710", {"P", "1710", "SW"}},
        {1, "30000", {"P", "30000", "SW"}},
        {1, "522", {"P", "522", "MW"}},
        {2, "108.00", {"P", "108.0", "VHF"}},  // the box keeps five characters
        {2, "87.50", {"P", "87.50", "VHF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogFixture f(c.page);
        AddDialog* d = f.open();
        ASSERT_NE(d, nullptr);
        QTest::keyClicks(d->txtLabel, "P");
        QTest::keyClicks(d->txtFreq, c.typed);
        QTest::keyClick(d->txtFreq, Qt::Key_Return);
        EXPECT_EQ(f.boxes.count(), 0);
        const StationList& list = f.book.list(c.page);
        ASSERT_EQ(list.count(), 1);
        EXPECT_EQ(list.record(0), c.expected);
        // The dialog is hidden but can still be read through the plain pointer, because its
        // deferred delete has not been delivered yet.
        EXPECT_FALSE(d->isVisible());
    }
}

TEST(AddDialog, EnterInAnyBoxSavesOtherKeysDoNot) {
    for (int which = 0; which < 7; ++which) {
        SCOPED_TRACE(which);
        DialogFixture f(0);
        AddDialog* d = f.open();
        ASSERT_NE(d, nullptr);
        // Valid input from the start, so a save set off by the wrong key would show up as a record
        // in the list.
        fillDRM(d, 0, 0, 23, 59);
        QWidget* boxes[] = {d->txtLabel, d->txtFreq,   d->txtTarget, d->sHourComb,
                            d->sMinComb, d->eHourComb, d->eMinComb};
        QWidget* box = boxes[which];
        box->setFocus();
        // Keys that change no text, so that the Enter below still saves.
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_Shift}) QTest::keyClick(box, key);
        EXPECT_EQ(f.book.list(ListKind::DRM).count(), 0);
        EXPECT_EQ(f.boxes.count(), 0);
        EXPECT_TRUE(d->isVisible());
        // Alternates the two keys over the boxes: 0, 2, 4 and 6 get Return, 1, 3 and 5 get Enter.
        QTest::keyClick(box, which % 2 ? Qt::Key_Enter : Qt::Key_Return);
        ASSERT_EQ(f.book.list(ListKind::DRM).count(), 1);
        EXPECT_EQ(f.book.list(ListKind::DRM).record(0).cell(2), QString("00:00-23:59"));
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(f.owner->isEnabled());
    }
}

TEST(AddDialog, CancelAndCloseBoxAddNothing) {
    for (bool useCancel : {true, false}) {
        SCOPED_TRACE(useCancel ? "Cancel" : "close box");
        DialogFixture f(2);
        AddDialog* d = f.open();
        ASSERT_NE(d, nullptr);
        // The input would pass the rules, so the empty list below is due to the way of closing and
        // not to a refusal.
        QTest::keyClicks(d->txtLabel, "P");
        QTest::keyClicks(d->txtFreq, "88.5");
        f.window.statusTexts.clear();
        if (useCancel)
            QTest::mouseClick(d->cancelCmd, Qt::LeftButton);
        else
            d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(f.book.list(ListKind::FM).count(), 0);
        EXPECT_TRUE(f.owner->isEnabled());
        EXPECT_EQ(f.window.statusTexts, QStringList{"Total Number Of FM List: 0"});
        EXPECT_EQ(f.boxes.count(), 0);
    }
}

TEST(AddDialog, OpensOnlyWithRoom) {
    // The limit is tried from both sides: 255 rows leave room for one more, 256 do not. Page 3 is
    // refused without any rows, with the same message.
    const struct {
        int page;
        int rows;
        bool opens;
    } cases[] = {{1, 255, true}, {1, 256, false}, {0, 256, false}, {3, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " rows " << c.rows);
        DialogFixture f(c.page);
        for (int i = 0; i < c.rows; ++i) f.book.list(c.page).append({"P", "810", "MW"});
        AddDialog* d = f.open();
        EXPECT_EQ(d != nullptr, c.opens);
        EXPECT_EQ(f.owner->isEnabled(), !c.opens);
        EXPECT_EQ(f.boxes.count(), c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_EQ(f.boxes.lastText(), QString("Max number of each list is 256!"));
        }
        // Holds for both outcomes: the status ends with the row count, which opening or refusing
        // leaves unchanged.
        EXPECT_TRUE(f.window.statusText().endsWith(QString::number(c.rows)));
        if (d) d->close();
    }
}

// The window goes away with the dialog still open (the program ends): the
// dialog goes with it without reporting a close to the window.
TEST(AddDialog, OwnerDestroyedWhileOpen) {
    DialogFixture f(0);
    QPointer<AddDialog> d = f.open();
    ASSERT_FALSE(d.isNull());
    // Counted after opening, so a difference can only come from destroying the owner.
    const auto texts = f.window.statusTexts.size();
    f.owner.reset();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(f.window.statusTexts.size(), texts);
}

TEST(AddDialog, DigitInStopHourDoesNotSave) {
    DialogFixture f(0);
    AddDialog* d = f.open();
    ASSERT_NE(d, nullptr);
    // Start 00:00 and stop minute 59 stay in order whatever hour the digit may select; even hour 0
    // gives 00:00-00:59.
    fillDRM(d, 0, 0, 23, 59);
    d->eHourComb->setFocus();
    QTest::keyClick(d->eHourComb, Qt::Key_2);
    EXPECT_EQ(f.book.list(ListKind::DRM).count(), 0);
    EXPECT_TRUE(d->isVisible());
    QTest::keyClick(d->eHourComb, Qt::Key_Return);
    ASSERT_EQ(f.book.list(ListKind::DRM).count(), 1);
    // A combo box searches its items for typed text, so the digit can change the hour. The
    // expected time is therefore built from what the box shows: with "2" it is "00:00-02:59".
    EXPECT_EQ(f.book.list(ListKind::DRM).record(0).cell(2),
              "00:00-" + PaddedTimePart(d->eHourComb->currentText()) + ":59");
}

// Every text box of the dialog turns pasted controls into spaces, so the saved
// record holds none.
TEST(AddDialog, PastedControlsBecomeSpaces) {
    DialogFixture f(0);
    QPointer<AddDialog> d = f.open();
    ASSERT_NE(d, nullptr);
    // Goes through the clipboard and Ctrl+V as a user would. The box is cleared first, so the
    // pasted text stands alone and has the full length limit to itself.
    const auto paste = [](QLineEdit* box, const QString& text) {
        box->clear();
        box->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    };
    // Ten characters, just the limit of the box: each control becomes one space and none is
    // dropped, giving "Radio  A  ". The null character is added separately because it would end a
    // plain literal.
    paste(d->txtLabel, "Radio\r\nA\t" + QString(QChar(0)));
    paste(d->txtFreq, "3995\n");
    // The literal is split because a hex escape takes in all hex digits that follow: in "\x1FEast"
    // the "Ea" would become part of the number.
    paste(d->txtTarget,
          "Far\x1F"
          "East\x7F");
    EXPECT_EQ(d->txtLabel->text(), QString("Radio  A  "));
    EXPECT_EQ(d->txtFreq->text(), QString("3995 "));
    EXPECT_EQ(d->txtTarget->text(), QString("Far East "));
    choose(d->sHourComb, 6);
    choose(d->sMinComb, 0);
    choose(d->eHourComb, 7);
    choose(d->eMinComb, 0);
    // The frequency's space is no digit: the frequency rule refuses it as typed.
    QTest::mouseClick(d->saveCmd, Qt::LeftButton);
    EXPECT_EQ(f.boxes.count(), 1);
    EXPECT_EQ(f.boxes.lastText(), QString("Frequency: Please input zero to nine"));
    EXPECT_EQ(f.book.list(ListKind::DRM).count(), 0);
    paste(d->txtFreq, "3995");
    QTest::mouseClick(d->saveCmd, Qt::LeftButton);
    // Still 1, the refusal from before: the second click raised no message. If it did, its text is
    // printed.
    EXPECT_EQ(f.boxes.count(), 1) << f.boxes.lastText().toStdString();
    ASSERT_EQ(f.book.list(ListKind::DRM).count(), 1);
    const StationRecord& saved = f.book.list(ListKind::DRM).record(0);
    for (int column : {Col::PROG, Col::FREQ, Col::TARG})
        for (QChar c : saved.cell(column)) EXPECT_GE(c.unicode(), 0x20) << column;
    EXPECT_EQ(saved.cell(Col::PROG), QString("Radio  A  "));
}
