#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <optional>

#include "files/FileFailure.h"

// What the program last read from or wrote to a receiver, one entry per
// receiver (ReceiverKey): the fingerprints of its List.ini and User.ini then,
// so that a later save can tell whether the receiver was changed elsewhere
// since. Kept across runs in one small JSON file of the per-user state, read
// through the door for outside files and written through the atomic writer.
// A file that cannot be read or understood is set aside (renamed with
// ".bad") and taken as empty: forgetting costs at most one question.
struct RememberedReceiver {
    QString key;
    QByteArray listFingerprint;  // SHA-256, hexadecimal
    QByteArray userFingerprint;
    QDateTime seenUtc;   // the last read or write
    QDateTime savedUtc;  // the last write; invalid when never written
    QString rootPath;    // where it was mounted then

    bool operator==(const RememberedReceiver&) const = default;
};

class ReceiverMemory {
public:
    // Receivers beyond this many are forgotten, the longest unseen first.
    static constexpr int KeptReceivers = 64;
    static constexpr qint64 MaxFileBytes = 256 * 1024;

    explicit ReceiverMemory(QString path) : m_path(std::move(path)) {}
    const QString& path() const { return m_path; }

    static QByteArray fingerprint(const QByteArray& bytes);

    std::optional<RememberedReceiver> recall(const QString& key);
    // Every receiver remembered, the most recently seen first.
    QVector<RememberedReceiver> all();
    // The receiver's files are these bytes now: read (saved false) or written.
    std::optional<FileFailure> remember(const QString& key, const QString& rootPath,
                                        const QByteArray& list, const QByteArray& user,
                                        const QDateTime& nowUtc, bool saved);

    // The entries of a file's bytes; none when they are no memory file.
    static std::optional<QVector<RememberedReceiver>> parse(const QByteArray& bytes);
    static QByteArray compose(const QVector<RememberedReceiver>& receivers);

private:
    QVector<RememberedReceiver> read();

    QString m_path;
};
