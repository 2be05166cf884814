// Remind Me from the DRM list and from Browse Schedule, and the note through
// the desktop's notification service over a private D-Bus session bus.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include "StandInNotifications.h"
#include "commands/CommandTable.h"
#include "commands/Reminders.h"
#include "model/StationBook.h"
#include "support/MessageRecorder.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/DesktopNotifier.h"
#include "widgets/ReminderDialog.h"
#include "widgets/ScheduleWindow.h"

namespace {

// A session bus of the test's own: dbus-daemon on a private address.
class PrivateBus {
public:
    // Each early return leaves m_address empty, and isUp() reports just that, so a machine without
    // dbus-daemon or a daemon that fails to start makes the tests skip instead of fail.
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        // With --nofork the daemon stays the very process QProcess started, so the destructor can
        // kill it, and --print-address=1 sends its address to standard output, where it is read
        // below.
        m_daemon.start(daemon, {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted(10'000)) return;
        // waitForReadyRead returns on the first bytes, which may be half a line, so the loop goes
        // on until a newline is there. It also ends when the daemon quits or stays silent for 10
        // seconds; readLine then gives what there is, perhaps nothing.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10'000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Qt keeps connections by name for the whole process, and connectToBus hands back an existing
    // one for a name in use. Dropping the names here keeps a later test from getting a connection
    // to a dead daemon. The connections go before the daemon they talk to.
    ~PrivateBus() {
        for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(10'000);
    }
    bool isUp() const { return !m_address.isEmpty(); }
    // A connection opened here is closed by the destructor; one opened straight through
    // QDBusConnection must be closed by its test. The name has to be unique in the process.
    QDBusConnection connect(const QString& name) {
        m_names << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

// Runs the event loop until done says so or a generous limit passes.
template <typename Done>
bool waitUntil(Done done) {
    // In milliseconds. The limit is reached only when a test fails, so its length costs a passing
    // run nothing.
    QDeadlineTimer limit(20'000);
    while (!done() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a condition met in the last pass of the loop counts even if the limit
    // ran out meanwhile.
    return done();
}

// A main window over a book in a temporary folder, with a clock the test sets by hand. Members are
// built in the order declared: book and path need folder, and window needs book. The clocks hold
// this, so a rig has to stay where it was built.
struct ReminderRig {
    QTemporaryDir folder;
    StationBook book{folder.path()};
    MessageRecorder boxes;
    TestWindow window{book};
    QDateTime now{QDate(2026, 12, 18), QTime(5, 0), QTimeZone::utc()};
    QString path = folder.filePath("state/reminders.ini");

    // A notifier passed in is made before the window exists, so it starts without a parent; the
    // tests give it to the window once the rig stands, and the window then deletes it.
    explicit ReminderRig(DesktopNotifier* notifier) {
        // Row 0 has a time and can carry a reminder; row 1 has an empty time field and cannot. The
        // tests pick them by these numbers.
        book.list(ListKind::DRM).append({"Morning", "3995", "06:00-07:00", "Europe"});
        book.list(ListKind::DRM).append({"No time", "5000", "", ""});
        // Both this clock and the one given to startReminders read now at each call, so a test
        // moves time by assigning rig.now and then calling checkReminders().
        window.setScheduleClock([this] { return now; });
        window.startReminders(
            path, [this] { return now; }, notifier);
        window.tabs()->setCurrentIndex(0);
    }
    void selectDrmRow(int row) {
        QTableView* view = window.listView(ListKind::DRM);
        // Select below adds to what is selected, so without this clearing a second call would
        // leave two rows chosen.
        view->clearSelection();
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->setCurrentIndex(view->model()->index(row, 0));
    }
};

}  // namespace

TEST(RemindersWindow, RemindMeOnADrmRowIsKeptAndShownThroughTheBus) {
    PrivateBus bus;
    if (!bus.isUp()) GTEST_SKIP() << "no dbus-daemon";
    StandInNotifications standIn;
    QDBusConnection service = bus.connect(QStringLiteral("stand-in"));
    // The service has to own its name and export its object before the notifier sends anything, or
    // the call would find nobody to answer.
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &standIn,
                                       QDBusConnection::ExportAllSlots));
    auto* notifier = new DesktopNotifier(bus.connect(QStringLiteral("program")));
    ReminderRig rig(notifier);
    notifier->setParent(&rig.window);

    QAction* remind = rig.window.barAction(QStringLiteral("RemindMe"));
    ASSERT_NE(remind, nullptr);
    EXPECT_EQ(remind->text(), QStringLiteral("Remind Me\u2026"));
    // One row of the DRM list: enabled; none, or another page: not.
    rig.window.listView(ListKind::DRM)->clearSelection();
    // The selection is changed first and the command's state is then brought up to date by hand,
    // so the check does not depend on when the window does it itself.
    rig.window.updateCommandMenu();
    EXPECT_FALSE(remind->isEnabled());
    rig.selectDrmRow(0);
    rig.window.updateCommandMenu();
    EXPECT_TRUE(remind->isEnabled());

    int asked = 0;
    // Takes the place of the dialog and answers 10 minutes each time. On the first call the window
    // offers 5 and says no reminder is kept; on the second it offers the 10 just kept and says
    // there is one.
    rig.window.setReminderAsker([&](const Broadcast& b, int minutes, bool reminded) {
        ++asked;
        EXPECT_EQ(b.name, QStringLiteral("Morning"));
        EXPECT_EQ(minutes, asked == 1 ? 5 : 10);
        EXPECT_EQ(reminded, asked > 1);
        return std::optional<MainWindow::ReminderAnswer>({false, 10});
    });
    remind->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rig.window.stepText(),
              QStringLiteral("Reminder set 10 minutes before Morning, 3995 kHz, 06:00-07:00 UTC"));
    // The file holds the reminder as soon as it is set, without the window being closed.
    EXPECT_TRUE(ReadBytes(rig.path).contains("Name=Morning"));
    // Asking again for the same row changes its reminder rather than adding another, hence a size
    // of 1 after two answers.
    remind->trigger();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rig.window.reminders()->all().size(), 1);

    // 10 minutes before 06:00 is 05:50:00, so five seconds later the reminder is due. The 9
    // minutes 55 seconds left are still given as 10 minutes in the note.
    rig.now = QDateTime(QDate(2026, 12, 18), QTime(5, 50, 5), QTimeZone::utc());
    rig.window.checkReminders();
    ASSERT_TRUE(waitUntil([&] { return standIn.sent.size() == 1; }));
    EXPECT_EQ(standIn.sent[0].app, QStringLiteral("Tunebook"));
    EXPECT_EQ(standIn.sent[0].summary, QStringLiteral("Morning starts at 06:00 UTC"));
    EXPECT_EQ(standIn.sent[0].body,
              QStringLiteral("3995 kHz, 06:00-07:00 UTC, in 10 minutes\nTarget: Europe"));
    // Not again within the same minute.
    rig.now = rig.now.addSecs(20);
    rig.window.checkReminders();
    QCoreApplication::processEvents();
    EXPECT_EQ(standIn.sent.size(), 1);
}

TEST(RemindersWindow, ARowWithoutATimeIsNoReminder) {
    // Nothing falls due, so the window's own notifier never opens a bus.
    ReminderRig rig(nullptr);
    // Row 1 is the one with the empty time field. The command refuses it in the status bar before
    // the asker is reached.
    rig.selectDrmRow(1);
    bool asked = false;
    rig.window.setReminderAsker([&](const Broadcast&, int, bool) {
        asked = true;
        return std::optional<MainWindow::ReminderAnswer>();
    });
    RunCommand(rig.window, Command::RemindMe);
    EXPECT_FALSE(asked);
    EXPECT_EQ(rig.window.statusText(),
              QStringLiteral("This row has no time to be reminded of (HH:MM-HH:MM)"));
}

// No bus, or a bus without the service: the status bar says so, once.
TEST(RemindersWindow, WithoutANotificationServiceTheStatusBarSaysSoOnce) {
    PrivateBus bus;
    if (!bus.isUp()) GTEST_SKIP() << "no dbus-daemon";
    // Two different failures: a connection that never came up, and a working bus on which no one
    // owns the notification name.
    const struct {
        const char* what;
        QDBusConnection connection;
    } cases[] = {
        {"no bus", QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/tunebook"),
                                                 QStringLiteral("nowhere"))},
        {"no service", bus.connect(QStringLiteral("lonely"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* notifier = new DesktopNotifier(c.connection);
        // Window and notifier are new for each case, so what the first case has already said
        // cannot silence the second.
        ReminderRig rig(notifier);
        notifier->setParent(&rig.window);
        rig.selectDrmRow(0);
        rig.window.setReminderAsker([](const Broadcast&, int, bool) {
            return std::optional<MainWindow::ReminderAnswer>({false, 5});
        });
        RunCommand(rig.window, Command::RemindMe);
        // 5 minutes before 06:00, to the second: a reminder is due at its exact time, not only
        // after it.
        rig.now = QDateTime(QDate(2026, 12, 18), QTime(5, 55), QTimeZone::utc());
        rig.window.checkReminders();
        const auto said = [&] {
            return rig.window.stepText().startsWith(
                QStringLiteral("Reminders cannot be shown: no desktop notification service"));
        };
        // The failure may be known only after a reply from the bus, so the text is waited for.
        ASSERT_TRUE(waitUntil(said)) << rig.window.stepText().toStdString();
        // The next reminder says nothing new.
        rig.window.showNote(QStringLiteral("something else"));
        // A day later the same daily broadcast falls due again. The note set just before would be
        // overwritten if the warning were repeated.
        rig.now = QDateTime(QDate(2026, 12, 19), QTime(5, 55), QTimeZone::utc());
        rig.window.checkReminders();
        QCoreApplication::processEvents();
        // There is no event to wait for when nothing should happen; the pause gives a late reply
        // the time to show itself.
        QTest::qWait(100);
        EXPECT_EQ(rig.window.stepText(), QStringLiteral("something else"));
    }
    // This name was opened directly and not through bus.connect(), so PrivateBus does not know it.
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

// The schedule browser hands its entry to the same asker and the same store as the DRM list does,
// so the answer is checked in the main window's reminders and then in the file.
TEST(RemindersWindow, AnEntryOfBrowseScheduleFromItsPopup) {
    ReminderRig rig(nullptr);
    rig.window.barAction(QStringLiteral("BrowseSchedule"))->trigger();
    ScheduleWindow* browser = rig.window.scheduleWindow();
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(browser->openFile(TestDataPath("schedule/sked-t26.csv")));
    QTableView* table = browser->table();
    table->selectionModel()->select(table->model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_NE(browser->tableMenu(), nullptr);
    EXPECT_EQ(browser->remindAction()->text(), QStringLiteral("Remind Me\u2026"));
    // The asker copies the broadcast out, which lets its name be checked after the trigger and
    // shows that the asker ran at all.
    Broadcast asked;
    rig.window.setReminderAsker([&](const Broadcast& b, int, bool) {
        asked = b;
        return std::optional<MainWindow::ReminderAnswer>({false, 15});
    });
    browser->remindAction()->trigger();
    EXPECT_EQ(asked.name, QStringLiteral("Voice Weekend"));
    // An ASSERT, since the lines below index the first element.
    ASSERT_EQ(rig.window.reminders()->all().size(), 1);
    EXPECT_EQ(rig.window.reminders()->all()[0].source, ReminderSource::ShortwaveSchedule);
    EXPECT_EQ(rig.window.reminders()->all()[0].minutesBefore, 15);
    // Read back in another run: its days came with it.
    Reminders again(
        rig.path, [] { return QDateTime(); }, *new DesktopNotifier(&rig.window));
    // A second store on the same path reads what the window wrote. Its clock gives an invalid
    // time, which is enough because nothing here asks what is due.
    again.load();
    ASSERT_EQ(again.all().size(), 1);
    EXPECT_EQ(again.all()[0].broadcast.dayMask, rig.window.reminders()->all()[0].broadcast.dayMask);
}

// The dialogs are never shown or run; their fields and answers are read directly.
TEST(ReminderDialog, AsksTheMinutesAndOffersToStop) {
    Broadcast b;
    b.name = QStringLiteral("Morning");
    b.frequencyText = QStringLiteral("3995");
    b.startText = QStringLiteral("06:00");
    b.stopText = QStringLiteral("07:00");
    ReminderDialog fresh(b, 5, false);
    EXPECT_EQ(fresh.minutesBox()->value(), 5);
    // The third argument tells whether a reminder is already kept. Without one there is nothing to
    // stop, so the button is not even created.
    EXPECT_EQ(fresh.findChild<QWidget*>(QStringLiteral("stopButton")), nullptr);
    fresh.minutesBox()->setValue(0);
    EXPECT_EQ(fresh.minutes(), 1) << "at least a minute before";
    ReminderDialog kept(b, 20, true);
    EXPECT_EQ(kept.minutes(), 20);
    ASSERT_NE(kept.findChild<QWidget*>(QStringLiteral("stopButton")), nullptr);
    QTest::mouseClick(kept.findChild<QWidget*>(QStringLiteral("stopButton")), Qt::LeftButton);
    EXPECT_EQ(kept.answer(), ReminderDialog::Stop);
}
