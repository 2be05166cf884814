/*
 * Checks the paths ProgramPlaces derives from the application name, the environment and a given
 * program folder. Name and environment belong to the whole process, so each test saves the name
 * and sets it back at its end, while ScopedVariable objects restore the variables as they go out
 * of scope.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "session/ProgramPlaces.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    // The old value is read in the initialisers, before qputenv overwrites it. The name is kept as
    // a bare pointer and must outlive the object, as a string literal does.
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    // qgetenv returns an empty array for an unset variable and for an empty one; this flag tells
    // them apart, so an unset variable is unset again.
    bool m_had;
};

}  // namespace

// Every place follows the application's name and the user's XDG folders,
// each asked for anew.
TEST(ProgramPlaces, EveryPlaceFollowsTheNameAndTheUsersFolders) {
    const QString before = QCoreApplication::applicationName();
    ProgramPlaces::nameApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), "tunebook");
    QTemporaryDir home;
    // The three variables get different folders, so a place built on the wrong one would show.
    const ScopedVariable config("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    const ScopedVariable cache("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());
    const ScopedVariable data("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    EXPECT_EQ(ProgramPlaces::userConfigFolder(), home.path() + "/config/tunebook");
    EXPECT_EQ(ProgramPlaces::dialogFoldersFile(), home.path() + "/config/tunebook/folders.ini");
    EXPECT_EQ(ProgramPlaces::cacheFolder(), home.path() + "/cache/tunebook");
    EXPECT_EQ(ProgramPlaces::userDataFolder(), home.path() + "/data/tunebook");

    const ProgramPlaces places("/lists");
    EXPECT_EQ(places.configFile(), "/lists/config.ini");
    EXPECT_EQ(places.scheduleFile(), "/lists/DRMSchedule.ini");
    EXPECT_EQ(ProgramPlaces::chooseProgramFolder("/given").folder, "/given");
    EXPECT_EQ(ProgramPlaces::foreseenProgramFolder("/given"), "/given");
    QCoreApplication::setApplicationName(before);
}

// The reminders are state, not configuration: XDG_STATE_HOME when it is an
// absolute path, else ~/.local/state.
TEST(ProgramPlaces, TheRemindersLiveInTheUsersStateFolder) {
    const QString before = QCoreApplication::applicationName();
    ProgramPlaces::nameApplication();
    QTemporaryDir home;
    // HOME points to a temporary folder, so the fallback path is known in advance.
    const ScopedVariable homeVariable("HOME", home.path().toUtf8());
    const struct {
        const char* state;  // null: unset
        QString folder;
    } cases[] = {
        {"/var/tmp/state", "/var/tmp/state/tunebook"},
        {"relative/state", home.path() + "/.local/state/tunebook"},
        {"", home.path() + "/.local/state/tunebook"},
        {nullptr, home.path() + "/.local/state/tunebook"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state ? c.state : "unset");
        // Needed for the unset case too: it saves the old value, sets an empty one, and the next
        // line then removes the variable. The old state returns at the end of each pass.
        const ScopedVariable state("XDG_STATE_HOME", c.state ? QByteArray(c.state) : QByteArray());
        if (!c.state) qunsetenv("XDG_STATE_HOME");
        EXPECT_EQ(ProgramPlaces::userStateFolder(), c.folder);
        EXPECT_EQ(ProgramPlaces::remindersFile(), c.folder + "/reminders.ini");
    }
    QCoreApplication::setApplicationName(before);
}
