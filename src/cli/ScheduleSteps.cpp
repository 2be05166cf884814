/*
 * Replaces the DRM list from a downloaded schedule, tables the entries on air at a moment, and
 * turns a list or schedule into an iCalendar file. The on-air and calendar commands take a
 * schedule's whole text, let OnAirFormatOf find the format that recognises it, and call that
 * format's functions. Sync instead passes its text through syncDrmList, on a FolderChange for a
 * real run and on a throwaway StationBook for a dry run. Options are checked before a schedule is
 * read or downloaded, so a mistyped one costs no waiting.
 */
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTimeZone>

#include "cli/CommandSteps.h"
#include "cli/FolderChange.h"
#include "cli/OnAirSchedule.h"
#include "files/AnsiCodePage.h"
#include "files/AtomicFile.h"
#include "model/StationBook.h"
#include "schedule/DrmListBroadcast.h"
#include "schedule/ScheduleFile.h"
#include "schedule/calendar/CalendarFile.h"
#include "schedule/drm/ScheduleSync.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SyncFromInternet.h"
#include "session/CommandTexts.h"
#include "session/ProgramPlaces.h"
#include "session/ScheduleBrowserMessages.h"

namespace {

// The context these texts are translated in.
struct ScheduleSteps {
    Q_DECLARE_TR_FUNCTIONS(ScheduleSteps)
};

const QCommandLineOption UrlOption(QStringLiteral("url"),
                                   QStringLiteral("The schedule's address (default: the first "
                                                  "line of config.ini, or the built-in one)."),
                                   QStringLiteral("URL"));
const QCommandLineOption DryRunOption(QStringLiteral("dry-run"),
                                      QStringLiteral("Print what the DRM list would become; "
                                                     "change nothing."));
const QCommandLineOption AtOption(QStringLiteral("at"),
                                  QStringLiteral("The time, ISO 8601 (default now; UTC unless "
                                                 "it names an offset)."),
                                  QStringLiteral("TIME"));
const QCommandLineOption ScheduleOption(QStringLiteral("schedule"),
                                        QStringLiteral("A schedule file to read instead of a "
                                                       "fresh download."),
                                        QStringLiteral("FILE"));
const QCommandLineOption SourceOption(QStringLiteral("source"),
                                      QStringLiteral("The kept copy of a schedule source to read "
                                                     "instead of a fresh download."),
                                      QStringLiteral("NAME"));

const QCommandLineOption WithinOption(QStringLiteral("within"),
                                      QStringLiteral("Instead of the entries on air: those that "
                                                     "start within this time of --at, such as "
                                                     "15m, 30m or 1h (up to 24h)."),
                                      QStringLiteral("TIME"));
const QCommandLineOption CalendarListOption(QStringLiteral("list"),
                                            QStringLiteral("The list whose records become "
                                                           "events: drm (every day)."),
                                            QStringLiteral("L"));
// Has the same name as ScheduleOption but its own help text. One parser can't hold two options of
// one name, so a command adds one or the other.
const QCommandLineOption CalendarScheduleOption(QStringLiteral("schedule"),
                                                QStringLiteral("A schedule file whose entries "
                                                               "become events (weekly on their "
                                                               "days)."),
                                                QStringLiteral("FILE"));
const QCommandLineOption CalendarSourceOption(QStringLiteral("source"),
                                              QStringLiteral("A schedule source by its name, "
                                                             "whose kept copy's entries become "
                                                             "events."),
                                              QStringLiteral("NAME"));
const QCommandLineOption CalendarOutputOption(QStringLiteral("output"),
                                              QStringLiteral("The iCalendar file to write (- for "
                                                             "standard output)."),
                                              QStringLiteral("FILE"));
// Shares the name "at" with AtOption, and has to: chosenTime asks for AtOption in both commands,
// and the parser finds an option by its name, whichever object declared it.
const QCommandLineOption CalendarAtOption(QStringLiteral("at"),
                                          QStringLiteral("The day the events start from, ISO "
                                                         "8601 (default now; UTC unless it names "
                                                         "an offset)."),
                                          QStringLiteral("TIME"));

// The time --at gives (UTC unless it names an offset), or now; nullopt after
// a usage message.
std::optional<QDateTime> chosenTime(const CliRun& run) {
    if (!run.parser.isSet(AtOption)) return QDateTime::currentDateTimeUtc();
    const QString given = run.parser.value(AtOption);
    QDateTime at = QDateTime::fromString(given, Qt::ISODate);
    if (!at.isValid()) {
        run.usage(ScheduleSteps::tr("--at takes an ISO 8601 time: %1").arg(given));
        return std::nullopt;
    }
    // A time without an offset is UTC, not local time.
    if (at.timeSpec() == Qt::LocalTime) at.setTimeZone(QTimeZone::utc());
    return at;
}

// Minutes of "15m" or "1h": 1 to 24 hours' worth; nullopt for anything else.
std::optional<int> horizonMinutes(const QString& text) {
    // Four digits at most keep the arithmetic below within an int: 9999h is 599940 minutes. Signs,
    // spaces, fractions and capital letters don't match.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,4})([mh])$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const int count = match.captured(1).toInt();
    const int minutes = match.captured(2) == u"h" ? count * 60 : count;
    // Both ends are checked in minutes, after hours were multiplied out: 24h is 1440 and passes,
    // 25h is 1500 and is refused, as is 1441m. 0m and 0h are refused too.
    if (minutes < 1 || minutes > 24 * 60) return std::nullopt;
    return minutes;
}

// The download the window makes, to the address given on the command line
// when there is one.
class ChosenUrlFetcher : public ScheduleFetcher {
public:
    // An empty address means none was chosen; the one passed with each call is then used.
    explicit ChosenUrlFetcher(QString url) : m_url(std::move(url)) {}
    std::optional<QByteArray> fetch(const QString& url) override {
        return m_http.fetch(m_url.isEmpty() ? url : m_url);
    }
    // Works on a copy because the request is const. Just the address is replaced, so whatever else
    // the caller put in the request goes out as given.
    FetchReply fetchReply(const FetchRequest& request) override {
        FetchRequest chosen = request;
        if (!m_url.isEmpty()) chosen.url = m_url;
        return m_http.fetchReply(chosen);
    }

private:
    QString m_url;
    HttpScheduleFetcher m_http;
};

// nullopt after saying why config.ini was not read.
std::optional<QString> scheduleUrl(const CliRun& run) {
    // An address on the command line is taken before config.ini is looked at, so an unreadable
    // config.ini does not stop a command that was given --url.
    if (run.parser.isSet(UrlOption)) return run.parser.value(UrlOption);
    const QString config = ProgramPlaces(run.folder).configFile();
    const ScheduleUrlRead url =
        ReadSyncAddress(config, ProgramPlaces::sourcesFile(), SystemAnsiCodePage());
    // A refusal ends the command. Going on to some other address would download from a place the
    // user did not choose.
    if (!url.refusal.isEmpty()) {
        run.say(CantReadFileText({config, url.refusal}));
        return std::nullopt;
    }
    return url.url;
}

// A fresh schedule's text, without writing DRMSchedule.ini; nullopt after
// saying the download failed.
std::optional<QString> downloadText(const CliRun& run) {
    const std::optional<QString> url = scheduleUrl(run);
    if (!url) return std::nullopt;
    run.say(QCoreApplication::translate("SyncCommand", "Downloading,Please wait..."));
    ChosenUrlFetcher fetcher(*url);
    // The address passed here is empty because the fetcher already holds the one scheduleUrl
    // settled on.
    const std::optional<QByteArray> body = fetcher.fetch({});
    if (!body) {
        run.say(ShownText(ScheduleDownloadFailedMessage));
        return std::nullopt;
    }
    return DecodeAnsiText(*body, SystemAnsiCodePage());
}

// Reads the schedule once and puts its rows in place of the DRM list's, then
// says what the window's box and status say; false after saying the text is
// no schedule, the list as it was.
bool syncDrmList(const CliRun& run, const QString& text, StationList& drm) {
    const ScheduleSync sync = SyncScheduleText(text);
    // Tested before ApplyScheduleSync, the step that changes the list. Callers rely on this when
    // they give up after false.
    if (!sync.isSchedule) {
        run.say(ShownText(NotAScheduleMessage));
        return false;
    }
    ApplyScheduleSync(sync, drm);
    // Counts the records taken from the schedule, not the rows of the list.
    run.say(NewStationsText(static_cast<int>(sync.records.size())));
    if (sync.leftOut.total() > 0) run.say(RebuildSummaryText(sync.leftOut));
    return true;
}

}  // namespace

