#include "files/ProfileFile.h"

#include <QFile>
#include <QSysInfo>
#include <QtEndian>

#include "files/AtomicFile.h"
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
    QFile file(path);
    if (!file.exists()) {
        loaded.readable = true;
        return loaded;
    }
    if (!file.open(QIODevice::ReadOnly)) return loaded;
    loaded.readable = true;
    if (file.size() == 0) return loaded;
    if (file.peek(2) == QByteArrayView("\xFF\xFE", 2)) {
        // Also FF FE 00 00: here that is a text starting with a null character.
        // Read straight into the text, the working copies being large.
        file.skip(2);
        const qsizetype units = (file.size() - 2) / 2;
        loaded.text.resize(units);
        char16_t* data = reinterpret_cast<char16_t*>(loaded.text.data());
        const qint64 got = file.read(reinterpret_cast<char*>(data), qint64(units) * 2);
        loaded.text.truncate(std::max<qint64>(0, got) / 2);
        if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
            qFromLittleEndian<char16_t>(data, loaded.text.size(), data);
        return loaded;
    }
    const QByteArray bytes = file.readAll();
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
