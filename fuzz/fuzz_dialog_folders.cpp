// Any bytes as folders.ini, the file of the folders the dialogs remember: the
// reader ends, the file read through the door gives what its bytes give, and
// a folder remembered over them is read back as it was remembered (or, over
// bytes QSettings finds malformed, not remembered at all).
//
// Input: the bytes of folders.ini.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <cstdint>

#include "FuzzScratch.h"
#include "session/DialogFoldersFile.h"

namespace {

[[noreturn]] void fail(const QString& what) { FuzzFail("fuzz_dialog_folders", what); }

const QString Keys[] = {QStringLiteral("folders/export"), QStringLiteral("folders/import"),
                        QStringLiteral("folders/schedule")};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QDir(FuzzScratchFolder()).filePath(QStringLiteral("folders.ini"));
    WriteFuzzFile("fuzz_dialog_folders", path, bytes);
    for (const QString& key : Keys) {
        const QString value = DialogFolderValue(bytes, key);
        const QString read = ReadDialogFolder(path, key);
        if (bytes.size() <= MaxDialogFoldersBytes && read != value)
            fail(QStringLiteral("the file gives %1, its bytes %2").arg(read, value));
        if (bytes.size() > MaxDialogFoldersBytes && !read.isEmpty())
            fail(QStringLiteral("a file past the cap was read"));
    }
    const QString chosen = QStringLiteral("/home/listener/Stations ,=;\"[x]");
    const QByteArray changed = WithDialogFolderValue(bytes, Keys[0], chosen);
    // Bytes QSettings finds malformed it will not rewrite: nothing is remembered.
    if (!changed.isEmpty() && DialogFolderValue(changed, Keys[0]) != chosen)
        fail(QStringLiteral("the remembered folder reads back as %1")
                 .arg(DialogFolderValue(changed, Keys[0])));
    return 0;
}
