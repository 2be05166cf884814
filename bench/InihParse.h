#pragma once

#include <QString>
#include <string>
#include <unordered_map>

// inih with the plainest handler: every key into a hash table under its folded
// section and name (all ASCII in the corpora), the first of duplicates kept.
// The table is sized for the keys ahead, as a loader that knows its files would.
using IniValues = std::unordered_map<std::string, std::string>;
IniValues ParseWithInih(const QString& path, size_t expectedKeys);

// inih's parse alone: a handler that only counts the keys. The floor of any
// loader built on it.
size_t CountKeysWithInih(const QString& path);

// The keys List.ini holds for N records per list, with room for the header.
inline size_t ListIniKeys(int records) { return size_t(records) * 11 + 16; }
inline size_t UserIniKeys(int records) { return size_t(records) * 4 + 16; }