void DeclareSync(QCommandLineParser& parser) {
    parser.addOptions({UrlOption, DryRunOption, FormatOption()});
}

CliStatus RunSync(CliRun& run) {
    // Checked for a real run as well, though the dry run alone prints a table: a wrong --format is
    // refused before anything is downloaded or changed.
    const std::optional<OutputFormat> format = ChosenFormat(run);
    if (!format) return CliStatus::Usage;
    if (run.parser.isSet(DryRunOption)) {
        StationBook book(run.folder);
        // The lists are read before the download, so a folder that can't be read fails without
        // going to the network.
        if (!ReadLists(run, book)) return CliStatus::Failed;
        const std::optional<QString> text = downloadText(run);
        if (!text) return CliStatus::Failed;
        // Changes the book in memory alone. It is printed below and dropped at the return, and
        // with no FolderChange here nothing saves it.
        if (!syncDrmList(run, *text, book.list(ListKind::DRM))) return CliStatus::Failed;
        WriteOut(run, FormatLists(book, {ListKind::DRM}, *format));
        return CliStatus::Done;
    }
    FolderChange change(run.folder);
    // Opened before the download for the same reason as in the dry run: if the folder can't be
    // changed, there is no use in fetching.
    if (!change.open(run)) return change.openFailure();
    run.say(QCoreApplication::translate("SyncCommand", "Downloading,Please wait..."));
    // Without --url the value is empty, so the fetcher passes on the address DownloadScheduleFile
    // asks for. That function reports an unreadable config.ini through its result, which is why
    // scheduleUrl is not called on this path.
    ChosenUrlFetcher fetcher(run.parser.value(UrlOption));
    const ScheduleDownload download =
        DownloadScheduleFile(run.folder, fetcher, ProgramPlaces::sourcesFile());
    if (download.result != ScheduleDownload::Result::Done) {
        // NotWritten and ConfigNotRead name the file concerned. What remains gets the general
        // download message, and DownloadFailed may add its address and reason below.
        run.say(download.result == ScheduleDownload::Result::NotWritten
                    ? CantWriteFileText(download.notWritten)
                : download.result == ScheduleDownload::Result::ConfigNotRead
                    ? CantReadFileText(download.notRead)
                    : ShownText(ScheduleDownloadFailedMessage));
        // The window's status bar says this beside its box.
        if (download.result == ScheduleDownload::Result::DownloadFailed &&
            !download.reason.isEmpty())
            run.say(QCoreApplication::translate("SyncCommand", "Download of %1 failed: %2")
                        .arg(download.address, download.reason));
        change.close(run);
        return CliStatus::Failed;
    }
    run.say(QCoreApplication::translate("SyncCommand", "Synchronizing,Please wait..."));
    // Reads the text back from the folder the download has just written to, so it must follow a
    // result of Done.
    const QString text = TakeScheduleFile(run.folder);
    if (!syncDrmList(run, text, change.book().list(ListKind::DRM))) {
        change.close(run);
        return CliStatus::Failed;
    }
    // The new rows are in the book by now, but the command counts as done only if closing succeeds
    // too.
    return change.close(run) ? CliStatus::Done : CliStatus::Failed;
}

