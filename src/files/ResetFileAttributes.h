#pragma once

#include <QString>

// Makes a file writable by its owner again (the working copies may have been
// left read-only). Reports nothing.
void ResetFileAttributes(const QString& path);
