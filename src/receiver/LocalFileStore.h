#pragma once

#include "receiver/FileStore.h"

// FileStore over the operating system's files (POSIX calls, so that every
// write can be flushed with fsync and every failure keeps its errno text).
// Writes go through the program's one whole-file writer (files/AtomicFile).
class LocalFileStore : public FileStore {
public:
    bool exists(const QString& path) const override;
    bool isLink(const QString& path) const override;
    std::optional<FileFailure> read(const QString& path, Source source, QByteArray& bytes) override;
    std::optional<FileFailure> writeDurably(const QString& path, const QByteArray& bytes) override;
    std::optional<FileFailure> replace(const QString& from, const QString& to) override;
    std::optional<FileFailure> syncFolder(const QString& folder) override;
    bool remove(const QString& path) override;
};
