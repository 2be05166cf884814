/*
 * Opens each window of a table in two languages and walks its accessibility tree for controls that
 * a screen reader could not name. Each case builds its own main window with sample lists, opens
 * one window over it and gives that to the walk, which collects faults as text so that one failure
 * shows them all. A second test compares the exact names of the lists and the find field.
 * Translations are installed before each test body and removed after it, so windows have to be
 * made inside the body.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <functional>

#include "commands/CommandTable.h"
#include "commands/ListCommands.h"
#include "session/Translations.h"
#include "support/TestFiles.h"
#include "support/widgets/TestWindow.h"
#include "widgets/AddDialog.h"
#include "widgets/FindBar.h"
#include "widgets/ImportReport.h"
#include "widgets/KeysAndMouseWindow.h"
#include "widgets/MainWindowTestSupport.h"
#include "widgets/QtMessageResponder.h"
#include "widgets/RestoreBackupDialog.h"
#include "widgets/ScheduleWindow.h"

// What a screen reader is told about every window, read in-process through
// QAccessible as the AT-SPI bridge reads it.

namespace {

// Controls a screen reader lands on and must be able to name.
bool takesInput(QAccessible::Role role) {
    // Roles left to the default may go without a name, but walk still descends into their
    // children.
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::MenuItem:
        case QAccessible::ColumnHeader:
        case QAccessible::Link:
            return true;
        default:
            return false;
    }
}

// Identifies a control in a failure message, for example "43 okButton (QPushButton)", where 43 is
// the numeric value of the PushButton role. An interface with no QObject behind it leaves the name
// and class empty.
QString describe(QAccessibleInterface* iface) {
    QObject* object = iface->object();
    return QStringLiteral("%1 %2 (%3)")
        .arg(int(iface->role()))
        .arg(object ? object->objectName() : QString(),
             object ? QString::fromLatin1(object->metaObject()->className()) : QString());
}

// The shown controls without a name, and the tables whose cells do not carry
// their column's caption.
void walk(QAccessibleInterface* iface, QStringList& faults, int depth = 0) {
    // An invisible element is skipped with everything below it, as the user cannot reach it. The
    // depth limit keeps the recursion bounded should a child lead back to its parent.
    if (!iface || depth > 40 || iface->state().invisible) return;
    const QAccessible::Role role = iface->role();
    // A name made of blanks counts as missing, since nothing would be spoken.
    if (takesInput(role) && iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("unnamed: ") + describe(iface);
    // Tables are checked through their first row: the cell in each column has to report a header
    // whose name equals the model's caption for that column.
    if (QAccessibleTableInterface* table = iface->tableInterface()) {
        auto* view = qobject_cast<QAbstractItemView*>(iface->object());
        // The view is null when the table's object is not an item view; the loop then ends before
        // its first turn, because there is no model to compare with.
        for (int column = 0; view && column < table->columnCount(); ++column) {
            QAccessibleInterface* cell = table->rowCount() > 0 ? table->cellAt(0, column) : nullptr;
            const QList<QAccessibleInterface*> headers =
                cell && cell->tableCellInterface() ? cell->tableCellInterface()->columnHeaderCells()
                                                   : QList<QAccessibleInterface*>();
            const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
            // With no rows there is no cell to ask for its header, so an empty table reports no
            // column faults. The lists have to be filled before the walk for this check to count.
            if (!cell) continue;
            // An empty caption is a fault of its own, because a header with an equally empty name
            // would otherwise pass as a match.
            if (headers.isEmpty() || headers.constFirst()->text(QAccessible::Name) != caption ||
                caption.isEmpty())
                faults << QStringLiteral("column %1 without its caption \"%2\" (%3): ")
                                  .arg(column)
                                  .arg(caption, headers.isEmpty() ? QStringLiteral("no header")
                                                                  : headers.constFirst()->text(
                                                                        QAccessible::Name)) +
                              describe(iface);
            // Qt makes these header cells anew for each call and keeps none.
            for (QAccessibleInterface* header : headers)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
        }
        // The cells themselves hold the list's texts; their headers are checked above.
        for (int i = 0; i < iface->childCount(); ++i) {
            // Children other than cells, such as the headers, still get the full check.
            QAccessibleInterface* child = iface->child(i);
            if (child && child->role() != QAccessible::Cell) walk(child, faults, depth + 1);
        }
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), faults, depth + 1);
}

QStringList faultsOf(QWidget* window) {
    QStringList faults;
    walk(QAccessible::queryAccessibleInterface(window), faults);
    return faults;
}

// An object without an accessible interface gives an empty string, which matches none of the
// expected names.
QString nameOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Finds a window that a command opened as a child of the given one. Hidden children of the same
// type are passed over, and null means that none is on screen, which the calling test reports.
template <typename T>
T* shown(QWidget& parent) {
    for (T* window : parent.findChildren<T*>())
        if (window->isVisible()) return window;
    return nullptr;
}

// The main window with rows in every list and the find bar open, and every
// other window of the program opened over it.
struct Windows {
    // The order of these members matters. They are destroyed in reverse, so the window goes before
    // the book it refers to, and the folder goes last.
    QTemporaryDir folder;
    StationBook book;
    std::unique_ptr<TestWindow> main;

    Windows() {
        book.setProgramFolder(folder.path());
        FillSampleLists(book);
        main = std::make_unique<TestWindow>(book);
        main->show();
        RunCommand(*main, Command::Find);
    }
    ListCommands& commands() { return *main->commands(); }
};

// One way to bring a window up: open shows it and returns it, or returns null when it did not
// appear. The pointer is not for the caller to delete.
struct WindowCase {
    const char* name;
    std::function<QWidget*(Windows&)> open;
};

const WindowCase WindowCases[] = {
    {"main window", [](Windows& w) -> QWidget* { return w.main.get(); }},
    {"Add New Record",
     [](Windows& w) -> QWidget* {
         // The dialog belongs to the main window as its child, and WA_DeleteOnClose deletes it
         // earlier, when the test closes it.
         auto* dialog = new AddDialog(w.commands(), ListKind::DRM, w.main.get());
         dialog->setAttribute(Qt::WA_DeleteOnClose);
         dialog->show();
         return dialog;
     }},
    {"Edit Record",
     [](Windows& w) -> QWidget* {
         auto* dialog = new AddDialog(w.commands(), ListKind::AM, 0, w.main.get());
         dialog->setAttribute(Qt::WA_DeleteOnClose);
         dialog->show();
         return dialog;
     }},
    {"Restore Backup",
     [](Windows& w) -> QWidget* {
         RunCommand(*w.main, Command::RestoreBackup);
         return shown<RestoreBackupDialog>(*w.main);
     }},
    {"import report",
     [](Windows& w) -> QWidget* {
         const QString csv = QDir(w.folder.path()).filePath(QStringLiteral("DRM.csv"));
         WriteBytes(csv,
                    "Programme,Frequency(kHz),Time(UTC),Target\r\n"
                    "Good,6000,10:00-11:00,Europe\r\nBad,99999,10:00-11:00,Europe\r\n");
         w.main->openFile(csv);
         return shown<ImportReport>(*w.main);
     }},
    {"Browse Schedule, DRM schedule",
     [](Windows& w) -> QWidget* {
         RunCommand(*w.main, Command::BrowseSchedule);
         w.main->scheduleWindow()->openFile(TestDataPath(QStringLiteral("schedule/browse.ini")));
         return w.main->scheduleWindow();
     }},
    {"Browse Schedule, shortwave schedule",
     [](Windows& w) -> QWidget* {
         RunCommand(*w.main, Command::BrowseSchedule);
         // The same window as in the case before, walked again with a file of the other format
         // loaded.
         w.main->scheduleWindow()->openFile(TestDataPath(QStringLiteral("schedule/sked-t26.csv")));
         return w.main->scheduleWindow();
     }},
    {"Keys and Mouse",
     [](Windows& w) -> QWidget* {
         RunCommand(*w.main, Command::KeysAndMouse);
         return shown<KeysAndMouseWindow>(*w.main);
     }},
    {"message box",
     [](Windows& w) -> QWidget* {
         QtMessageResponder responder(w.main.get());
         QMessageBox* box = responder
                                .makeBox({QStringLiteral("Tunebook_Veltro-60"),
                                          QStringLiteral("Delete all?"), MessageButtons::OkCancel})
                                .release();
         // After release() no smart pointer owns the box, so closing it has to delete it. It is
         // opened with show() and not exec(), which would block here until someone answered.
         box->setAttribute(Qt::WA_DeleteOnClose);
         box->show();
         return box;
     }},
};

// The parameter is true for German and false for the C locale, where the tests expect the English
// texts.
class AccessibleNames : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        InstallTranslations(*qApp,
                            GetParam() ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    }
    // Deleting a QTranslator also uninstalls it, so the next test starts without it. They are
    // found as children of the application; one with another parent would stay installed.
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

}  // namespace

TEST_P(AccessibleNames, EveryControlOfEveryWindowIsNamed) {
    for (const WindowCase& c : WindowCases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that no window or edit from an earlier case is still around.
        Windows windows;
        QWidget* window = c.open(windows);
        // A failed ASSERT leaves the whole test, so the cases after a window that did not open are
        // not run. The EXPECT below records its faults and lets the loop go on.
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(faultsOf(window).join(QLatin1Char('\n')).toStdString(), "");
        // The main window is owned by the Windows object and goes with it at the end of this turn.
        if (window != windows.main.get()) window->close();
    }
}

// The names the listener hears, in the language of the window.
TEST_P(AccessibleNames, ListsAndTheFindAreNamedByWhatTheyAre) {
    const bool german = GetParam();
    Windows windows;
    QLineEdit* find = windows.main->findBar()->findChild<QLineEdit*>();
    ASSERT_NE(find, nullptr);
    // QLineEdit offers no accessor for its built-in clear button, so it is looked up by type. The
    // count check makes sure that the first button found is the only one.
    const QList<QToolButton*> clear = find->findChildren<QToolButton*>();
    ASSERT_EQ(clear.size(), 1);
    struct Expected {
        QObject* control;
        const char* english;
        const char* german;
    };
    const Expected cases[] = {
        {windows.main->listView(ListKind::DRM), "DRM List", "DRM-Liste"},
        {windows.main->listView(ListKind::AM), "AM List", "AM-Liste"},
        {windows.main->listView(ListKind::FM), "FM List", "FM-Liste"},
        {windows.main->listView(ListKind::Favourite), "Favourite", "Favoriten"},
        {find, "Find", "Suchen"},
        {clear.constFirst(), "Clear the find", "Suche leeren"},
    };
    // The trace adds the English name to a failure, which tells the controls apart in the German
    // run too.
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(nameOf(c.control), QString::fromUtf8(german ? c.german : c.english));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNames, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& test) {
                             // Gives readable test names, ending in /German instead of /1.
                             return test.param ? std::string("German") : std::string("English");
                         });
