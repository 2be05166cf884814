/*
 * Carries out the commands that work on the station lists: showing, exporting, importing,
 * checking, and listing and restoring backups. A Declare function adds a command's options and
 * arguments to the parser, and the Run function of the same name reads them back and answers with
 * a CliStatus. Usage mistakes are answered before any list is read. Import and restore change the
 * lists through a FolderChange, whose open takes the folder's lock and whose close saves and lets
 * go of it; the other commands open none. Results go out through WriteOut and messages through
 * run.say.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "cli/CommandSteps.h"
#include "cli/FolderChange.h"
#include "files/ListCsv.h"
#include "files/OutsideFile.h"
#include "model/ListKindInfo.h"
#include "model/StationBook.h"
#include "receiver/BackupCatalog.h"
#include "receiver/LocalFileStore.h"
#include "rules/CsvImport.h"
#include "session/CommandTexts.h"
#include "session/ListFileCheck.h"
#include "session/WorkingCopies.h"

namespace {

// The context these texts are translated in.
struct ListFileSteps {
    // Gives the struct a static tr(), which the free functions here call because they have no
    // class of their own.
    Q_DECLARE_TR_FUNCTIONS(ListFileSteps)
};

// Has no default value, so isSet and value tell only what the user typed. OneListOption is built
// from its names and so must stay below it; sharing the names lets oneList look up either one
// through ListOption.
const QCommandLineOption ListOption(QStringLiteral("list"),
                                    QStringLiteral("The list: drm, am, fm, fav or all."),
                                    QStringLiteral("L"));
// import takes rows into one list only.
const QCommandLineOption OneListOption(ListOption.names(),
                                       QStringLiteral("The list: drm, am, fm or fav."),
                                       ListOption.valueName());
const QCommandLineOption OutputOption(QStringLiteral("output"),
                                      QStringLiteral("The CSV file to write (- for standard "
                                                     "output)."),
                                      QStringLiteral("FILE"));
const QCommandLineOption AllOption(QStringLiteral("all"), QStringLiteral("All four lists."));
const QCommandLineOption OutputDirOption(QStringLiteral("output-dir"),
                                         QStringLiteral("The folder for DRM.csv, AM.csv, FM.csv "
                                                        "and Favourite.csv."),
                                         QStringLiteral("DIR"));

// The one list --list names; nullopt after a usage message.
std::optional<ListKind> oneList(const CliRun& run) {
    // Tested apart from the value, so that a missing option and a wrong name get different
    // messages.
    if (!run.parser.isSet(ListOption)) {
        run.usage(ListFileSteps::tr("--list is needed: drm, am, fm or fav"));
        return std::nullopt;
    }
    const std::optional<QVector<ListKind>> kinds = ListsNamed(run.parser.value(ListOption));
    // "all" is a name ListsNamed knows, but it gives four kinds, so the size test turns it away
    // here along with unknown names.
    if (!kinds || kinds->size() != 1) {
        run.usage(ListFileSteps::tr("--list takes one list: drm, am, fm or fav"));
        return std::nullopt;
    }
    return kinds->front();
}

// "1 row", "2 rows": the count with the word in its number.
QString countText(qsizetype count, const QString& one, const QString& many) {
    // Only %1 is filled here; later markers stay for the caller's own arg calls. With a count of
    // 1, "%1 row added to %2, %3 refused" becomes "1 row added to %2, %3 refused". Zero takes the
    // plural text.
    return (count == 1 ? one : many).arg(count);
}

QString listCounts(const StationBook& book) {
    // Only the last word changes with its number, so the favourites' count alone picks the text.
    // The arg calls fill %1 to %4 in turn and must keep the order DRM, AM, FM, favourites.
    const qsizetype favourites = book.list(ListKind::Favourite).count();
    return (favourites == 1 ? ListFileSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourite")
                            : ListFileSteps::tr("%1 DRM, %2 AM, %3 FM, %4 favourites"))
        .arg(book.list(ListKind::DRM).count())
        .arg(book.list(ListKind::AM).count())
        .arg(book.list(ListKind::FM).count())
        .arg(favourites);
}

}  // namespace

void DeclareNothing(QCommandLineParser&) {}

// Gives nullopt when the folder is there or was made, otherwise the reason as text. mkpath answers
// only yes or no, so after a failure the cause is found by walking up to the topmost missing part
// and trying that one alone. For /a/b/c where only /a exists, the walk stops at /a/b. It ends at
// the latest below the root, which exists.
std::optional<QString> MakeFolder(const QString& path) {
    if (QFileInfo(path).isDir() || QDir().mkpath(path)) return std::nullopt;
    // The reason is the first part of the path that could not be made.
    QString part = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(QFileInfo(part).path())) part = QFileInfo(part).path();
    // The walk moves only to parts that are missing, so a part that exists is the whole path
    // itself, and the isDir test above has already shown that it is no folder.
    if (QFileInfo::exists(part)) return ErrnoText(ENOTDIR);
    // Cleared so that a value left by an earlier call can't be reported as the reason.
    errno = 0;
    // A trial run for its errno. If it works after all, the new folder is removed again and the
    // first failure's cause is no longer known, so the general EIO is given.
    if (::mkdir(QFile::encodeName(part).constData(), 0777) == 0) {
        ::rmdir(QFile::encodeName(part).constData());
        return ErrnoText(EIO);
    }
    return ErrnoText(errno != 0 ? errno : EIO);
}

// The default means that value("format") reads "table" when the option is left out, so
// ChosenFormat needs no isSet test.
QCommandLineOption FormatOption() {
    return QCommandLineOption(QStringLiteral("format"),
                              QStringLiteral("table (default), csv or json."),
                              QStringLiteral("FORMAT"), QStringLiteral("table"));
}

// On nullopt the usage message has already been given; callers only return CliStatus::Usage. The
// option is looked up by name, which must match the one in FormatOption.
std::optional<OutputFormat> ChosenFormat(const CliRun& run) {
    const std::optional<OutputFormat> format =
        OutputFormatNamed(run.parser.value(QStringLiteral("format")));
    if (!format) run.usage(ListFileSteps::tr("--format takes table, csv or json"));
    return format;
}

// Reports every copy that can't be read, not just the first. One failure is enough for false, and
// the callers then stop without printing or writing a list.
bool ReadLists(const CliRun& run, StationBook& book) {
    const QVector<FileFailure> failures = ReadWorkingCopies(book);
    for (const FileFailure& failure : failures) run.say(CantReadFileText(failure));
    return failures.isEmpty();
}

// Sends finished bytes past the text stream's encoding, straight to its device. The flush comes
// first so that text already waiting in the stream isn't overtaken. run.out must be on a device,
// not on a string. A short write counts as a failure just as an error does.
void WriteOut(const CliRun& run, const QByteArray& bytes) {
    run.out.flush();
    // The stream keeps the first failure, for the run's end to report.
    if (run.out.device()->write(bytes) != bytes.size()) run.out.setStatus(QTextStream::WriteFailed);
}

void DeclareShow(QCommandLineParser& parser) {
    // A copy of ListOption with the default "all", so that show without --list prints all four
    // lists. The default is kept out of ListOption itself because export must be able to tell that
    // --list was not given.
    parser.addOption(QCommandLineOption(ListOption.names(), ListOption.description(),
                                        ListOption.valueName(), QStringLiteral("all")));
    parser.addOption(FormatOption());
}

// Both options are settled before the book is read, so a mistyped format is reported even when a
// working copy can't be read.
CliStatus RunShow(CliRun& run) {
    const std::optional<QVector<ListKind>> kinds = ListsNamed(run.parser.value(ListOption));
    if (!kinds) return run.usage(ListFileSteps::tr("--list takes drm, am, fm, fav or all"));
    const std::optional<OutputFormat> format = ChosenFormat(run);
    if (!format) return CliStatus::Usage;
    StationBook book(run.folder);
    if (!ReadLists(run, book)) return CliStatus::Failed;
    WriteOut(run, FormatLists(book, *kinds, *format));
    return CliStatus::Done;
}

void DeclareExport(QCommandLineParser& parser) {
    parser.addOptions({ListOption, OutputOption, AllOption, OutputDirOption});
}

// Has two ways: all four lists into a folder, or one list into a file or to standard output. The
// option checks come first on each way, and the lists are read only when the options fit together.
CliStatus RunExport(CliRun& run) {
    // "--list all" is a second spelling of --all. It is kept apart from all so that the messages
    // can name the option the user typed.
    const bool listAll = run.parser.isSet(ListOption) && run.parser.value(ListOption) == u"all";
    const bool all = run.parser.isSet(AllOption) || listAll;
    // Equal answers mean both options or neither. "--all --list fm" gives true and true, an empty
    // command line false and false; both are refused, so exactly one of them is set from here on.
    if (run.parser.isSet(AllOption) == run.parser.isSet(ListOption))
        return run.usage(
            ListFileSteps::tr("Give either --list L --output FILE or --all --output-dir DIR"));
    StationBook book(run.folder);
    if (listAll && run.parser.isSet(OutputOption))
        return run.usage(
            ListFileSteps::tr("--list takes one list with --output; --list all needs "
                              "--output-dir DIR"));
    if (all) {
        if (!run.parser.isSet(OutputDirOption))
            return run.usage(listAll ? ListFileSteps::tr("--list all needs --output-dir DIR")
                                     : ListFileSteps::tr("--all needs --output-dir DIR"));
        // An empty name would mean the current folder, which no one wrote.
        const QString folder = run.parser.value(OutputDirOption);
        if (folder.isEmpty())
            return run.usage(ListFileSteps::tr("--output-dir needs the name of a folder"));
        // Read before MakeFolder, so that an unreadable working copy doesn't leave a new, empty
        // folder behind.
        if (!ReadLists(run, book)) return CliStatus::Failed;
        // A folder not there yet is made, as the window's folder choice makes it;
        // one that cannot be is one reason, not one per file.
        if (const std::optional<QString> reason = MakeFolder(folder)) {
            run.say(CantWriteFileText({folder, *reason}));
            return CliStatus::Failed;
        }
        const QVector<FileFailure> failures = WriteAllListsCsv(book, folder);
        if (failures.isEmpty()) return CliStatus::Done;
        run.say(CantWriteFilesText(failures));
        return CliStatus::Failed;
    }
    // From here on --list is set and isn't "all", so oneList can fail only on a name it doesn't
    // know.
    if (run.parser.isSet(OutputDirOption))
        return run.usage(ListFileSteps::tr("--output-dir goes with --all or --list all"));
    const std::optional<ListKind> kind = oneList(run);
    if (!kind) return CliStatus::Usage;
    if (!run.parser.isSet(OutputOption))
        return run.usage(ListFileSteps::tr("--list needs --output FILE"));
    const QString output = run.parser.value(OutputOption);
    if (output.isEmpty())
        return run.usage(
            ListFileSteps::tr("--output needs the name of a file, or - for standard output"));
    if (!ReadLists(run, book)) return CliStatus::Failed;
    // "-" is standard output, as for most programs, never a file of that name.
    if (output == u"-") {
        // Done is returned even if the write falls short: WriteOut leaves that failure on the
        // stream, where the end of the run finds it.
        WriteOut(run, ComposeListCsv(book.list(*kind)));
        return CliStatus::Done;
    }
    if (const std::optional<FileFailure> failure = WriteListCsv(book.list(*kind), output)) {
        run.say(CantWriteFileText(*failure));
        return CliStatus::Failed;
    }
    return CliStatus::Done;
}

void DeclareImport(QCommandLineParser& parser) {
    parser.addOption(OneListOption);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The CSV file to read."));
}

// Reads the CSV file, takes the folder, checks the rows against the list as loaded, adds the
// accepted ones and saves. Rows that are refused don't hold back the others, but they do decide
// the final status.
CliStatus RunImport(CliRun& run) {
    const QStringList files = run.parser.positionalArguments();
    if (files.size() != 1) return run.usage(ListFileSteps::tr("import takes one CSV file"));
    const std::optional<ListKind> kind = oneList(run);
    if (!kind) return CliStatus::Usage;
    const QString& path = files.front();
    // Read before the folder is taken: a refused file touches nothing. Links
    // are followed, as for a file chosen in the window's dialog.
    const OutsideFileRead read = ReadOutsideFile(path, MaxCsvFileBytes, OutsideLinks::Follow);
    if (!read.ok) {
        run.say(CantReadFileText({path, read.reason}));
        return CliStatus::Failed;
    }
    FolderChange change(run.folder);
    // A failed open has already said why and holds no lock, so there is nothing to close.
    if (!change.open(run)) return change.openFailure();
    // Must come after open, which may put a new StationBook in place of the old one; a reference
    // taken earlier could show a list that has been replaced.
    StationList& list = change.book().list(*kind);
    const CsvImport import = CheckCsvImport(list, read.bytes);
    // The file is refused as a whole and no row is added. close is still needed to let go of the
    // lock; it writes only if open itself had to change the working copies.
    if (!import.ok) {
        run.say(import.reason);
        change.close(run);
        return CliStatus::Failed;
    }
    list.appendRecords(import.records);
    // Nothing was added until the lists are saved: a save that fails is the
    // whole report.
    if (!change.close(run)) return CliStatus::Failed;
    for (const RefusedCsvRow& row : import.refused)
        run.say(ListFileSteps::tr("Line %1: %2: %3").arg(row.line).arg(row.text(), row.message));
    // countText fills in the added count, then the two arg calls fill %2 and %3. One row added and
    // two refused reads "1 row added to", the list's name, then "2 refused".
    run.say(countText(import.addedCount(), ListFileSteps::tr("%1 row added to %2, %3 refused"),
                      ListFileSteps::tr("%1 rows added to %2, %3 refused"))
                .arg(ShownListName(*kind))
                .arg(import.refused.size()));
    for (const QString& note : CsvImportNotes(import)) run.say(note);
    // The accepted rows are saved by now. Failed tells a calling script that at least one row was
    // left out.
    return import.refused.isEmpty() ? CliStatus::Done : CliStatus::Failed;
}

void DeclareCheck(QCommandLineParser& parser) {
    // Both files or neither: the usage line shows them as one optional pair.
    parser.addPositionalArgument(QStringLiteral("LIST.ini"),
                                 QStringLiteral("A List.ini to check instead of the working "
                                                "copy; given with USER.ini."),
                                 QStringLiteral("[LIST.ini"));
    parser.addPositionalArgument(QStringLiteral("USER.ini"),
                                 QStringLiteral("The User.ini to check with LIST.ini."),
                                 QStringLiteral("USER.ini]"));
}

// Checks the two files named, or the folder's working copies when none is named. One file alone is
// refused, since the two are checked as a pair.
CliStatus RunCheck(CliRun& run) {
    const QStringList files = run.parser.positionalArguments();
    if (!files.isEmpty() && files.size() != 2)
        return run.usage(ListFileSteps::tr("check takes a List.ini and a User.ini, or neither"));
    // Made only for the file paths in its context; the lists are never loaded, so CheckListFiles
    // works from the files and not from a book.
    const StationBook book(run.folder);
    const QVector<ListFileProblem> problems =
        files.isEmpty() ? CheckListFiles(book.context().listFilePath, book.context().userFilePath)
                        : CheckListFiles(files[0], files[1]);
    // Problems are the result, on standard output, one per line.
    TextTable table{
        {ListFileSteps::tr("File"), ListFileSteps::tr("Section"), ListFileSteps::tr("Key"),
         ListFileSteps::tr("Value"), ListFileSteps::tr("Problem")},
        {}};
    for (const ListFileProblem& p : problems)
        table.rows.append({p.file, p.section, p.key, p.value, p.problem});
    // With no problems, standard output stays empty and only the closing message is given.
    if (!problems.isEmpty()) WriteOut(run, AlignedTable(table).toUtf8());
    run.say(problems.isEmpty() ? ListFileSteps::tr("No problems found")
                               : countText(problems.size(), ListFileSteps::tr("%1 problem found"),
                                           ListFileSteps::tr("%1 problems found")));
    return problems.isEmpty() ? CliStatus::Done : CliStatus::Failed;
}

void DeclareBackups(QCommandLineParser& parser) { parser.addOption(FormatOption()); }

// Gives one row per backup, whether or not it can be read. A bad backup shows its reason in its
// row and doesn't change the status, which is Done once the format is valid.
CliStatus RunBackups(CliRun& run) {
    const std::optional<OutputFormat> format = ChosenFormat(run);
    if (!format) return CliStatus::Usage;
    StationBook book(run.folder);
    LocalFileStore files;
    TextTable table{{ListFileSteps::tr("Name"), ListFileSteps::tr("Saved (UTC)"),
                     ShownListShortName(ListKind::DRM), ShownListShortName(ListKind::AM),
                     ShownListShortName(ListKind::FM), ShownListShortName(ListKind::Favourite)},
                    {}};
    for (const ReceiverBackupInfo& backup : ListReceiverBackups(run.folder)) {
        QStringList row{backup.name,
                        backup.savedUtc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))};
        // A backup refused while listing is not opened at all; its reason takes the cell after the
        // time.
        if (!backup.refusal.isEmpty()) {
            row.append(backup.refusal);
        } else {
            const ReceiverBackupContents contents = ReadReceiverBackup(book, backup, files);
            // The counts are added in the order of AllListKinds, which must match the DRM, AM, FM,
            // Favourite order of the header above and of the JSON names below.
            if (contents.read())
                for (ListKind kind : AllListKinds)
                    row.append(QString::number(contents.counts[size_t(kind)]));
            else
                row.append(contents.load.failure ? contents.load.failure->reason : QString());
        }
        // A row with a reason has three cells here, the name, the time and the reason, against six
        // in the header. The loop below adds three empty ones, so that CSV rows have equal lengths
        // too.
        table.rows.append(row);
    }
    // A refused or unreadable backup has its reason where the counts would stand.
    for (QStringList& row : table.rows)
        while (row.size() < table.header.size()) row.append(QString());
    WriteOut(run, FormatTable(
                      table,
                      {QStringLiteral("name"), QStringLiteral("saved_utc"), QStringLiteral("drm"),
                       QStringLiteral("am"), QStringLiteral("fm"), QStringLiteral("favourite")},
                      *format));
    return CliStatus::Done;
}

void DeclareRestore(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("NAME"),
                                 QStringLiteral("The backup's name, as backups lists it."));
}

// Finds the backup by its exact name, takes the folder, reads the backup and puts its lists and
// context in place of the book's, then saves. An unknown or refused backup is reported before the
// lock is taken.
CliStatus RunRestore(CliRun& run) {
    const QStringList names = run.parser.positionalArguments();
    if (names.size() != 1)
        return run.usage(ListFileSteps::tr("restore takes the name of one backup"));
    std::optional<ReceiverBackupInfo> chosen;
    for (const ReceiverBackupInfo& backup : ListReceiverBackups(run.folder))
        if (backup.name == names.front()) chosen = backup;
    if (!chosen) {
        run.say(ListFileSteps::tr("No backup is named %1").arg(names.front()));
        return CliStatus::Failed;
    }
    if (!chosen->refusal.isEmpty()) {
        run.say(CantCopyFileText({chosen->folder, chosen->refusal}));
        return CliStatus::Failed;
    }
    FolderChange change(run.folder);
    if (!change.open(run)) return change.openFailure();
    LocalFileStore files;
    const ReceiverBackupContents contents = ReadReceiverBackup(change.book(), *chosen, files);
    // A backup that reads without an error can still lack one of the two files; no failure is
    // recorded then, and value_or supplies the reason. The book is untouched at this point, so
    // close mainly lets go of the lock.
    if (!contents.restorable()) {
        run.say(CantCopyFileText(contents.load.failure.value_or(FileFailure{
            chosen->folder,
            ListFileSteps::tr("The backup does not hold both List.ini and User.ini")})));
        change.close(run);
        return CliStatus::Failed;
    }
    // load.book is used without a test, so restorable() must hold only when it is set. The old
    // records are replaced, not added to.
    for (ListKind kind : AllListKinds)
        change.book().list(kind).replaceRecords(contents.load.book->list(kind).records());
    // The context has to be in place before close, which composes the files from the book and
    // compares them with what was loaded.
    change.book().context() = contents.load.book->context();
    // A backup equal to the present lists composes to the same files, so close writes nothing and
    // the restore still ends as Done.
    if (!change.close(run)) return CliStatus::Failed;
    // close lets go of the lock but keeps the book, so the counts can still be taken from it.
    run.say(ListFileSteps::tr("Restored %1: %2").arg(chosen->name, listCounts(change.book())));
    return CliStatus::Done;
}
