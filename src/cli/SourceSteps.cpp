/*
 * Lists, adds, removes and fetches the user's schedule sources, and finds a source's kept copy for
 * other commands. The changing commands read the whole sources file, alter the list in memory and
 * write all of it back through writeSources. Sources are looked up by name with indexOf, and times
 * come from SourcesClock, so tests can hold both fetching and displayed ages still.
 */
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include "cli/CommandSteps.h"
#include "files/AnsiCodePage.h"
#include "schedule/network/HttpScheduleFetcher.h"
#include "schedule/network/KeptSchedules.h"
#include "schedule/network/ScheduleSourcesFile.h"
#include "schedule/network/ScheduleUrl.h"
#include "schedule/network/SourceFetch.h"
#include "session/CommandTexts.h"
#include "session/ProgramPlaces.h"

// sources and fetch: the window's Schedule > Sources… for scripts, over the
// same per-user sources file and kept copies.

namespace {

// The context these texts are translated in.
struct SourceSteps {
    Q_DECLARE_TR_FUNCTIONS(SourceSteps)
};

const QCommandLineOption KindOption(QStringLiteral("kind"),
                                    QStringLiteral("drm or shortwave (with sources add)."),
                                    QStringLiteral("KIND"));
const QCommandLineOption AllOption(QStringLiteral("all"),
                                   QStringLiteral("Every source that is on."));

// The sources, an unreadable file set aside with its note on standard error.
struct ReadSources {
    ScheduleSources sources;
    // Travels with the sources from reading to writing, so that a file found unfit to be replaced
    // when it was read is not overwritten later.
    bool writable = true;
};
ReadSources readSources(const CliRun& run) {
    const SourcesFileRead read = ReadSourcesFile(ProgramPlaces::sourcesFile());
    if (!read.note.isEmpty()) run.say(read.note);
    return {read.sources, read.writable};
}

bool writeSources(const CliRun& run, const ReadSources& read) {
    // Returns without a message of its own; if reading the file gave a note, readSources has said
    // it by now.
    if (!read.writable) return false;
    if (const std::optional<FileFailure> failure =
            WriteSourcesFile(ProgramPlaces::sourcesFile(), read.sources)) {
        run.say(CantWriteFileText(*failure));
        return false;
    }
    return true;
}

// Names must match exactly, letter case included. The first match counts, and -1 means there is
// none.
qsizetype indexOf(const ScheduleSources& sources, const QString& name) {
    for (qsizetype i = 0; i < sources.size(); ++i)
        if (sources[i].name == name) return i;
    return -1;
}

CliStatus listSources(CliRun& run) {
    const std::optional<OutputFormat> format = ChosenFormat(run);
    if (!format) return CliStatus::Usage;
    const ReadSources read = readSources(run);
    // Taken once, so the ages in all rows are measured from the same moment.
    const QDateTime now = SourcesClock();
    TextTable table;
    table.header = QStringList{SourceSteps::tr("Name"),         SourceSteps::tr("Kind"),
                               SourceSteps::tr("Address"),      SourceSteps::tr("On"),
                               SourceSteps::tr("Last fetched"), SourceSteps::tr("Size"),
                               SourceSteps::tr("Last result")};
    const ScheduleUrlRead config =
        ReadScheduleUrlChecked(ProgramPlaces(run.folder).configFile(), SystemAnsiCodePage());
    // This row is made for the table alone and is not in read.sources, the list that removing and
    // fetching work on.
    if (config.fromConfig)
        table.rows.append({QStringLiteral("config.ini"),
                           SourceKindKey(ScheduleSource::Kind::Drm),
                           config.url,
                           QStringLiteral("on"),
                           {},
                           {},
                           SourceSteps::tr("from config.ini; read-only")});
    // A negative size stands for an unknown one and leaves its cell empty, while 0 is shown as 0.
    for (const ScheduleSource& s : read.sources)
        table.rows.append({s.name, SourceKindKey(s.kind), s.address,
                           s.enabled ? QStringLiteral("on") : QStringLiteral("off"),
                           TimeAndAgeText(s.lastFetched, now),
                           s.size >= 0 ? QString::number(s.size) : QString(), s.lastResult});
    // These keys stay the same in every language, unlike the translated header, so scripts can
    // rely on them. They must keep the order and number of the columns above.
    WriteOut(run, FormatTable(
                      table,
                      {"name", "kind", "address", "enabled", "last_fetched", "size", "last_result"},
                      *format));
    return CliStatus::Done;
}

CliStatus addSource(CliRun& run, const QStringList& arguments) {
    // The word "add" is itself the first argument, so a name and an address make three.
    if (arguments.size() != 3)
        return run.usage(SourceSteps::tr("sources add takes a NAME and a URL"));
    ScheduleSource source;
    source.name = arguments[1];
    source.address = arguments[2];
    // A missing --kind is refused like an unknown one, so no source is added with a kind nobody
    // chose. ParseSourceKind fills in source.kind.
    if (!run.parser.isSet(KindOption) ||
        !ParseSourceKind(run.parser.value(KindOption), source.kind))
        return run.usage(SourceSteps::tr("sources add takes --kind drm or --kind shortwave"));
    ReadSources read = readSources(run);
    // Judged against the list before the new source joins it, or the source would be compared with
    // itself.
    if (const QString refusal = SourceRefusal(source, read.sources); !refusal.isEmpty()) {
        run.say(refusal);
        return CliStatus::Failed;
    }
    read.sources.append(source);
    return writeSources(run, read) ? CliStatus::Done : CliStatus::Failed;
}

CliStatus removeSource(CliRun& run, const QStringList& arguments) {
    if (arguments.size() != 2) return run.usage(SourceSteps::tr("sources remove takes a NAME"));
    ReadSources read = readSources(run);
    const qsizetype index = indexOf(read.sources, arguments[1]);
    if (index < 0) {
        run.say(SourceSteps::tr("There is no source named %1.").arg(arguments[1]));
        return CliStatus::Failed;
    }
    // Worked out while the source is still in the list; after removeAt the index would mean the
    // next source or none.
    const QString copy = KeptSchedulePath(ProgramPlaces::cacheFolder(), read.sources[index]);
    read.sources.removeAt(index);
    if (!writeSources(run, read)) return CliStatus::Failed;
    // The copy goes last, so a failed write leaves both the source and its copy. The result is
    // ignored, since a source that was never fetched may have no copy.
    QFile::remove(copy);
    return CliStatus::Done;
}

}  // namespace

