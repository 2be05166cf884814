/*
 * Parses INI files with inih, either into a hash table or just counting the keys, by passing a
 * handler and its target through inih's user pointer.
 */
#include "InihParse.h"

#include <ini.h>

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

// The separator keeps pairs apart that would otherwise run together, such as "ab" + "c" and "a" +
// "bc".
std::string iniKey(const char* section, const char* name) {
    const size_t s = std::strlen(section), n = std::strlen(name);
    std::string key(s + 1 + n, '\x1f');
    const auto fold = [](char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); };
    std::transform(section, section + s, key.begin(), fold);
    std::transform(name, name + n, key.begin() + std::ptrdiff_t(s) + 1, fold);
    return key;
}

// try_emplace leaves an existing entry alone. Returning nonzero tells inih that the line was
// handled.
int keepFirst(void* user, const char* section, const char* name, const char* value) {
    static_cast<IniValues*>(user)->try_emplace(iniKey(section, name), value);
    return 1;
}

int countKey(void* user, const char*, const char*, const char*) {
    ++*static_cast<size_t*>(user);
    return 1;
}

}  // namespace

IniValues ParseWithInih(const QString& path, size_t expectedKeys) {
    IniValues values;
    values.reserve(expectedKeys);
    ini_parse(QFile::encodeName(path).constData(), keepFirst, &values);
    return values;
}

size_t CountKeysWithInih(const QString& path) {
    size_t keys = 0;
    ini_parse(QFile::encodeName(path).constData(), countKey, &keys);
    return keys;
}
