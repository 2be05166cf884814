#include "receiver/ReceiverBackup.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/FileFailure.h"

namespace {

const QString NameFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// The files a backup holds, and the only ones pruning removes.
const char* const BackupFileNames[] = {"List.ini", "User.ini"};

// yyyyMMdd-HHmmss-zzz, checked without a regular expression: the listing runs
// over every entry of the folder.
bool isBackupName(const char* name) {
    for (int i = 0; i < 19; ++i) {
        const char c = name[i];
        if (i == 8 || i == 15) {
            if (c != '-') return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return name[19] == '\0';
}

QString entryKindRefusal(mode_t mode) {
    if (S_ISDIR(mode)) return {};
    if (S_ISLNK(mode))
        return QCoreApplication::translate("ReceiverBackup", "The backup is a symbolic link");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ReceiverBackup", "The backup is a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("ReceiverBackup", "The backup is a device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ReceiverBackup", "The backup is a socket");
    if (S_ISREG(mode))
        return QCoreApplication::translate("ReceiverBackup", "The backup is a file, not a folder");
    return QCoreApplication::translate("ReceiverBackup", "The backup is not a folder");
}

// The backups folder opened as itself, never through a link, so that every
// name below is looked up, created and removed in the folder that was checked.
class BackupsFolder {
public:
    explicit BackupsFolder(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)),
          m_error(m_fd < 0 ? errno : 0) {}
    ~BackupsFolder() {
        if (m_fd >= 0) ::close(m_fd);
    }
    BackupsFolder(const BackupsFolder&) = delete;
    BackupsFolder& operator=(const BackupsFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int error() const { return m_error; }

    // Entries with a backup's name, oldest first (fixed-width timestamps: text
    // order is time order).
    QVector<ReceiverBackup::Entry> entries() const {
        QVector<ReceiverBackup::Entry> found;
        if (m_fd < 0) return found;
        // fdopendir takes the descriptor it is given; it gets its own.
        const int listed = ::dup(m_fd);
        if (listed < 0) return found;
        DIR* dir = ::fdopendir(listed);
        if (!dir) {
            ::close(listed);
            return found;
        }
        while (const dirent* entry = ::readdir(dir)) {
            if (!isBackupName(entry->d_name)) continue;
            struct stat info {};
            QString refusal;
            if (::fstatat(m_fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                refusal = ErrnoText(errno);
            else
                refusal = entryKindRefusal(info.st_mode);
            found.append({QString::fromLatin1(entry->d_name), refusal});
        }
        ::closedir(dir);
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.name < b.name; });
        return found;
    }

    bool makeFolder(const QString& name) const {
        return ::mkdirat(m_fd, QFile::encodeName(name).constData(), 0777) == 0;
    }

    // The files a backup holds, unlinked (a link among them is removed, not
    // followed), then the folder; anything else in it keeps it, and what is in
    // it, where it is.
    void removeBackup(const QString& name) const {
        const QByteArray native = QFile::encodeName(name);
        const int folder =
            ::openat(m_fd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0) return;
        for (const char* file : BackupFileNames) {
            struct stat info {};
            if (::fstatat(folder, file, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) ::unlinkat(folder, file, 0);
        }
        ::close(folder);
        // Fails on a folder that is not empty, and on a link put in its place.
        ::unlinkat(m_fd, native.constData(), AT_REMOVEDIR);
    }

private:
    int m_fd;
    int m_error;
};

}  // namespace

QString ReceiverBackup::backupsFolder(const QString& programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("backups"));
}

QString ReceiverBackup::entryRefusal(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return ErrnoText(errno);
    return entryKindRefusal(info.st_mode);
}

std::optional<FileFailure> ReceiverBackup::checkFolder(const QString& programFolder) {
    const QString folder = backupsFolder(programFolder);
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;  // made by the first backup
        return FileFailure{folder, ErrnoText(errno)};
    }
    if (S_ISLNK(info.st_mode))
        return FileFailure{folder, QCoreApplication::translate(
                                       "ReceiverBackup", "The backups folder is a symbolic link")};
    if (!S_ISDIR(info.st_mode))
        return FileFailure{folder, QCoreApplication::translate(
                                       "ReceiverBackup", "The backups folder is not a folder")};
    return std::nullopt;
}

QVector<ReceiverBackup::Entry> ReceiverBackup::entries(const QString& programFolder) {
    return BackupsFolder(backupsFolder(programFolder)).entries();
}

QStringList ReceiverBackup::backupNames(const QString& programFolder) {
    QStringList names;
    for (const Entry& entry : entries(programFolder))
        if (entry.refusal.isEmpty()) names.append(entry.name);
    return names;
}

namespace {

// True when the folder holds these files and nothing else. Read as the
// receiver's files are read: a link or a FIFO there is no copy of anything.
bool holdsExactly(FileStore& store, const QString& folder,
                  const QVector<ReceiverBackup::File>& files) {
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    if (names.size() != files.size()) return false;
    for (const ReceiverBackup::File& file : files) {
        QByteArray kept;
        if (store.read(QDir(folder).filePath(file.name), FileStore::Source::Receiver, kept)
                .has_value() ||
            kept != file.bytes)
            return false;
    }
    return true;
}

// The first and last times a name of fixed width can tell.
const QDateTime FirstNameTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime LastNameTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);

QDateTime nameTime(const QString& name) {
    return QDateTime(QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")),
                     QTime::fromString(name.mid(9), QStringLiteral("HHmmss-zzz")), Qt::UTC);
}

// The new backup's name: the time of the save, always of the fixed width.
// Names must keep rising even when the clock goes back or two saves fall in
// one millisecond, or pruning would remove the newest: past the newest real
// backup, unless nothing of the width comes after it. What the program did
// not make (a link, a file, a name that is no time) decides nothing, but is
// stepped over, since the new folder could not be made where it stands.
// Empty when every name from there on is taken.
QString nextBackupName(const QVector<ReceiverBackup::Entry>& existing, const QDateTime& nowUtc) {
    QDateTime stamp = std::clamp(nowUtc.toUTC(), FirstNameTime, LastNameTime);
    for (auto entry = existing.crbegin(); entry != existing.crend(); ++entry) {
        if (!entry->refusal.isEmpty()) continue;
        const QDateTime newest = nameTime(entry->name);
        if (!newest.isValid()) continue;
        if (stamp <= newest && newest < LastNameTime) stamp = newest.addMSecs(1);
        break;
    }
    QStringList taken;
    for (const ReceiverBackup::Entry& entry : existing) taken.append(entry.name);
    for (; stamp <= LastNameTime; stamp = stamp.addMSecs(1)) {
        const QString name = stamp.toString(NameFormat);
        if (!std::binary_search(taken.cbegin(), taken.cend(), name)) return name;
    }
    return {};
}

}  // namespace

