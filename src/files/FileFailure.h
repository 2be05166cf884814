#pragma once

#include <QString>
#include <cstring>

// A file an operation could not read, write or copy, and why: the path as the
// operation was given it, and the reason in words for a message box (the
// system's text, such as "No space left on device", or the program's own,
// such as "The file is a FIFO").
struct FileFailure {
    QString path;
    QString reason;

    bool operator==(const FileFailure&) const = default;
};

// The system's text for an errno value, as the reason of a FileFailure.
inline QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }
