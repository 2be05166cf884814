#pragma once

#include <QString>

// Single-key access to a profile (INI-style) file in UTF-16LE with its mark.
// Names match without regard to case; the first occurrence counts; values are
// trimmed of spaces and tabs, matching quotes removed, and at most 254
// characters are returned.
QString ReadProfileKey(const QString& file, const QString& section, const QString& key);
bool WriteProfileKey(const QString& file, const QString& section, const QString& key,
                     const QString& value);

// The whole text of a profile file as the two operations above see it (the
// UTF-16LE mark skipped; another mark honoured; no mark read as UTF-8). Empty
// when the file is missing or unreadable.
QString ReadProfileFileText(const QString& file);
