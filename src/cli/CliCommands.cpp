/*
 * Carries out one tunebook-cli command line: finds the command's name among the arguments, looks
 * it up in the CliCommands table, builds a parser from the common options and the command's own,
 * settles the program folder and calls the command's run function. Help and version are answered
 * before any folder is touched. RunCommandLine wraps all this and checks at the end that the
 * output arrived.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "cli/CliCommand.h"
#include "cli/CommandSteps.h"
#include "cli/TerminalText.h"
#include "session/ProgramPlaces.h"

namespace {

const QCommandLineOption FolderOption(QStringLiteral("folder"),
                                      QStringLiteral("The program folder whose working copies are "
                                                     "meant (default: the one Tunebook uses)."),
                                      QStringLiteral("DIR"));

QString programName() { return QStringLiteral("tunebook-cli"); }

QString wholeHelp() {
    QString text =
        QStringLiteral(
            "Usage: %1 COMMAND [options]\n"
            "Reads, writes and converts Tunebook's station lists without opening the window.\n\n"
            "Commands:\n")
            .arg(programName());
    // The lines come from the table that also runs the commands, so a new entry shows up here by
    // itself. Names are padded to 10 characters: "receiver" gets two spaces after it, while a name
    // of 10 or more would run straight into its summary.
    for (const CliCommand& command : CliCommands())
        text += QStringLiteral("  %1%2\n")
                    .arg(QString::fromLatin1(command.name).leftJustified(10),
                         QString::fromUtf8(command.summary));
    text += QStringLiteral(
        "\nOptions:\n"
        "  --folder DIR  The program folder (default: the one Tunebook uses).\n"
        "  -h, --help    This help; COMMAND --help for one command's.\n"
        "  -v, --version The version.\n\n"
        "Exit status: 0 done, 1 failed or rows refused, 2 usage error,\n"
        "3 the folder is in use by a running Tunebook; diff as diff(1):\n"
        "0 the same, 1 different, 2 trouble.\n");
    return text;
}

// The command named by the first argument that is neither an option nor the
// value of --folder or --receiver.
qsizetype commandIndex(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // The value is skipped too, as it may look like a command: in "--folder show export" the
        // command is export. "--folder=show" is a single argument with a leading dash and needs no
        // skipping. Other options with a separate value belong after the command, or the value
        // would be taken for its name.
        if (a == u"--folder" || a == u"--receiver") {
            ++i;
            continue;
        }
        if (!a.startsWith(u'-')) return i;
    }
    return -1;
}

}  // namespace

void CliRun::say(const QString& text) const {
    // Flushed each time, so a message shows while the command is still working.
    err << TerminalText(text, true) << '\n' << Qt::flush;
}

CliStatus CliRun::usage(const QString& text) const {
    say(text);
    // Until a command is known the hint names the whole program's help, afterwards the command's
    // own, as in "tunebook-cli show --help".
    const QString help = command.isEmpty() ? programName() : programName() + u' ' + command;
    say(QCoreApplication::translate("CliCommands", "Try '%1 --help'.").arg(help));
    return CliStatus::Usage;
}

const QVector<CliCommand>& CliCommands() {
    // Static, so the pointer runCommandLine keeps to an entry stays valid. The true or false in an
    // entry decides whether positional arguments reach the command or are refused before it runs.
    static const QVector<CliCommand> commands = {
        {"show", "Print the lists as the window shows them", DeclareShow, false, RunShow},
        {"export", "Export one list, or all four, as CSV files", DeclareExport, false, RunExport},
        {"import", "Append the rows of a CSV file to a list", DeclareImport, true, RunImport},
        {"check", "Report every problem in the list files", DeclareCheck, true, RunCheck},
        {"receiver", "Print the receiver's mount path", DeclareReceiverChoice, false, RunReceiver},
        {"load", "Load From Receiver into the working copies", DeclareReceiverChoice, false,
         RunLoad},
        {"save", "Save To Receiver from the working copies", DeclareSave, false, RunSave},
        {"diff", "Compare the receiver's lists with the working copies'", DeclareDiff, false,
         RunDiff},
        {"sync", "Sync From Internet: rebuild the DRM list from the schedule", DeclareSync, false,
         RunSync},
        {"on-air", "Print the schedule's entries on air at a time", DeclareOnAir, false, RunOnAir},
        {"calendar", "Write a list's or a schedule's broadcasts as an iCalendar file",
         DeclareCalendar, false, RunCalendar},
        {"sources", "List, add or remove the schedule sources", DeclareSources, true, RunSources},
        {"fetch", "Fetch schedule sources into their kept copies", DeclareFetch, true, RunFetch},
        {"backups", "List the backups of the receiver's files", DeclareBackups, false, RunBackups},
        {"restore", "Restore one backup into the working copies", DeclareRestore, true, RunRestore},
    };
    return commands;
}

namespace {

QString versionText() { return programName() + u' ' + QStringLiteral(TUNEBOOK_VERSION) + u'\n'; }

// The first option given more than once, by the name it was given as; empty
// when none was. The last of two values would otherwise win unseen.
QString repeatedOption(const QCommandLineParser& parser) {
    QStringList seen;
    for (const QString& name : parser.optionNames()) {
        // The parser lists a name once for each time it was given, so "--folder a --folder b"
        // yields folder twice and the second one is reported.
        if (seen.contains(name)) return name;
        seen.append(name);
    }
    return {};
}

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const qsizetype at = commandIndex(arguments);
    // Without a command only version and help have an answer, whichever comes first. Anything
    // else, an empty command line included, gets the same help text on standard error and the
    // usage status.
    if (at < 0) {
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            if (a == u"--version" || a == u"-v") {
                out << versionText();
                return int(CliStatus::Done);
            }
            if (a == u"--help" || a == u"-h") {
                out << wholeHelp();
                return int(CliStatus::Done);
            }
        }
        err << wholeHelp();
        return int(CliStatus::Usage);
    }
    const QString name = arguments[at];
    const CliCommand* command = nullptr;
    for (const CliCommand& c : CliCommands())
        if (name == QLatin1StringView(c.name)) command = &c;
    QCommandLineParser parser;
    // The run holds references to the parser and the streams, so options parsed further down are
    // seen through it. Its command stays empty until the name is found in the table, which keeps
    // usage() from pointing to the help of a command that does not exist.
    CliRun run{parser, {}, {}, out, err};
    if (!command) return int(run.usage(QStringLiteral("Unknown command: %1").arg(name)));
    run.command = name;

    QStringList rest = arguments;
    // Left in, the command's name would count as a positional argument. The program's name stays
    // first, where the parser expects it.
    rest.removeAt(at);
    parser.setApplicationDescription(
        QStringLiteral("%1 %2: %3.").arg(programName(), name, QString::fromUtf8(command->summary)));
    // The parser then reads "-folder" as "--folder" and not as the letters f, o, l, d, e and r.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(FolderOption);
    // The program's own help option: Qt's adds --help-all and its own wording.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("This help."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("The version."));
    parser.addOption(version);
    // Declared before parsing, so an option that neither this command nor the common set knows is
    // an error.
    command->declare(parser);
    // Unlike process(), parse() does not end the program on a mistake, which leaves the wording
    // and the exit status to usage().
    if (!parser.parse(rest)) return int(run.usage(parser.errorText()));
    // Help wins over version and over the complaints below, so it is still given when an option is
    // repeated or an argument is too many. Only a line that does not parse is refused first.
    const bool helpAsked = parser.isSet(help);
    if (!helpAsked && parser.isSet(version)) {
        out << versionText();
        return int(CliStatus::Done);
    }
    if (const QString twice = repeatedOption(parser); !twice.isEmpty() && !helpAsked)
        return int(run.usage(
            QCoreApplication::translate("CliCommands", "Option '%1' is given more than once")
                .arg(twice)));
    if (!command->takesArguments && !parser.positionalArguments().isEmpty() && !helpAsked)
        return int(run.usage(QStringLiteral("%1 takes no arguments: %2")
                                 .arg(name, parser.positionalArguments().join(u' '))));
    if (helpAsked) {
        // The usage line with the command in it.
        QString text = parser.helpText();
        // Qt puts only the executable after "Usage:". That word is replaced, giving for example
        // "Usage: tunebook-cli show" before the rest of Qt's line.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")),
                     QStringLiteral("Usage: %1 %2").arg(programName(), name));
        out << text;
        return int(CliStatus::Done);
    }
    if (parser.isSet(FolderOption)) {
        run.folder = parser.value(FolderOption);
        if (run.folder.isEmpty())
            return int(run.usage(QStringLiteral("--folder needs the name of a folder")));
        // A folder not there yet is made, as the window makes its own.
        if (const std::optional<QString> reason = MakeFolder(run.folder)) {
            run.say(
                QCoreApplication::translate("CliCommands", "The folder %1 could not be made: %2")
                    .arg(run.folder, *reason));
            return int(CliStatus::Failed);
        }
        // A relative name is resolved against the current directory once, here, so the command
        // gets a full path.
        run.folder = QFileInfo(run.folder).absoluteFilePath();
    } else {
        const ProgramFolderChoice choice = ProgramPlaces::chooseProgramFolder();
        // The notice goes to standard error, so it cannot mix with results that a script reads.
        if (!choice.notice.isEmpty()) run.say(choice.notice);
        run.folder = choice.folder;
    }
    return int(command->run(run));
}

}  // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    int status = runCommandLine(arguments, out, err);
    // Results that did not reach standard output are a failure, not a success
    // with nothing to show.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        err << QCoreApplication::translate("CliCommands", "The output could not be written: %1")
                   .arg(out.device()->errorString())
            << '\n'
            << Qt::flush;
        // Only Done is changed. Any other status is already nonzero and keeps its meaning: a usage
        // error stays 2.
        if (status == int(CliStatus::Done)) status = int(CliStatus::Failed);
    }
    return status;
}