std::optional<FileFailure> ReceiverBackup::store(const QString& programFolder,
                                                 const QVector<File>& files,
                                                 const QDateTime& nowUtc) {
    if (files.isEmpty()) return std::nullopt;
    if (std::optional<FileFailure> refused = checkFolder(programFolder)) return refused;
    const QString parentPath = backupsFolder(programFolder);
    // mkdir, not mkpath: a folder on the way is never made through a link.
    if (::mkdir(QFile::encodeName(parentPath).constData(), 0777) != 0 && errno != EEXIST)
        return FileFailure{parentPath, ErrnoText(errno)};
    const BackupsFolder parent(parentPath);
    if (!parent.isOpen()) {
        // Made a link (or a file) since it was checked.
        if (std::optional<FileFailure> refused = checkFolder(programFolder)) return refused;
        return FileFailure{parentPath, ErrnoText(parent.error())};
    }
    const QVector<Entry> existing = parent.entries();
    QStringList backups;
    for (const Entry& entry : existing)
        if (entry.refusal.isEmpty()) backups.append(entry.name);

    if (!backups.isEmpty() &&
        holdsExactly(m_files, QDir(parentPath).filePath(backups.last()), files))
        return std::nullopt;  // a failed save again: nothing new to keep

    const QString name = nextBackupName(existing, nowUtc);
    if (name.isEmpty())
        return FileFailure{parentPath,
                           QCoreApplication::translate("ReceiverBackup",
                                                       "The backup folder could not be created")};
    const QString folder = QDir(parentPath).filePath(name);
    if (!parent.makeFolder(name))
        return FileFailure{folder, QCoreApplication::translate(
                                       "ReceiverBackup", "The backup folder could not be created")};

    for (const File& file : files) {
        const QString path = QDir(folder).filePath(file.name);
        if (std::optional<FileFailure> failure = m_files.writeDurably(path, file.bytes)) {
            // A half-written backup would pass for a whole one later.
            parent.removeBackup(name);
            return failure;
        }
    }

    backups.append(name);
    while (backups.size() > KeptBackups) parent.removeBackup(backups.takeFirst());
    return std::nullopt;
}
