/*
 * Decides which folder holds the working copies and, where needed, moves the user over to it. A
 * program below an install prefix, or in a folder that takes no new files, is sent to the per-user
 * folder; others stay where they are. On the first such start the lists beside the program are
 * copied across, and either all that exist arrive or none stay. The returned notice is empty
 * unless a copy was made or failed.
 */
#include "session/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>

#include "files/AtomicFile.h"

namespace {

// These names serve both the copying and the test for lists already in the user's folder, so a
// name added here takes part in both.
const QString WorkingCopyNames[] = {QStringLiteral("List.ini"), QStringLiteral("User.ini")};

// Tries to create a file instead of reading permission bits, so a read-only mount is noticed too.
// The probe is deleted when it goes out of scope.
bool canCreateFilesIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tunebook-probe-XXXXXX")));
    return probe.open();
}

struct CopyResult {
    QStringList copied;
    QString failedName;  // the first that could not be copied, and why
    QString reason;
};

// Copies the working copies the read-only folder holds into the new one, which
// holds none. On a failure the ones copied are removed again, so the next
// start tries anew instead of finding half the lists.
CopyResult copyWorkingCopies(const QString& from, const QString& to) {
    CopyResult result;
    for (const QString& name : WorkingCopyNames) {
        QFile source(QDir(from).filePath(name));
        // A missing source is no failure: a folder holding just one of the two lists has that one
        // copied.
        if (!source.exists()) continue;
        QByteArray bytes;
        std::optional<QString> failure;  // why the copy failed
        if (source.open(QIODevice::ReadOnly)) {
            bytes = source.readAll();
            // readAll() returns whatever it got before an error, so the error is checked before
            // anything is written. Otherwise a list cut short would pass as a complete copy.
            if (source.error() != QFileDevice::NoError)
                failure = source.errorString();
            else if (const auto written = ReplaceFileContents(QDir(to).filePath(name), bytes))
                failure = written->reason;
        } else {
            failure = source.errorString();
        }
        if (failure) {
            // If List.ini was copied and User.ini then fails, List.ini is removed. Left in place,
            // it would make ChooseProgramFolder() take the new folder as already in use at the
            // next start and never copy User.ini.
            for (const QString& done : result.copied) QFile::remove(QDir(to).filePath(done));
            result.copied.clear();
            result.failedName = name;
            result.reason = *failure;
            return result;
        }
        result.copied.append(name);
    }
    return result;
}

// Compares cleaned absolute paths as text, without resolving links. The slash added to the prefix
// keeps whole folder names apart: "/usr/bin" lies below "/usr", but "/usrlocal/bin" does not. A
// prefix of "/" is refused, since it would make every program count as installed.
bool isBelow(const QString& folder, const QString& prefix) {
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString cleanPrefix = QDir::cleanPath(QFileInfo(prefix).absoluteFilePath());
    if (cleanPrefix.isEmpty() || cleanPrefix == QStringLiteral("/")) return false;
    return cleanFolder == cleanPrefix || cleanFolder.startsWith(cleanPrefix + QLatin1Char('/'));
}

}  // namespace

QStringList InstallPrefixes() {
    return {QStringLiteral(TUNEBOOK_INSTALL_PREFIX), QStringLiteral("/usr")};
}

bool KeepsListsBesideProgram(const QString& exeFolder, const QStringList& installPrefixes) {
    const bool installed =
        std::any_of(installPrefixes.begin(), installPrefixes.end(),
                    [&](const QString& prefix) { return isBelow(exeFolder, prefix); });
    // The order matters: for an installed program the probe is skipped, so no file is created in
    // its folder even when that would succeed.
    return !installed && canCreateFilesIn(exeFolder);
}

ProgramFolderChoice ChooseProgramFolder(const QString& exeFolder, const QString& userFolder,
                                        const QStringList& installPrefixes) {
    if (KeepsListsBesideProgram(exeFolder, installPrefixes)) return {exeFolder, {}};
    // Has to come before the copying, which writes into this folder.
    QDir().mkpath(userFolder);
    // One working copy here is enough to settle the choice. Returning before the copy step keeps
    // the user's current lists from being overwritten by the ones beside the program, and no
    // notice is given.
    for (const QString& name : WorkingCopyNames)
        if (QFileInfo::exists(QDir(userFolder).filePath(name))) return {userFolder, {}};
    const CopyResult copy = copyWorkingCopies(exeFolder, userFolder);
    const QString from = QDir::toNativeSeparators(exeFolder);
    const QString to = QDir::toNativeSeparators(userFolder);
    // Starting empty in the new folder would let the next save to the receiver
    // put empty lists on it: the lists are read where they are instead.
    if (!copy.failedName.isEmpty())
        return {exeFolder, QCoreApplication::translate(
                               "ProgramFolder",
                               "The folder %1 cannot be written, and its station lists could not "
                               "be copied to %2 (%3: %4). The lists are read from %1, but changes "
                               "to them cannot be kept there.")
                               .arg(from, to, copy.failedName, copy.reason)};
    // Nothing was found to copy, so the new folder is used without a notice.
    if (copy.copied.isEmpty()) return {userFolder, {}};
    return {userFolder, QCoreApplication::translate(
                            "ProgramFolder",
                            "The folder %1 cannot be written, so the station lists now live in %2. "
                            "The lists found in %1 (%3) were copied there.")
                            .arg(from, to, copy.copied.join(QStringLiteral(", ")))};
}
