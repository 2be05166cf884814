#include "files/ProfileFile.h"

#include <QFile>
#include <QSysInfo>
#include <QtEndian>
#include <cstring>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "files/ProfileText.h"
#include "files/TextCodec.h"

namespace {

struct LoadedProfile {
    bool readable = false;
    int32_t code = Utf16LEEncoding;
    bool hasMark = true;
    QString text;
};

// The working copies are UTF-16LE with their mark while the program runs; a
// missing or empty file starts in that form. A file in another encoding keeps it.
LoadedProfile loadProfile(const QString& path) {
    LoadedProfile loaded;
    if (!QFile::exists(path)) {
        loaded.readable = true;
        return loaded;
    }
    // Through the door: a FIFO would block, a device never end.
    const OutsideFileRead file = ReadOutsideFile(path, MaxTextFileSize - 1, OutsideLinks::Follow);
    if (!file.ok) return loaded;
    loaded.readable = true;
    const QByteArray& bytes = file.bytes;
    if (bytes.isEmpty()) return loaded;
    if (bytes.startsWith(QByteArrayView("\xFF\xFE", 2))) {
        // Also FF FE 00 00: here that is a text starting with a null character.
        const qsizetype units = (bytes.size() - 2) / 2;
        loaded.text.resize(units);
        char16_t* data = reinterpret_cast<char16_t*>(loaded.text.data());
        std::memcpy(data, bytes.constData() + 2, size_t(units) * 2);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            qFromLittleEndian<char16_t>(data, loaded.text.size(), data);
        return loaded;
    }
    loaded.code = DetectEncoding;
    loaded.text = DecodeText(bytes, loaded.code);
    loaded.hasMark = loaded.code != CodePageEncoding;
    if (loaded.code == CodePageEncoding) loaded.code = Utf8Encoding;
    return loaded;
}

}  // namespace

QString ReadProfileFileText(const QString& file) { return loadProfile(file).text; }

QString ReadProfileKey(const QString& file, const QString& section, const QString& key) {
    const LoadedProfile loaded = loadProfile(file);
    return ProfileText(loaded.text).value(section, key);
}

bool WriteProfileKey(const QString& file, const QString& section, const QString& key,
                     const QString& value) {
    LoadedProfile loaded = loadProfile(file);
    if (!loaded.readable) return false;
    ProfileText profile(std::move(loaded.text));
    profile.setValue(section, key, value);
    QByteArray bytes;
    if (!EncodeText(profile.text(), loaded.code, loaded.hasMark, bytes)) return false;
    return !ReplaceFileContents(file, bytes);
}
