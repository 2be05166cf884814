/*
 * Holds the German translation to the source texts and to the captions the running window shows.
 * Some tests read the .ts file as XML and compare its entries with their own source texts or with
 * a fresh lupdate scan. Others install translators on the application, build a window and read its
 * menus, tool bar and other texts. Installed translators are state shared through qApp, so tests
 * delete them between languages, and the fixture deletes those left at the end of a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>

#include "commands/CellEditing.h"
#include "commands/ListTotal.h"
#include "commands/SaveBeforeClose.h"
#include "model/StationBook.h"
#include "rules/FieldRules.h"
#include "schedule/ScheduleTableModel.h"
#include "schedule/network/LastDownload.h"
#include "schedule/shortwave/ShortwaveTableModel.h"
#include "session/Translations.h"
#include "support/widgets/TestWindow.h"
#include "widgets/ImportReport.h"

namespace {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "obsolete", "vanished" or empty
};

// Walks the XML once and fills in the last message appended as its child elements come by. It
// relies on the order of the format: a context's name before its messages, source and translation
// inside a message. A file that can't be opened fails the test and gives an empty list.
QList<TsMessage> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == u"source" && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation" && !messages.isEmpty()) {
            // The attribute has to be read first: readElementText() moves on to the end tag, which
            // has none.
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // atEnd() is also true after an error, so a broken file would otherwise pass as a short list.
    // A translation with child elements ends up here too, as readElementText() accepts plain text
    // alone by default.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The separator keeps pairs apart: without it "Ab" + "c" and "A" + "bc" would be one key. Entries
// with the same context and source count once.
QSet<QString> keysOf(const QList<TsMessage>& messages) {
    QSet<QString> keys;
    for (const TsMessage& m : messages) keys.insert(m.context + u'\x1f' + m.source);
    return keys;
}

const QString GermanTs = QStringLiteral(TUNEBOOK_SOURCE_DIR "/translations/tunebook_de.ts");

// The %1, %2, ... a text fills in, in number order.
QStringList placeholders(const QString& text) {
    // Sorted so that the German may use another order: "%2 of %1" and "%1 of %2" both give %1, %2.
    // Repeats stay, so "%1 %1" doesn't match "%1".
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// How many mnemonics (&x, not &&) a text holds.
qsizetype mnemonics(const QString& text) {
    // Works on a copy, as remove() changes the string. "Save && &Quit" loses its pair and gives 1.
    return QString(text).remove(QStringLiteral("&&")).count(u'&');
}

}  // namespace

TEST(TranslationFile, EveryEntryIsFinishedAndFitsItsSource) {
    const QList<TsMessage> messages = readTs(GermanTs);
    ASSERT_FALSE(messages.isEmpty());
    for (const TsMessage& m : messages) {
        SCOPED_TRACE((m.context + u' ' + m.source).toStdString());
        // A finished entry has no type attribute, so an unfinished, obsolete or vanished one fails
        // here.
        EXPECT_EQ(m.type.toStdString(), "");
        EXPECT_FALSE(m.translation.isEmpty());
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
        EXPECT_EQ(mnemonics(m.translation), mnemonics(m.source));
        EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n'));
    }
}

// lupdate over today's source: a text added without its translation, or one
// whose source text changed, fails here until scripts/update-translations.sh
// and a translator have brought the .ts up to date.
TEST(TranslationFile, HoldsExactlyTheTextsOfTheSource) {
    QTemporaryDir scratch;
    // lupdate merges into a .ts that exists, so it gets a new path: the result holds today's texts
    // and no vanished ones, and the file in the source tree stays untouched.
    const QString fresh = QDir(scratch.path()).filePath(QStringLiteral("fresh_de.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TUNEBOOK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("cpp,h"),
                   QStringLiteral(TUNEBOOK_SOURCE_DIR "/src"), QStringLiteral("-ts"), fresh});
    // False after two minutes, and also when the tool could not be started.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QSet<QString> source = keysOf(readTs(fresh));
    const QSet<QString> translated = keysOf(readTs(GermanTs));
    // Guards the comparison below against a scan that found next to nothing: at least 201 texts
    // must turn up.
    ASSERT_GT(source.size(), 200);
    // A reworded source text is reported twice, its new wording here and its old one in the loop
    // below.
    for (const QString& key : source - translated)
        ADD_FAILURE() << "not in the translation: "
                      << QString(key).replace(u'\x1f', u' ').toStdString();
    for (const QString& key : translated - source)
        ADD_FAILURE() << "no longer in the source: "
                      << QString(key).replace(u'\x1f', u' ').toStdString();
}

namespace {

// Each test leaves the application as it found it: without translators.
class MenuLanguage : public testing::Test {
protected:
    // Deleting a QTranslator also removes it from the application. The search finds those that are
    // children of qApp, so the tests need no pointers to what InstallTranslations() made.
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }
};

const QStringList EnglishTitles = {QStringLiteral("&File"), QStringLiteral("&Edit"),
                                   QStringLiteral("&View"), QStringLiteral("&Schedule"),
                                   QStringLiteral("&Help")};
const QStringList GermanTitles = {QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                  QStringLiteral("&Ansicht"), QStringLiteral("&Sendeplan"),
                                  QStringLiteral("&Hilfe")};

// The menu bar's titles exactly; every item of the menus the German
// translation of its text, or (English) the source text itself.
void expectMenus(bool german) {
    // Texts from the different contexts go into one set, so an item passes if its caption is some
    // entry's text, not necessarily the one paired with it. Translators must be installed before
    // the call, as the window is built here.
    QSet<QString> sources, translations;
    for (const TsMessage& m : readTs(GermanTs)) {
        sources.insert(m.source);
        translations.insert(m.translation);
    }
    StationBook book;
    TestWindow window(book);
    QStringList titles;
    int items = 0;
    for (QAction* title : window.menuBar()->actions()) {
        titles << title->text();
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator()) continue;
            ++items;
            EXPECT_TRUE((german ? translations : sources).contains(item->text()))
                << item->text().toStdString();
        }
    }
    EXPECT_EQ(titles, german ? GermanTitles : EnglishTitles);
    // Without a lower bound, menus that came up empty would pass the loop unchecked.
    EXPECT_GE(items, 19);
}

}  // namespace

// Language decides, not country: Austria gets German like Germany. The C locale, English and
// French get the source texts.
TEST_F(MenuLanguage, FollowsTheLocaleGiven) {
    struct Case {
        QLocale locale;
        bool german;
    };
    for (const Case& c :
         {Case{QLocale(QLocale::German, QLocale::Germany), true},
          Case{QLocale(QLocale::German, QLocale::Austria), true}, Case{QLocale::c(), false},
          Case{QLocale(QLocale::English, QLocale::UnitedStates), false},
          Case{QLocale(QLocale::French, QLocale::France), false}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        InstallTranslations(*qApp, c.locale);
        expectMenus(c.german);
        // Otherwise the German of the second case would still be installed when the third expects
        // English.
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }
}

// Run by CTest with LANG or LC_ALL set (tests/CMakeLists.txt): the locale of
// the environment picks the language.
TEST_F(MenuLanguage, FollowsTheSystemLocale) {
    // Unset and empty look the same here, and both skip. "de" asks for the German menus, any other
    // value for the English ones.
    const QByteArray expected = qgetenv("TUNEBOOK_EXPECTED_LANGUAGE");
    if (expected.isEmpty()) GTEST_SKIP() << "run with a locale of its own by CTest";
    InstallTranslations(*qApp);
    expectMenus(expected == "de");
}

// The German captions of the menu bar's menus while they are open, and of
// the popup, item by item: the bar's are the table's own, not the popup's
// with its "(&B)" taken apart.
TEST_F(MenuLanguage, GermanBarAndPopupCaptionsAreTheirOwn) {
    InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    const struct {
        const char* name;
        const char* bar;
        const char* popup;  // null: not in the popup
    } items[] = {
        {"LoadFromReceiver", "Vom Empfänger &laden", "Vom Empfänger laden(&L)"},
        {"SaveToReceiver", "Auf dem Empfänger &speichern", "Auf dem Empfänger speichern(&S)"},
        {"CompareWithReceiver", "Mit dem Empfänger &vergleichen…", nullptr},
        {"ExportList", "Liste &exportieren…", nullptr},
        {"ExportAll", "&Alle Listen exportieren…", nullptr},
        {"ExportCalendar", "Als &Kalender exportieren…", nullptr},
        {"Import", "&Importieren…", nullptr},
        {"RestoreBackup", "Sicherung &wiederherstellen…", nullptr},
        {"Quit", "&Beenden", nullptr},
        {"Edt", "B&earbeiten", "Bearbeiten(&E)"},
        {"EditRecord", "Eintrag &bearbeiten…", nullptr},
        {"Del", "&Löschen", "Löschen(&D)"},
        {"DeleteAll", "&Alle Einträge löschen", "Alle Einträge löschen"},
        {"AddNew", "&Neuer Eintrag", "Neuer Eintrag(&N)"},
        {"AddTo", "Zu &Favoriten hinzufügen", "Zu Favoriten hinzufügen(&A)"},
        {"Find", "&Suchen", nullptr},
        {"SyncInternet", "Aus dem &Internet aktualisieren", "Aus dem Internet aktualisieren(&I)"},
        {"BrowseSchedule", "Sendeplan &durchsuchen…", nullptr},
        {"Timeline", "&Zeitleiste", nullptr},
        {"Sources", "&Quellen…", nullptr},
        {"RemindMe", "&Erinnern…", nullptr},
        {"KeysAndMouse", "&Tasten und Maus", nullptr},
        {"About", "&Über Tunebook", nullptr},
    };
    StationBook book;
    TestWindow window(book);
    QMap<QString, QString> bar;
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        // The signals are sent by hand, so the slots connected to them run without a menu
        // appearing on screen. Captions have to be read between the two, while the menu counts as
        // open.
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) bar.insert(action->objectName(), action->text());
        emit menu->aboutToHide();
    }
    // Read once the bar's menus are closed again, because a command has another caption in each
    // place: Edt is "B&earbeiten" in the bar and "Bearbeiten(&E)" here.
    QMap<QString, QString> popup;
    for (QAction* action : window.commandMenu()->actions())
        if (!action->isSeparator()) popup.insert(action->objectName(), action->text());
    // The table has 23 rows, so the bar must hold 25 distinct object names. A menu item added
    // without a row here fails.
    ASSERT_EQ(bar.size() - 2, qsizetype(std::size(items)));  // and Undo, Redo
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(bar.value(QLatin1String(item.name)), QString::fromUtf8(item.bar));
        if (item.popup)
            EXPECT_EQ(popup.value(QLatin1String(item.name)), QString::fromUtf8(item.popup));
        else
            EXPECT_FALSE(popup.contains(QLatin1String(item.name)));
    }
}

// Each caption of an open bar menu carries its access key on a letter of a
// word (no "(&D)" put after it), and no two items of one menu share a key.
TEST_F(MenuLanguage, BarCaptionsHaveOneKeyInsideAWordUniquePerMenu) {
    // English goes first, while no translator is installed; the German ones go in for the second
    // round and are deleted at its end.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german) InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
        StationBook book;
        TestWindow window(book);
        // Title keys are collected over the whole bar, item keys afresh for each menu: an item may
        // share its letter with a title or with an item of another menu.
        QSet<QChar> titleKeys;
        for (QAction* title : window.menuBar()->actions()) {
            QMenu* menu = title->menu();
            emit menu->aboutToShow();
            QStringList captions{title->text()};
            QMap<QChar, QString> keys;
            for (QAction* action : menu->actions())
                if (!action->isSeparator()) captions << action->text();
            emit menu->aboutToHide();
            for (qsizetype i = 0; i < captions.size(); ++i) {
                const QString& caption = captions[i];
                SCOPED_TRACE(caption.toStdString());
                ASSERT_EQ(mnemonics(caption), 1);
                // The pair is replaced by two characters rather than removed, so the index also
                // fits the original caption: in "A && &B" the key's & is at 5 and the B at 6.
                const qsizetype at = QString(caption)
                                         .replace(QStringLiteral("&&"), QStringLiteral("__"))
                                         .indexOf(u'&');
                ASSERT_LT(at + 1, caption.size());
                EXPECT_TRUE(caption[at + 1].isLetter());
                EXPECT_FALSE(caption.contains(QRegularExpression(QStringLiteral("\\(&.\\)"))));
                const QChar key = caption[at + 1].toLower();
                if (i == 0) {
                    EXPECT_FALSE(titleKeys.contains(key)) << "menu title key taken twice";
                    titleKeys.insert(key);
                    continue;
                }
                EXPECT_FALSE(keys.contains(key)) << "key " << QString(key).toStdString()
                                                 << " also on " << keys.value(key).toStdString();
                keys.insert(key, caption);
            }
        }
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }
}

// One ellipsis throughout: the German never writes three dots, and the menu
// captions of either language none either.
TEST_F(MenuLanguage, CaptionsUseOneEllipsis) {
    for (const TsMessage& m : readTs(GermanTs))
        EXPECT_FALSE(m.translation.contains(QStringLiteral("..."))) << m.translation.toStdString();
    for (const bool german : {false, true}) {
        if (german) InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
        StationBook book;
        TestWindow window(book);
        // These are pointers, so the check after the loop reads the captions the popup's actions
        // have once the bar's menus are closed.
        QList<QAction*> items = window.commandMenu()->actions();
        for (QAction* title : window.menuBar()->actions()) {
            emit title->menu()->aboutToShow();
            for (QAction* action : title->menu()->actions())
                EXPECT_FALSE(action->text().contains(QStringLiteral("...")))
                    << action->text().toStdString();
            emit title->menu()->aboutToHide();
        }
        for (QAction* action : items)
            EXPECT_FALSE(action->text().contains(QStringLiteral("...")))
                << action->text().toStdString();
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }
}

namespace {

// The tool bar's caption of the command named.
QString toolCaption(const char* name) {
    // Gives the iconText, which may differ from the menu caption: SyncInternet reads
    // "Aktualisieren" here. An unknown name gives an empty text, which matches no expected
    // caption. The window must have a tool bar named toolBar.
    StationBook book;
    TestWindow window(book);
    for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("toolBar"))->actions())
        if (action->objectName() == QLatin1String(name)) return action->iconText();
    return {};
}

}  // namespace

// Texts the window shows outside its menus, each in German once the German
// translation is in: headers, hints, messages made in the core.
TEST_F(MenuLanguage, WindowTextsAreGerman) {
    InstallTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir scratch;
    // A link whose target does not exist takes the place of the kept download, so that
    // KeepLastDownload() has a reason to refuse. One of the cases reads that reason.
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent"),
                            QDir(scratch.path()).filePath(LastDownloadFileName)));
    const ShortwaveTableModel shortwave;
    const ScheduleTableModel schedule;
    const struct {
        const char* what;
        // Functions rather than strings, so each text is made inside the loop under its own trace.
        // Some refer to the models and the folder above, which outlive them.
        std::function<QString()> text;
        const char* german;
    } cases[] = {
        {"shortwave start",
         [&] {
             return shortwave.headerData(ShortwaveTableModel::Start, Qt::Horizontal).toString();
         },
         "Beginn (UTC)"},
        {"shortwave station",
         [&] {
             return shortwave.headerData(ShortwaveTableModel::Station, Qt::Horizontal).toString();
         },
         "Sender"},
        {"shortwave remarks",
         [&] {
             return shortwave.headerData(ShortwaveTableModel::Remarks, Qt::Horizontal).toString();
         },
         "Bemerkungen"},
        {"schedule start",
         [&] { return schedule.headerData(ScheduleTableModel::Start, Qt::Horizontal).toString(); },
         "Beginn (UTC)"},
        {"edit hint", [] { return EditHint(); },
         "Zum Übernehmen der Änderung die Eingabetaste drücken"},
        {"AM range", [] { return FaultMessage(RuleFault::AMRange, RuleFrontEnd::Editor); },
         "Außerhalb des Bereichs: LW (150-288) kHz, MW (522-1710) kHz, KW (1710-30000) kHz!"},
        {"last download link", [&] { return KeepLastDownload(scratch.path(), "x")->reason; },
         "Es ist ein symbolischer Link"},
        {"total", [] { return ListTotalText(0, 5).value_or(QString()); },
         "Anzahl der Einträge in der DRM-Liste: 5"},
        {"import summary", [] { return ImportReport::summaryText(3, 1); },
         "3 Datensätze importiert, 1 abgelehnt"},
        {"tool bar Sync", [] { return toolCaption("SyncInternet"); }, "Aktualisieren"},
        {"tool bar Edit Record", [] { return toolCaption("EditRecord"); }, "Eintrag bearbeiten"},
    };
    // Two cases also show that numbers land in the right place of the German sentence: a total of
    // 5, and 3 imported with 1 rejected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.text(), QString::fromUtf8(c.german));
    }
    EXPECT_TRUE(SaveBeforeCloseText({}).contains(
        QStringLiteral("Die Änderungen sind noch nicht gespeichert")));
}