void DeclareOnAir(QCommandLineParser& parser) {
    parser.addOptions(
        {AtOption, WithinOption, ScheduleOption, SourceOption, UrlOption, FormatOption()});
}

CliStatus RunOnAir(CliRun& run) {
    const std::optional<OutputFormat> format = ChosenFormat(run);
    if (!format) return CliStatus::Usage;
    const std::optional<QDateTime> at = chosenTime(run);
    if (!at) return CliStatus::Usage;
    // Stays empty without --within, and that is what later selects the entries on air over those
    // about to start.
    std::optional<int> horizon;
    if (run.parser.isSet(WithinOption)) {
        horizon = horizonMinutes(run.parser.value(WithinOption));
        if (!horizon)
            return run.usage(
                ScheduleSteps::tr("--within takes minutes or hours up to 24h, such as 15m, 30m "
                                  "or 1h: %1")
                    .arg(run.parser.value(WithinOption)));
    }
    QString text;
    if (run.parser.isSet(SourceOption) || run.parser.isSet(ScheduleOption)) {
        QString path = run.parser.value(ScheduleOption);
        // When both --source and --schedule are given, the source wins and its kept copy's path
        // replaces the file's.
        if (run.parser.isSet(SourceOption)) {
            const std::optional<KeptSchedule> kept =
                KeptScheduleNamed(run, run.parser.value(SourceOption));
            // KeptScheduleNamed has already said what was wrong, so nothing is added here.
            if (!kept) return CliStatus::Failed;
            path = kept->path;
        }
        const ScheduleFileText file = ReadScheduleFile(path, SystemAnsiCodePage());
        if (!file.ok) {
            run.say(CannotOpenScheduleMessage(path, file.reason));
            return CliStatus::Failed;
        }
        text = file.text;
    } else {
        const std::optional<QString> downloaded = downloadText(run);
        if (!downloaded) return CliStatus::Failed;
        text = *downloaded;
    }
    const OnAirFormat* reader = OnAirFormatOf(text);
    // Null means that no format recognised the header. An error page that arrived as a successful
    // download would end here too.
    if (!reader) {
        run.say(ShownText(NotAScheduleMessage));
        return CliStatus::Failed;
    }
    // With --within 30m the horizon is 30 and the table begins with the minutes left; without it
    // the table has the entries on air at that moment.
    const TextTable shown =
        horizon ? reader->startingWithin(text, *at, *horizon) : reader->onAir(text, *at);
    // The header is passed a second time as the field names, since these tables use the same names
    // for both.
    WriteOut(run, FormatTable(shown, shown.header, *format));
    return CliStatus::Done;
}

