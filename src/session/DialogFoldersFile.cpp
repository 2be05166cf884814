/*
 * Reads and changes one remembered folder in an INI file while QSettings works on a temporary copy
 * of its bytes. Reading goes from the bounded outside read through the copy to the value. Writing
 * takes the old bytes, has QSettings change the copy, reads the copy back and replaces the real
 * file with the result. The two functions on bytes never touch the real file.
 */
#include "session/DialogFoldersFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"

namespace {

// A private copy of the bytes for QSettings to read and change, so that it
// never opens the real file; open() fails only when no temporary can be made.
class SettingsCopy {
public:
    explicit SettingsCopy(const QByteArray& bytes) {
        // A short write counts as failure, so QSettings is not given a truncated copy. The flush
        // brings buffered bytes to disk before anyone opens the file by its path.
        m_ok = m_file.open() && m_file.write(bytes) == bytes.size() && m_file.flush();
        // Closing does not delete the file; QTemporaryFile removes it when this object is
        // destroyed, so path() is usable just as long as the object lives.
        m_file.close();
    }
    bool ok() const { return m_ok; }
    QString path() const { return m_file.fileName(); }
    QByteArray bytes() {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

private:
    QTemporaryFile m_file{
        QDir(QDir::tempPath()).filePath(QStringLiteral("tunebook-folders-XXXXXX"))};
    bool m_ok = false;
};

}  // namespace

QString DialogFolderValue(const QByteArray& fileBytes, const QString& key) {
    if (fileBytes.isEmpty()) return {};
    SettingsCopy copy(fileBytes);
    if (!copy.ok()) return {};
    const QSettings settings(copy.path(), QSettings::IniFormat);
    return settings.value(key).toString();
}

QByteArray WithDialogFolderValue(const QByteArray& fileBytes, const QString& key,
                                 const QString& value) {
    SettingsCopy copy(fileBytes);
    if (!copy.ok()) return {};
    {
        // The inner block destroys the settings object before the copy is read back. sync() writes
        // the change out and brings status() up to date, so it has to come before the check.
        QSettings settings(copy.path(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError) return {};
    }
    return copy.bytes();
}

QString ReadDialogFolder(const QString& path, const QString& key) {
    const OutsideFileRead file = ReadOutsideFile(path, MaxDialogFoldersBytes);
    if (!file.ok) return {};
    return DialogFolderValue(file.bytes, key);
}

std::optional<FileFailure> WriteDialogFolder(const QString& path, const QString& key,
                                             const QString& value) {
    QByteArray old;
    // exists() follows links and is false for a dangling one, hence the second test. A path with
    // neither file nor link leaves old empty, and the new file starts from nothing.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        const OutsideFileRead file = ReadOutsideFile(path, MaxDialogFoldersBytes);
        if (!file.ok) return FileFailure{path, file.reason};
        old = file.bytes;
    }
    const QByteArray bytes = WithDialogFolderValue(old, key, value);
    // Empty bytes stand for a failed copy as well as for a refusal by QSettings. Neither carries a
    // reason, so a general input/output error is reported and the real file stays untouched.
    if (bytes.isEmpty()) return FileFailure{path, ErrnoText(EIO)};
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Looked at again just before: a link put there meanwhile is not followed.
    if (const QString refusal = OutsideFileKindRefusal(path); !refusal.isEmpty())
        return FileFailure{path, refusal};
    return ReplaceFileContents(path, bytes);
}