QDateTime SourcesClock() {
    // As the window's clock: TUNEBOOK_TEST_UTC stops it, for tests.
    const QString fixed = qEnvironmentVariable("TUNEBOOK_TEST_UTC").trimmed();
    QDateTime time = QDateTime::fromString(fixed, Qt::ISODateWithMs);
    // An unset variable reads as empty text, which is no valid time, so the real clock is used.
    // The same goes for text that can't be parsed.
    if (!time.isValid()) return QDateTime::currentDateTimeUtc();
    // A time without an offset is read as UTC whatever the machine's zone: 12:00 stays 12:00. One
    // with an offset is converted below, so 12:00+02:00 becomes 10:00.
    if (time.timeSpec() == Qt::LocalTime)
        time = QDateTime(time.date(), time.time(), QTimeZone::utc());
    return time.toUTC();
}

std::optional<KeptSchedule> KeptScheduleNamed(const CliRun& run, const QString& name) {
    const ScheduleSources sources = readSources(run).sources;
    const qsizetype index = indexOf(sources, name);
    if (index < 0) {
        run.say(SourceSteps::tr("There is no source named %1.").arg(name));
        return std::nullopt;
    }
    // The search is given the named source alone, so the first result is that source's copy.
    const QVector<KeptSchedule> kept =
        FindKeptSchedules(ProgramPlaces::cacheFolder(), {sources[index]});
    if (kept.isEmpty()) {
        run.say(SourceSteps::tr("%1 has no kept copy; fetch it first.").arg(name));
        return std::nullopt;
    }
    run.say(KeptScheduleCaption(kept[0].source, SourcesClock()));
    if (const QString season = SeasonEndedText(kept[0].source, SourcesClock()); !season.isEmpty())
        run.say(season);
    return kept[0];
}

void DeclareSources(QCommandLineParser& parser) {
    parser.addOptions({FormatOption(), KindOption});
    parser.addPositionalArgument(QStringLiteral("add|remove"),
                                 QStringLiteral("add NAME URL --kind KIND, or remove NAME; "
                                                "without them the sources are listed."));
}

CliStatus RunSources(CliRun& run) {
    const QStringList arguments = run.parser.positionalArguments();
    if (arguments.isEmpty()) return listSources(run);
    if (arguments[0] == u"add") return addSource(run, arguments);
    if (arguments[0] == u"remove") return removeSource(run, arguments);
    return run.usage(
        SourceSteps::tr("sources takes add or remove, or nothing: %1").arg(arguments[0]));
}

void DeclareFetch(QCommandLineParser& parser) {
    parser.addOption(AllOption);
    parser.addPositionalArgument(QStringLiteral("NAME"), QStringLiteral("The sources to fetch."));
}

CliStatus RunFetch(CliRun& run) {
    const QStringList names = run.parser.positionalArguments();
    const bool all = run.parser.isSet(AllOption);
    // Refuses both at once and neither: --all with names compares true with true, and no arguments
    // at all compares false with false.
    if (all == !names.isEmpty())
        return run.usage(SourceSteps::tr("fetch takes the names of sources, or --all"));
    ReadSources read = readSources(run);
    QVector<qsizetype> indexes;
    // Without --all this loop makes no pass. Sources that are off are skipped here, but naming one
    // below still fetches it.
    for (qsizetype i = 0; all && i < read.sources.size(); ++i)
        if (read.sources[i].enabled) indexes.append(i);
    for (const QString& name : names) {
        const qsizetype index = indexOf(read.sources, name);
        // An unknown name ends the command before the first fetch, even if the names before it
        // were good.
        if (index < 0) {
            run.say(SourceSteps::tr("There is no source named %1.").arg(name));
            return CliStatus::Failed;
        }
        indexes.append(index);
    }
    bool failed = false;
    HttpScheduleFetcher fetcher;
    for (const qsizetype index : indexes) {
        // A reference into the list, so whatever FetchSource changes in the source is part of what
        // writeSources stores below.
        ScheduleSource& source = read.sources[index];
        const SourceFetchOutcome outcome = FetchSource(
            source, fetcher, ProgramPlaces::cacheFolder(), SourcesClock(), SystemAnsiCodePage());
        // One failure is remembered but doesn't stop the remaining fetches.
        failed = failed || outcome.result == SourceFetchOutcome::Result::Failed;
        run.say(SourceFetchOutcomeText(source.name, outcome));
    }
    // Written even when some fetches failed, so the results of the others are kept.
    if (!writeSources(run, read)) return CliStatus::Failed;
    return failed ? CliStatus::Failed : CliStatus::Done;
}
