#pragma once

#include <QString>

// Converts a working copy from UTF-8 (mark skipped if present) to UTF-16LE with
// its mark, the form the loaders read. Returns false when it could not be
// rewritten; the file is then left as it was.
bool ConvertWorkingCopyToUtf16(const QString& path);
