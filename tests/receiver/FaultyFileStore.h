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
    bool read(const QString& path, Source source, QByteArray& bytes, QString& reason) override {
        if (failed(FileOp::Read, path, reason)) return false;
        if (!m_real.read(path, source, bytes, reason)) return false;
        if (onRead) bytes = onRead(path, bytes);
        return true;
    }
    bool writeDurably(const QString& path, const QByteArray& bytes, QString& reason) override {
        if (failed(FileOp::Write, path, reason)) return false;
        return m_real.writeDurably(path, onWrite ? onWrite(path, bytes) : bytes, reason);
    }
    bool replace(const QString& from, const QString& to, QString& reason) override {
        if (failed(FileOp::Replace, to, reason)) return false;
        return m_real.replace(from, to, reason);
    }
    bool syncFolder(const QString& folder, QString& reason) override {
        if (failed(FileOp::SyncFolder, folder, reason)) return false;
        return m_real.syncFolder(folder, reason);
    }
    bool remove(const QString& path) override { return m_real.remove(path); }

private:
    bool failed(FileOp op, const QString& path, QString& reason) {
        if (!fault) return false;
        const std::optional<QString> injected = fault(op, path);
        if (!injected) return false;
        reason = *injected;
        return true;
    }

    LocalFileStore m_real;
};
