// The command line in the language of the locale it is started in, as the
// window is: German under a German locale, English under C and elsewhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CliProcess.h"

namespace {

// The locale variables the child inherits, set for one test and put back after.
class CliLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : LocaleVariables) {
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qunsetenv(name);
        }
    }
    void TearDown() override {
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    static void setLocale(const char* lang, const char* all) {
        for (const char* name : LocaleVariables) qunsetenv(name);
        qputenv("LANG", lang);
        if (all) qputenv("LC_ALL", all);
    }

    static constexpr const char* LocaleVariables[] = {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"};
    struct Saved {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

struct LocaleCase {
    const char* lang;
    const char* all;  // LC_ALL, which overrides LANG; null for unset
    bool german;
};

// A text of each source file of the commands, and the hint every usage error
// ends with: what the command printed, in English and in German.
struct Said {
    QStringList arguments;  // --folder is added
    int status;
    bool onStandardError;
    const char* english;
    const char* german;
};

}  // namespace

TEST_F(CliLanguage, FollowsTheLocaleOfTheEnvironment) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const Said said[] = {
        {{"check"}, 0, true, "No problems found\n", "Keine Probleme gefunden\n"},
        {{"backups"},
         0,
         false,
         "Name  Saved (UTC)  DRM  AM  FM  Favourite\n",
         "Name  Gespeichert (UTC)  DRM  AM  FM  Favoriten\n"},
        {{"export", "--list", "drm"},
         2,
         true,
         "--list needs --output FILE\nTry 'tunebook-cli export --help'.\n",
         "--list braucht --output FILE\nSiehe 'tunebook-cli export --help'.\n"},
        {{"on-air", "--at", "half past ten"},
         2,
         true,
         "--at takes an ISO 8601 time: half past ten\nTry 'tunebook-cli on-air --help'.\n",
         "--at nimmt eine Zeit nach ISO 8601: half past ten\n"
         "Siehe 'tunebook-cli on-air --help'.\n"},
    };
    const LocaleCase locales[] = {
        {"de_DE.UTF-8", nullptr, true},    {"de_AT.UTF-8", nullptr, true},
        {"de_DE.UTF-8", "C.UTF-8", false}, {"C", nullptr, false},
        {"en_GB.UTF-8", nullptr, false},   {"fr_FR.UTF-8", nullptr, false},
    };
    for (const LocaleCase& locale : locales) {
        setLocale(locale.lang, locale.all);
        for (const Said& s : said) {
            SCOPED_TRACE(testing::Message()
                         << "LANG=" << locale.lang << " LC_ALL=" << (locale.all ? locale.all : "")
                         << " " << s.arguments.join(u' ').toStdString());
            const CliResult run = RunCli(s.arguments + QStringList{"--folder", folder});
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.status, s.status);
            const QByteArray& text = s.onStandardError ? run.err : run.out;
            EXPECT_EQ(QString::fromUtf8(text),
                      QString::fromUtf8(locale.german ? s.german : s.english));
            EXPECT_TRUE((s.onStandardError ? run.out : run.err).isEmpty())
                << (s.onStandardError ? run.out : run.err).toStdString();
        }
    }
}

// check's own findings too: a count that names a section the file lacks.
TEST_F(CliLanguage, CheckNamesItsFindingsInTheLocalesLanguage) {
    QTemporaryDir dir;
    const QString folder = FixtureFolder(dir.path(), QStringLiteral("typical"));
    const QString list = dir.filePath(QStringLiteral("List.ini"));
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Total]\r\ndrmnumber=2\r\namnumber=0\r\nfmnumber=0\r\n[0DRMSchedule]\r\n"
        "Programme=A\r\nFrequency=3995\r\nStartStopTimeUTC=0600-0700\r\nTarget=X\r\n");
    file.close();
    const struct {
        const char* lang;
        const char* finding;
    } cases[] = {{"de_DE.UTF-8", "Die Anzahl ist 2, aber dieser Abschnitt fehlt"},
                 {"C", "The count is 2, but this section is missing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        setLocale(c.lang, nullptr);
        const CliResult run = RunCli({"check", list, QDir(folder).filePath("User.ini")});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(QString::fromUtf8(run.out).contains(QString::fromUtf8(c.finding)))
            << run.out.toStdString();
    }
}
