/*
 * Keeps a small JSON memory of receivers, newest first, with fingerprints in place of the files'
 * contents. Nothing is held between calls: recall(), all() and remember() each load the whole file
 * through read(), which relies on parse(). remember() then moves or adds one entry at the front,
 * cuts the tail and writes the result of compose() back whole. The order in the array therefore
 * carries meaning, and parse() and compose() must keep it and agree on the member names.
 */
#include "receiver/ReceiverMemory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/AtomicFile.h"
#include "files/OutsideFile.h"
#include "files/UtcTimeText.h"

namespace {

QDateTime timeOf(const QJsonValue& value) { return UtcTimeOfText(value.toString()); }

// SHA-256 gives 32 bytes, so 64 digits, and toHex() writes them in lower case. Upper-case digits
// are refused because such a text would never equal a freshly made fingerprint.
bool isFingerprint(const QByteArray& text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

QByteArray ReceiverMemory::fingerprint(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<QVector<RememberedReceiver>> ReceiverMemory::parse(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // No value means the bytes are no memory file, and read() sets the file aside. An object with
    // an empty "receivers" array is different: it yields an empty list and the file stays.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonValue list = document.object().value(QStringLiteral("receivers"));
    if (!list.isArray()) return std::nullopt;
    QVector<RememberedReceiver> receivers;
    for (const QJsonValue& value : list.toArray()) {
        // An element that is no object becomes an empty one here, so its key is empty and it is
        // dropped below.
        const QJsonObject entry = value.toObject();
        RememberedReceiver receiver;
        receiver.key = entry.value(QStringLiteral("key")).toString();
        receiver.listFingerprint = entry.value(QStringLiteral("list")).toString().toLatin1();
        receiver.userFingerprint = entry.value(QStringLiteral("user")).toString().toLatin1();
        receiver.seenUtc = timeOf(entry.value(QStringLiteral("seen")));
        // Left out of the check below, since a receiver that was only read from has no "saved"
        // member.
        receiver.savedUtc = timeOf(entry.value(QStringLiteral("saved")));
        receiver.rootPath = entry.value(QStringLiteral("path")).toString();
        // An entry not whole is dropped, not the file.
        if (receiver.key.isEmpty() || !isFingerprint(receiver.listFingerprint) ||
            !isFingerprint(receiver.userFingerprint) || !receiver.seenUtc.isValid())
            continue;
        receivers.append(receiver);
    }
    return receivers;
}

QByteArray ReceiverMemory::compose(const QVector<RememberedReceiver>& receivers) {
    QJsonArray list;
    for (const RememberedReceiver& receiver : receivers) {
        QJsonObject entry;
        entry.insert(QStringLiteral("key"), receiver.key);
        entry.insert(QStringLiteral("list"), QString::fromLatin1(receiver.listFingerprint));
        entry.insert(QStringLiteral("user"), QString::fromLatin1(receiver.userFingerprint));
        entry.insert(QStringLiteral("seen"), UtcTimeText(receiver.seenUtc));
        if (receiver.savedUtc.isValid())
            entry.insert(QStringLiteral("saved"), UtcTimeText(receiver.savedUtc));
        entry.insert(QStringLiteral("path"), receiver.rootPath);
        list.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("receivers"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QVector<RememberedReceiver> ReceiverMemory::read() {
    const QFileInfo info(m_path);
    // exists() follows links, so a link to nowhere counts as missing there; isSymLink() sends it
    // on to the read instead of passing it off as a first run.
    if (!info.exists() && !info.isSymLink()) return {};
    const OutsideFileRead file = ReadOutsideFile(m_path, MaxFileBytes);
    std::optional<QVector<RememberedReceiver>> receivers;
    if (file.ok) receivers = parse(file.bytes);
    if (!receivers) {
        // Kept for a look, out of the way of the next write.
        const QString aside = m_path + QStringLiteral(".bad");
        // QFile::rename does not replace an existing file, so an earlier ".bad" has to go first.
        QFile::remove(aside);
        if (!QFile::rename(m_path, aside)) QFile::remove(m_path);
        return {};
    }
    return *receivers;
}

std::optional<RememberedReceiver> ReceiverMemory::recall(const QString& key) {
    for (const RememberedReceiver& receiver : read())
        if (receiver.key == key) return receiver;
    return std::nullopt;
}

QVector<RememberedReceiver> ReceiverMemory::all() { return read(); }

std::optional<FileFailure> ReceiverMemory::remember(const QString& key, const QString& rootPath,
                                                    const QByteArray& list, const QByteArray& user,
                                                    const QDateTime& nowUtc, bool saved) {
    QVector<RememberedReceiver> receivers = read();
    RememberedReceiver entry;
    for (qsizetype i = 0; i < receivers.size(); ++i) {
        if (receivers[i].key != key) continue;
        // Taking the old entry out, not starting from a blank one, preserves its savedUtc when
        // this call only records a read. It also keeps the key from appearing twice.
        entry = receivers.takeAt(i);
        break;
    }
    entry.key = key;
    entry.listFingerprint = fingerprint(list);
    entry.userFingerprint = fingerprint(user);
    entry.seenUtc = nowUtc.toUTC();
    if (saved) entry.savedUtc = entry.seenUtc;
    entry.rootPath = rootPath;
    // The front is the latest seen, so cutting from the end forgets the longest unseen: with 64
    // entries and a new key the list reaches 65 and the last one goes.
    receivers.prepend(entry);
    while (receivers.size() > KeptReceivers) receivers.removeLast();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Asked before the write, so a refused path is reported and left as it is.
    if (const QString refusal = OutsideFileKindRefusal(m_path); !refusal.isEmpty())
        return FileFailure{m_path, refusal};
    return ReplaceFileContents(m_path, compose(receivers));
}
