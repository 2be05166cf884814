#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "receiver/LocalFileStore.h"

enum class FileOp { Read, Write, Replace, SyncFolder };

// Real files, with chosen operations made to fail: before each read, write,
// rename or folder sync the fault hook may return a reason, which fails the
// call without touching anything. The hook may also act on the disk itself (a
// file that vanishes just before it is read).
class FaultyFileStore : public FileStore {
public:
    using Fault = std::function<std::optional<QString>(FileOp op, const QString& path)>;

    Fault fault;
    // Applied to the bytes of every write or read; lets a test corrupt what
    // lands on the disk or what comes back from it.
    std::function<QByteArray(const QString& path, const QByteArray& bytes)> onWrite;
    std::function<QByteArray(const QString& path, const QByteArray& bytes)> onRead;

    // Fails the nth call (1-based) of op on a path ending in suffix.
    void failOn(FileOp op, const QString& suffix, const QString& reason, int nth = 1) {
        auto calls = std::make_shared<int>(0);
        fault = [=](FileOp called, const QString& path) -> std::optional<QString> {
            if (called != op || !path.endsWith(suffix)) return std::nullopt;
            if (++*calls != nth) return std::nullopt;
            return reason;
        };
    }

    bool exists(const QString& path) const override { return m_real.exists(path); }
    bool isLink(const QString& path) const override { return m_real.isLink(path); }
    std::optional<FileFailure> read(const QString& path, Source source,
                                    QByteArray& bytes) override {
        if (std::optional<FileFailure> failure = injected(FileOp::Read, path)) return failure;
        if (std::optional<FileFailure> failure = m_real.read(path, source, bytes)) return failure;
        if (onRead) bytes = onRead(path, bytes);
        return std::nullopt;
    }
    std::optional<FileFailure> writeDurably(const QString& path, const QByteArray& bytes) override {
        if (std::optional<FileFailure> failure = injected(FileOp::Write, path)) return failure;
        return m_real.writeDurably(path, onWrite ? onWrite(path, bytes) : bytes);
    }
    std::optional<FileFailure> replace(const QString& from, const QString& to) override {
        if (std::optional<FileFailure> failure = injected(FileOp::Replace, to)) return failure;
        return m_real.replace(from, to);
    }
    std::optional<FileFailure> syncFolder(const QString& folder) override {
        if (std::optional<FileFailure> failure = injected(FileOp::SyncFolder, folder))
            return failure;
        return m_real.syncFolder(folder);
    }
    bool remove(const QString& path) override { return m_real.remove(path); }

private:
    std::optional<FileFailure> injected(FileOp op, const QString& path) {
        if (!fault) return std::nullopt;
        const std::optional<QString> reason = fault(op, path);
        if (!reason) return std::nullopt;
        return FileFailure{path, *reason};
    }

    LocalFileStore m_real;
};
