#pragma once

#include <QString>

// Single-key access to a profile (INI-style) file in UTF-16LE with its mark.
// Names match without regard to case; the first occurrence counts; values are
// trimmed of spaces and tabs, matching quotes removed, and at most 254
// characters are returned.
QString ReadProfileKey(const QString& file, const QString& section, const QString& key);
bool WriteProfileKey(const QString& file, const QString& section, const QString& key,
                     const QString& value);
