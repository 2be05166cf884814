/*
 * Turns the program's arguments into one action with an optional folder and file, and builds the
 * texts for help and version. Parsing and help share one option table, so an option added there is
 * both accepted and, unless hidden, listed. Nothing is printed and nothing exits here: a mistake
 * comes back as a Refuse action with its message, for the caller to act on.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Options QGuiApplication and QApplication read themselves; they take a value
// unless marked.
struct QtOption {
    const char* name;
    // Marked wrongly as false, an option's value would be left over as a positional argument and
    // taken for the file to open.
    bool takesValue;
};
constexpr QtOption QtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"name", true},
    {"title", true},           {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

// Without an application object translate() returns the English source text, so these calls work
// before one exists.
void addOptions(QCommandLineParser& parser) {
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Show the version and exit.")});
    parser.addOption({QStringLiteral("folder"),
                      QCoreApplication::translate(
                          "CommandLine",
                          "Keep the station lists, config.ini and backups/ in DIR instead of the "
                          "usual program folder."),
                      QStringLiteral("DIR")});
    parser.addOption(
        {QStringLiteral("print-folder"),
         QCoreApplication::translate("CommandLine",
                                     "Print the program folder this program would use and exit.")});
    parser.addOption({QStringLiteral("print-user-folder"),
                      QCoreApplication::translate(
                          "CommandLine",
                          "Print the per-user folder an installed program keeps its lists in and "
                          "exit.")});
    for (const QtOption& option : QtOptions) {
        QCommandLineOption qt(QString::fromLatin1(option.name));
        // A value name is what makes the parser take the next argument as the option's value; an
        // option without one is a plain switch.
        if (option.takesValue) qt.setValueName(QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
}

}  // namespace

// The order of the tests decides which request wins: parse errors and surplus files first, then
// help, version and the per-user folder, each returning before the folder or file is looked at.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-platform offscreen", as Qt spells its own options, is one option.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions(parser);
    CommandLine line;
    // Fields filled in before the refusal stay as they are, so only action and message mean
    // anything in a refused result.
    const auto refuse = [&](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.message = why;
        return line;
    };
    // parse() reports failure to its caller, where process() would print the error and end the
    // program itself.
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    const QStringList files = parser.positionalArguments();
    // One file is allowed, so the message names the second: "a.csv b.csv" complains of b.csv.
    if (files.size() > 1)
        return refuse(
            QCoreApplication::translate("CommandLine", "Unexpected argument: %1").arg(files.at(1)));
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = CommandLine::Action::PrintHelp;
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }
    if (parser.isSet(QStringLiteral("print-user-folder"))) {
        line.action = CommandLine::Action::PrintUserFolder;
        return line;
    }
    // No return here: a folder given along with this option is still checked and stored, so the
    // answer can take it into account.
    if (parser.isSet(QStringLiteral("print-folder")))
        line.action = CommandLine::Action::PrintFolder;
    if (parser.isSet(QStringLiteral("folder"))) {
        const QString folder = parser.value(QStringLiteral("folder"));
        // "--folder=" gives an empty value, which left alone would read as no folder asked for.
        if (folder.isEmpty())
            return refuse(QCoreApplication::translate("CommandLine", "--folder needs a folder."));
        const QFileInfo info(folder);
        // A folder that does not exist yet is accepted; only an existing path of another kind is
        // refused.
        if (info.exists() && !info.isDir())
            return refuse(
                QCoreApplication::translate("CommandLine", "Not a folder: %1").arg(folder));
        // A relative path is fixed against the current directory now, so a later change of
        // directory cannot move it: from /home/u, "lists/../x" becomes /home/u/x.
        line.folder = QDir::cleanPath(info.absoluteFilePath());
    }
    if (!files.isEmpty()) {
        const QFileInfo info(files.constFirst());
        if (!info.exists() || info.isDir())
            return refuse(QCoreApplication::translate(
                              "CommandLine", "Unexpected argument: %1 (not a file to open)")
                              .arg(files.constFirst()));
        line.file = QDir::cleanPath(info.absoluteFilePath());
    }
    return line;
}

QString VersionText() {
    return QStringLiteral("tunebook %1\n").arg(QStringLiteral(TUNEBOOK_VERSION));
}

// This parser never parses anything; it is filled only to format the option list.
QString HelpText(const QString& programName) {
    QCommandLineParser parser;
    addOptions(parser);
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate(
            "CommandLine", "A CSV file to import into its list, or a schedule file to browse."),
        QCoreApplication::translate("CommandLine", "[FILE]"));
    // The parser's own help names "<executable_name>" without an application
    // object; the first line is ours.
    QString options = parser.helpText();
    // Cuts through the first line feed. Should there be none, indexOf gives -1, the cut starts at
    // 0 and the whole text stays.
    options = options.mid(options.indexOf(QLatin1Char('\n')) + 1);
    return QCoreApplication::translate("CommandLine",
                                       "Usage: %1 [options] [FILE]\nEdit the station lists of the "
                                       "Veltro-60 DRM/AM/FM receiver.\n")
               .arg(programName) +
           options;
}