void DeclareCalendar(QCommandLineParser& parser) {
    parser.addOptions({CalendarListOption, CalendarScheduleOption, CalendarSourceOption,
                       CalendarOutputOption, CalendarAtOption});
}

CliStatus RunCalendar(CliRun& run) {
    // Each option counts as 1 when it is set, so the sum tells none (0) and several (2 or 3) apart
    // from the single one that is allowed.
    const int sources = int(run.parser.isSet(CalendarListOption)) +
                        int(run.parser.isSet(CalendarScheduleOption)) +
                        int(run.parser.isSet(CalendarSourceOption));
    if (sources != 1)
        return run.usage(
            ScheduleSteps::tr("Give one of --list drm, --schedule FILE or --source NAME"));
    if (run.parser.isSet(CalendarListOption) && run.parser.value(CalendarListOption) != u"drm")
        return run.usage(ScheduleSteps::tr("--list takes drm: only the DRM list has times: %1")
                             .arg(run.parser.value(CalendarListOption)));
    if (!run.parser.isSet(CalendarOutputOption))
        return run.usage(ScheduleSteps::tr("calendar needs --output FILE"));
    const QString output = run.parser.value(CalendarOutputOption);
    // A separate case from a missing option: --output "" is set but names no file, and would
    // otherwise reach ReplaceFileContents as an empty path.
    if (output.isEmpty())
        return run.usage(
            ScheduleSteps::tr("--output needs the name of a file, or - for standard output"));
    const std::optional<QDateTime> at = chosenTime(run);
    if (!at) return CliStatus::Usage;
    QVector<CalendarBroadcast> broadcasts;
    if (run.parser.isSet(CalendarListOption)) {
        StationBook book(run.folder);
        if (!ReadLists(run, book)) return CliStatus::Failed;
        const StationList& drm = book.list(ListKind::DRM);
        // DRM records become daily events, while the schedule entries below repeat weekly. The row
        // number goes along with each record.
        for (int row = 0; row < drm.count(); ++row)
            broadcasts.append({DrmListBroadcast(drm.record(row), row), CalendarRepeat::Daily});
    } else {
        QString path = run.parser.value(CalendarScheduleOption);
        if (run.parser.isSet(CalendarSourceOption)) {
            const std::optional<KeptSchedule> kept =
                KeptScheduleNamed(run, run.parser.value(CalendarSourceOption));
            if (!kept) return CliStatus::Failed;
            path = kept->path;
        }
        const ScheduleFileText file = ReadScheduleFile(path, SystemAnsiCodePage());
        if (!file.ok) {
            run.say(CannotOpenScheduleMessage(path, file.reason));
            return CliStatus::Failed;
        }
        const OnAirFormat* reader = OnAirFormatOf(file.text);
        if (!reader) {
            run.say(ShownText(NotAScheduleMessage));
            return CliStatus::Failed;
        }
        for (const Broadcast& broadcast : reader->broadcasts(file.text))
            broadcasts.append({broadcast, CalendarRepeat::Weekly});
    }
    // The whole calendar is composed in memory before the output is touched, so a failure in any
    // step above leaves an existing file as it was.
    const CalendarFile calendar = ComposeCalendar(broadcasts, *at);
    // The file is written inside the condition of the second branch: ReplaceFileContents runs
    // there, and its branch is entered just when it returns a failure. With "-" it is not called
    // at all.
    if (output == u"-") {
        WriteOut(run, calendar.bytes);
    } else if (const std::optional<FileFailure> failure =
                   ReplaceFileContents(output, calendar.bytes)) {
        run.say(CantWriteFileText(*failure));
        return CliStatus::Failed;
    }
    // Entries left out are reported but don't fail the command, even if none made an event. The
    // note goes through run.say, which keeps it out of a calendar sent to standard output.
    if (calendar.leftOut > 0)
        run.say((calendar.leftOut == 1
                     ? ScheduleSteps::tr("%1 entry made no event: it has no time on air, or no "
                                         "day left in its season.")
                     : ScheduleSteps::tr("%1 entries made no event: they have no time on air, or "
                                         "no day left in their season."))
                    .arg(calendar.leftOut));
    return CliStatus::Done;
}
